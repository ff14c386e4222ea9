// The rule by which the window tour tells a picture held back on purpose from one left out.
#include <gmock/gmock.h>

#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "harness/real_time_game.h"

namespace lantern::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A panel with a picture of its own and one in a child, as a house's room has.
struct Panel {
  explicit Panel(Engine& engine) : root(engine.Overlay().Add("Room").Sized(800, 600)) {
    root.Attach<Image>("ui/coin");
    root.Add("Keeper").Sized(200, 200).Attach<Image>("ui/coin");
  }
  Node& root;
};

TEST(PicturesWhole, OnlyAPanelLeftAtAlphaZeroWithNoFadeIsAFault) {
  struct Case {
    const char* what;
    std::function<void(Node&)> set;
    bool fault, putAway, held;
  };
  const std::vector<Case> cases{
      {"at rest", [](Node&) {}, false, false, false},
      {"translucent by design", [](Node& room) { room.SetAlpha(0.3f); }, false, false, false},
      {"fading in", [](Node& room) { Fade(room.SetAlpha(0), 1, 1); }, false, false, true},
      {"faded out and put away", [](Node& room) { room.SetAlpha(0).IgnorePointer(); }, false, true, false},
      {"its own picture's look", [](Node& room) { room.Find("Keeper")->SetAlpha(0); }, false, true, false},
      {"left at alpha 0", [](Node& room) { room.SetAlpha(0); }, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    Driver player(engine);
    Panel panel(engine);
    engine.Start();
    c.set(panel.root);
    player.Step();
    engine.BuildDrawList();
    const PictureReport report = LookAtPictures(engine);
    if (c.fault) {
      EXPECT_THAT(report.faults, ElementsAre(HasSubstr("Overlay/Room: at alpha 0")));
    } else {
      EXPECT_THAT(report.faults, IsEmpty());
    }
    EXPECT_EQ(report.putAway.empty(), !c.putAway);
    EXPECT_EQ(report.held > 0, c.held);
  }
}

}  // namespace
}  // namespace lantern::test
