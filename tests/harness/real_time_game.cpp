#include "harness/real_time_game.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/assets.h"
#include "engine/particles.h"
#include "engine/render/bitmap_ops.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "game/prepare/select_item_ui.h"

namespace lantern::test {
namespace {

// Long frames, undrawn, for a stretch that only has to pass.
constexpr float kHurriedFrameSeconds = 0.1f;
constexpr float kClosingSeconds = 0.5f;
// Below this a node lets nothing of its pictures through.
constexpr float kInvisible = 1e-3f;

const char* ShotsFolder() { return std::getenv("LANTERN_SHOTS"); }

GameSetup InRealWindow(GameSetup setup) {
  setup.realWindow = true;
  return setup;
}

// The picture that a graphic draws, or none.
Sprite PictureOf(Graphic& graphic) {
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) return image->GetSprite();
  if (auto* emitter = dynamic_cast<ParticleEmitter*>(&graphic)) return emitter->Style().sprite;
  return {};
}

// A picture is drawn whole when its node and every ancestor are at full alpha, or when one of them is on its way
// there: every fade, cover and reveal is an alpha tween on the node that it holds, so a picture is held only while
// IsFading is true of a node on its path.
//
// Nothing else lowers a picture on purpose but these, which the game uses for a look or a state and never to hold a
// picture back:
// - the tint (an Image's colour), the picture's own: a dimming backdrop is a translucent fill, a glow a translucent
//   tint. It is not looked at.
// - a node at rest between 0 and 1, which still shows its pictures: the parts of a paled button, a dimmed or
//   unsummoned slot, a spent fighter.
// - the picture's own node at alpha 0, for a look that its widget animates in when it is wanted: a stand's glow, a
//   ghost, a toast between two notes.
// - a group at alpha 0 that the pointer is told to pass through: a group faded out and put away while its view stays
//   up, as the main menu's buttons are behind the story selection.
// What is left is the fault: a node at alpha 0 over pictures of other nodes, which nothing fades in and the pointer
// still meets. It is what a reveal or cover leaves when it is stopped: a panel with nothing in it.
class PictureCheck {
 public:
  explicit PictureCheck(Engine& engine) : engine_(engine) {
    const Rect screen = engine_.GetScene().ScreenRect();
    Walk(engine_.World(), {}, screen);
    Walk(engine_.Overlay(), {}, screen);
    if (report_.faults.empty() && engine_.GetAssets().MissingCount() > 0) {
      report_.faults.push_back(fmt::format("the last frame left out {} pictures", engine_.GetAssets().MissingCount()));
    }
  }

  // A node to blame is not also counted as put away for its own picture.
  PictureReport&& Report() {
    std::erase_if(report_.putAway, [&](const std::string& line) {
      const std::string node = line.substr(0, line.find(':'));
      return std::ranges::any_of(report_.faults,
                                 [&](const std::string& fault) { return fault.starts_with(node + ":"); });
    });
    return std::move(report_);
  }

 private:
  // `path` holds the ancestors, outermost first; `visible` is the part of the screen that they do not clip away.
  void Walk(const Node& node, std::vector<const Node*> path, Rect visible) {
    if (!node.IsShown() || node.GetScale().x == 0 || node.GetScale().y == 0) return;
    path.push_back(&node);
    const Rect bounds = node.ScreenBounds();
    for (Component* component : node.Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component);
      if (graphic && graphic->IsEnabled() && graphic->GetColor().a > 0 && PictureOf(*graphic)) {
        Check(path, PictureOf(*graphic), !bounds.Intersection(visible).Empty());
      }
    }
    if (node.IsClipped()) visible = visible.Intersection(bounds);
    for (const Node* child : node.Children()) Walk(*child, path, visible);
  }

  void Check(const std::vector<const Node*>& path, Sprite picture, bool onScreen) {
    if (std::ranges::any_of(path, [](const Node* node) { return IsFading(*node); })) {
      ++report_.held;
      return;
    }
    const Node* own = path.back();
    const auto invisible = std::ranges::find_if(path, [](const Node* node) { return node->Alpha() < kInvisible; });
    if (invisible != path.end()) {
      if (*invisible == own || (*invisible)->IgnoresPointer()) {
        Note(report_.putAway, **invisible, "at alpha 0");
      } else {
        Note(report_.faults, **invisible, "at alpha 0 with no fade playing, and what it holds is not drawn");
      }
      return;
    }
    if (!onScreen) return;
    Assets& assets = engine_.GetAssets();
    if (assets.SizeOf(picture).x == 0) {
      Note(report_.faults, *own, fmt::format("{} cannot be drawn", picture.Name()));
    } else if (!assets.IsReady(picture)) {
      Note(report_.faults, *own, fmt::format("{} is still being decoded", picture.Name()));
    }
  }

  static void Note(std::vector<std::string>& list, const Node& node, std::string_view what) {
    std::string line = fmt::format("{}: {}", PathOf(node), what);
    if (std::ranges::find(list, line) == list.end()) list.push_back(std::move(line));
  }

  Engine& engine_;
  PictureReport report_;
};

}  // namespace

RealTimeGame::RealTimeGame(GameSetup setup) : TestGame(InRealWindow(std::move(setup))) {
  GetEngine().DrawWhole();  // The very first frame belongs to the launch.
}

void RealTimeGame::Call(std::function<void()> call) {
  GetEngine().Post(std::move(call));
  Step();
}

bool RealTimeGame::HurryUntil(const std::function<bool()>& done, float mostSeconds) {
  for (float stepped = 0; stepped < mostSeconds; stepped += kHurriedFrameSeconds) {
    if (done()) return true;
    GetEngine().Step(kHurriedFrameSeconds);
  }
  return done();
}

void RealTimeGame::ResetMissing(std::string name) {
  framesMissing_ = 0;
  stop_ = std::move(name);
}

void RealTimeGame::ShootAsShown(std::string_view name) {
  if (const char* folder = ShotsFolder()) {
    WritePng(GetEngine().GetWindow().Capture(GetEngine().BuildDrawList()), fmt::format("{}/{}.png", folder, name));
  }
}

void RealTimeGame::StepFrame(float dt) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point begun = Clock::now();
  Reached(FramePart::Begun);
  Engine& engine = GetEngine();
  engine.Step(dt);
  Reached(FramePart::Stepped);
  const DrawList& list = engine.BuildDrawList();
  Reached(FramePart::Listed);
  engine.GetWindow().Present(list);
  engine.PrepareAhead();
  Reached(FramePart::Presented);
  if (engine.GetAssets().MissingCount() > 0) {
    if (const char* folder = ShotsFolder(); folder && framesMissing_ == 0) {
      WritePng(engine.GetWindow().Capture(list), fmt::format("{}/{} missing.png", folder, stop_));
    }
    ++framesMissing_;
  }
  std::this_thread::sleep_until(begun + std::chrono::duration<double>(dt));
}

PictureReport LookAtPictures(Engine& engine) { return PictureCheck(engine).Report(); }

bool PicturesSettled(Engine& engine) {
  return LookAtPictures(engine).held == 0 && !engine.GetAssets().IsDecoding() && engine.GetAssets().MissingCount() == 0;
}

void VisitPreparationPanels(TestGame& game, const StopAt& stop) {
  const auto close = [&](std::string_view button) {
    game.ClickOn(button);
    game.Wait(kClosingSeconds);
  };
  stop("card tip", [&] { game.MoveTo(*game.Find("Prepare/Offers").Children().front()); });
  // The notebook's page is folded away when it opens, and is looked at unfolded too.
  for (const auto& [name, button, closer, unfold] :
       {std::tuple("catalogue", "OpenCatalogue", "Catalogue/Close", ""),
        {"notice board", "OpenBoard", "EventBoard/Close", ""},
        {"notebook", "OpenNotebook", "Notebook/Close", "Notebook/HideOrShow"}}) {
    stop(name, [&] { game.ClickOn(fmt::format("Prepare/{}", button)); });
    if (*unfold != '\0') stop(fmt::format("{} unfolded", name), [&] { game.ClickOn(unfold); });
    close(closer);
  }
  stop("escape menu", [&] { game.ClickOn("Prepare/OpenMenu"); });
  game.PressKey(Key::Escape);
  stop("pick one", [&] {
    game.GetEngine().Post([] { SelectItemUI::Instance()->OpenSelectItemPage({101, 105, 106}); });
  });
  close("PickOne/Choice0");
}

std::string PathOf(const Node& node) {
  const Node* parent = node.Parent();
  const std::string& name = node.Name().empty() ? std::string("?") : node.Name();
  return parent ? fmt::format("{}/{}", PathOf(*parent), name) : name;
}

}  // namespace lantern::test
