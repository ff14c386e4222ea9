/*
 * Feeds simulated mouse, touch, wheel and key events through the fixture's driver into an engine
 * and checks who receives them. Small components write what they are told into the fixture's
 * journal, so a test compares the order of events as a list of strings; TakeJournal also empties
 * it, and the next expectation lists only what came since. The first half covers picking, hover,
 * clicks, drags, touch and colliders, and the second puts widgets through the same input. Screen
 * coordinates start at the centre with y upwards.
 */
#include "engine/physics.h"
#include "engine/widgets/arranger.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scrollbar.h"
#include "engine/widgets/toggle.h"
#include "fixture.h"

namespace lantern::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Hovered : public Component, public HoverHandler {
 public:
  explicit Hovered(Journal& journal) : journal_(journal) {}
  void OnPointerEnter(const PointerEvent&) override { journal_.push_back("enter " + GetNode().Name()); }
  void OnPointerExit(const PointerEvent&) override { journal_.push_back("exit " + GetNode().Name()); }

 private:
  Journal& journal_;
};

// Declines drags through TakesDrag when `draggable` is false. A press and release on it then stays
// a click even if the pointer moved in between.
class Card : public Component, public ClickHandler, public DragHandler {
 public:
  explicit Card(Journal& journal, bool draggable = true) : journal_(journal), draggable_(draggable) {}
  void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
  bool TakesDrag() const override { return draggable_; }
  void OnBeginDrag(const PointerEvent& event) override { Note("drag", event); }
  void OnEndDrag(const PointerEvent& event) override {
    // A drag can end over nothing; `target` is then null and a dash is written.
    Note("drop on " + (event.target ? event.target->Name() : "-"), event);
  }

 private:
  void Note(const std::string& what, const PointerEvent& event) {
    journal_.push_back(GetNode().Name() + ": " + (event.button == MouseButton::Right ? "right " : "") + what);
  }

  Journal& journal_;
  bool draggable_;
};

class InputTest : public EngineTest {
 protected:
  // The area is centred on (x, 0) of its parent, so a box at 0 covers -100 to 100 both ways.
  static Node& Box(Node& parent, std::string name, float x = 0) {
    return parent.Add(std::move(name)).At(x, 0).Sized(200, 200).With<HitArea>();
  }

  Input& input_ = engine_.GetInput();
};

// The overlay lies above the world, so `cover` wins at (90, 90) unless its case makes it miss.
// Turned by 45 degrees, the square reaches only 100 along the diagonal, while the point lies about
// 127 out. A parent clipped to 50 by 50 leaves the point outside, but an alpha of 0 changes
// nothing.
TEST_F(InputTest, TheTopmostHittableGraphicTakesThePointer) {
  struct LeftHalf : HitArea {
    bool TakesPointerAt(Vec2 screen) const override { return screen.x < 0; }
  };
  Node& below = Box(world_, "below");
  const std::pair<std::function<void(Node&)>, bool> cases[] = {
      {[](Node&) {}, true},
      {[](Node& cover) { cover.SetAlpha(0); }, true},
      {[](Node& cover) { cover.Hide(); }, false},
      {[](Node& cover) { cover.Scaled(0); }, false},
      {[](Node& cover) { cover.Rotated(45); }, false},
      {[](Node& cover) { cover.Parent()->IgnorePointer(); }, false},
      {[](Node& cover) { cover.Parent()->Sized(50, 50).Clipped(); }, false},
      {[](Node& cover) { cover.With<Image>(kBlack).Get<HitArea>()->SetEnabled(false); }, false},
      {[](Node& cover) { cover.With<LeftHalf>().Get<HitArea>()->SetHittable(false); }, false},
  };
  for (const auto& entry : cases) {
    // Some cases alter the parent, so each gets a new one.
    Node& cover = Box(overlay_.Add(), "cover");
    entry.first(cover);
    EXPECT_EQ(input_.NodeAt({90, 90}), entry.second ? &cover : &below) << "case " << &entry - cases;
    // Takes effect for picking at once: the next case runs without a step in between.
    cover.Destroy();
  }
  Node& later = Box(world_, "later");
  // With the camera at 1000, what stands at 0 in the world appears at -1000 on the screen. Both
  // boxes are there, and the later sibling wins.
  engine_.GetCamera().SetPosition({1000, 0});
  EXPECT_EQ(input_.NodeAt({-1000, 0}), &later);
  EXPECT_EQ(input_.NodeAt({0, 0}), nullptr);
}

TEST_F(InputTest, HoverReachesAncestorsAndFollowsChangesUnderAStillPointer) {
  Node& outer = Box(world_, "outer").With<Hovered>(journal_);
  Node& inner = Box(outer, "inner", 150).With<Hovered>(journal_);
  // The centre of `inner` is at 150, beyond the edge of `outer` at 100. `outer` is entered all the
  // same, as an ancestor, and is not left while the pointer moves between the two.
  driver_.MoveTo(inner);
  driver_.MoveTo(outer);
  driver_.MoveTo(inner);
  EXPECT_THAT(TakeJournal(), ElementsAre("enter inner", "enter outer", "exit inner", "enter inner"));

  // The pointer rests at 150, where nothing is left once `inner` is gone, so both exits come
  // without any movement.
  inner.Hide();
  driver_.Wait(0.1f);
  EXPECT_THAT(TakeJournal(), ElementsAre("exit inner", "exit outer"));
  driver_.MoveTo(outer);
  driver_.Send(PointerLeftWindow{});
  driver_.Wait(0.1f);
  EXPECT_THAT(TakeJournal(), ElementsAre("enter outer", "exit outer"));
}

TEST_F(InputTest, AClickClimbsToTheFirstHandlerAndNeedsBothEndsOnIt) {
  Node& panel = Box(world_, "panel", -500).With<Card>(journal_, false);
  Node& card = Box(panel, "card", 500).With<Card>(journal_, false);
  Node& icon = Box(card, "icon", 200);
  driver_.Click(icon, MouseButton::Right);
  // `icon` has no handler, so both ends climb to `card` and make a click. In the next drag the
  // ends climb to different handlers, and neither is told.
  driver_.Drag(icon, card);
  driver_.Drag(card, panel);
  EXPECT_THAT(journal_, ElementsAre("card: right click", "card: click"));
}

TEST_F(InputTest, ADragNeedsSomeWayTellsItsTargetAndIsNoClick) {
  Node& card = Box(world_, "card").With<Card>(journal_);
  Node& slot = Box(world_, "slot", 600);
  // Ten units are too few for a drag and leave a click. Ninety are enough, and still end inside
  // the card, which becomes its own target.
  driver_.Drag(card, {10, 0});
  driver_.Drag(card, {90, 0});
  driver_.Drag(card, slot, MouseButton::Right);
  EXPECT_THAT(TakeJournal(), ElementsAre("card: click", "card: drag", "card: drop on card", "card: right drag",
                                         "card: right drop on slot"));

  // Neither the other button nor hiding the card loses the end of the drag.
  driver_.Press(card);
  driver_.MoveTo({90, 0});
  driver_.Click(card, MouseButton::Right);
  card.Hide();
  driver_.Release({0, 900});
  EXPECT_THAT(TakeJournal(), ElementsAre("card: drag", "card: drop on -"));
}

TEST_F(InputTest, ADragSurvivesALostReleaseAndTheEndOfItsCard) {
  Node& card = Box(world_, "card").With<Card>(journal_);
  driver_.Press(card);
  driver_.MoveTo({0, 900});
  // A second press without a release in between ends the first drag with no target, then begins a
  // new one.
  driver_.Press(card);
  driver_.MoveTo({0, 900});
  // Nobody is left to hear the end of the second drag, but the input must still forget it.
  card.Destroy();
  driver_.MoveTo({0, 800});
  driver_.Release({0, 700});
  EXPECT_THAT(journal_, ElementsAre("card: drag", "card: drop on -", "card: drag"));
  EXPECT_FALSE(input_.IsDragging());
}

TEST_F(InputTest, OnlyTheFirstFingerActsAndItLeavesNoHover) {
  Box(world_, "card").With<Card>(journal_).With<Hovered>(journal_);
  driver_.Send(Touched{Touched::Phase::Down, {0, 0}, 7});
  EXPECT_TRUE(input_.WasPressed(MouseButton::Left));
  // If this second finger acted, the pointer would leave the card and the exit would come before
  // the click.
  driver_.Tap({900, 0});
  driver_.Send(Touched{Touched::Phase::Up, {0, 0}, 7});
  EXPECT_THAT(journal_, ElementsAre("enter card", "card: click", "exit card"));
}

TEST_F(InputTest, AKeyCountsAsPressedForOneFrameAndNotWhenItRepeats) {
  driver_.PressKey(Key::Escape);
  EXPECT_TRUE(input_.WasPressed(Key::Escape));
  driver_.Send(KeyPressed{.key = Key::Escape, .repeat = true});
  EXPECT_FALSE(input_.WasPressed(Key::Escape));
}

TEST_F(InputTest, CollidersAreFoundApartFromTheInterface) {
  Collider& stand = world_.Add().Sized(400, 400).Attach<Collider>();
  Box(overlay_, "panel");
  // Here the pointer is over the collider, which reaches 200, but past the panel, which reaches
  // 100. At the centre both lie under it, and the panel does not keep the collider from being
  // found.
  driver_.MoveTo({150, 0});
  EXPECT_FALSE(input_.IsPointerOverInterface());
  driver_.MoveTo({0, 0});
  EXPECT_EQ(input_.ColliderUnderPointer(), &stand.GetNode());
  stand.SetEnabled(false);
  EXPECT_EQ(input_.ColliderUnderPointer(), nullptr);
}

// --- Widgets

using WidgetTest = InputTest;

TEST_F(WidgetTest, AButtonTakesLeftClicksWhileInteractableAndMayDestroyItself) {
  Box(world_, "behind").With<Card>(journal_);
  Button& button = world_.Add().Sized(200, 200).Attach<Button>();
  // The callback changes the button's handlers and destroys its node while it is running. It must
  // still reach its last line, and the handler added during the click must not run for that click.
  button.OnClick([&] {
    button.OnClick([&] { journal_.push_back("added"); });
    button.GetNode().Destroy();
    journal_.push_back("pressed");
  });
  // A click the button does not act on is still kept from the card behind it, so the journal stays
  // empty.
  driver_.Click(button, MouseButton::Right);
  button.SetInteractable(false);
  driver_.Click(button);
  EXPECT_THAT(journal_, IsEmpty());

  button.SetInteractable(true);
  driver_.Click(button);
  driver_.Click({0, 0});
  EXPECT_THAT(journal_, ElementsAre("pressed", "behind: click"));
}

TEST_F(WidgetTest, AToggleReportsChangesOnly) {
  Node& box = world_.Add().Sized(100, 100);
  Node& mark = box.Add();
  Toggle& toggle = box.Attach<Toggle>(mark).OnChange([&](bool on) { journal_.push_back(on ? "on" : "off"); });
  driver_.Click(box);
  EXPECT_TRUE(mark.IsShown());
  // The toggle is on already, so nothing is reported.
  toggle.SetOn(true);
  driver_.Click(box);
  EXPECT_THAT(journal_, ElementsAre("on", "off"));
}

TEST_F(WidgetTest, AScrollbarJumpsToAPressAndKeepsTheGripOfADrag) {
  Node& track = world_.Add().Sized(1100, 50).Scaled(2);
  Node& handle = track.Add().Sized(100, 50);
  float reported = -1;
  Scrollbar& bar = track.Attach<Scrollbar>(handle).OnChange([&](float value) { reported = value; });

  // On the screen the track is 2200 wide and the handle 200, which leaves the handle's centre a
  // way of 2000 from -1000 to 1000. A press at 500 gives 1500 / 2000 = 0.75.
  driver_.Click({500, 0});
  EXPECT_FLOAT_EQ(reported, 0.75f);
  EXPECT_THAT(handle.ScreenBounds().Center(), IsNear(500, 0));
  // The press lands on the handle, 80 from its centre, and does not jump. Moving by -10 takes 10 /
  // 2000 = 0.005 off the value.
  driver_.Drag({580, 0}, {570, 0});
  EXPECT_FLOAT_EQ(reported, 0.745f);
  driver_.Drag(handle, {-1800, 700});
  EXPECT_EQ(bar.GetValue(), 0);
}

TEST_F(WidgetTest, AScrollViewFollowsWheelDragBarAndItsContentsHeight) {
  Node& track = world_.Add().At(600, 0).Sized(50, 1000);
  Node& handle = track.Add().Sized(50, 50);
  Scrollbar& bar = track.Attach<Scrollbar>(handle, Scrollbar::Direction::TopToBottom);
  Node& frame = world_.Add().Sized(1000, 1000);
  Node& content = frame.Add().Sized(1000, 2000);
  Node& entry = Box(content, "entry").At(0, 500).With<Card>(journal_, false);
  ScrollView& view = frame.Attach<ScrollView>(content, &bar);

  // The content is 1000 taller than the frame, so the offset runs from 0 to 1000. At 250 the
  // handle, half the track's height, has its top at 500 - 125 = 375 and its bottom at -125. The
  // view takes the drag that began on the card, which hears of no click.
  driver_.Drag(entry, {0, 250});
  EXPECT_EQ(view.Offset(), 250);
  EXPECT_THAT(handle.ScreenBounds().min, IsNear(575, -125));
  EXPECT_THAT(journal_, IsEmpty());
  driver_.Scroll(entry, 50);
  EXPECT_EQ(view.Offset(), 0);
  // The handle cannot centre on -490 and stops at the end of the track, which is the full offset.
  // The entry has then moved up to 1000, outside the frame, and can no longer be hit.
  driver_.Click({600, -490});
  EXPECT_EQ(view.Offset(), 1000);
  EXPECT_EQ(input_.NodeAt(entry.ScreenPosition()), nullptr);

  // Content shorter than the frame leaves nothing to scroll, so the offset returns to 0 and the
  // bar is hidden.
  content.Sized(1000, 800);
  driver_.Step();
  EXPECT_EQ(view.Offset(), 0);
  EXPECT_FALSE(track.IsShown());
}

TEST_F(WidgetTest, ARowCentresItsActiveChildrenAndClosesGaps) {
  Node& row = world_.Add().With<Row>(20.f);
  Node& first = row.Add().Sized(100, 100);
  Node& second = row.Add().Sized(200, 40).Pivoted(kBottomLeft);
  driver_.Step();
  // The row is 100 + 20 + 200 = 320 wide and starts at -160; the second child follows at -160 +
  // 120 = -40. Its pivot in the corner does not shift it.
  EXPECT_THAT(first.ScreenBounds().min, IsNear(-160, -50));
  EXPECT_THAT(second.ScreenBounds().min, IsNear(-40, -20));
  first.Hide();
  driver_.Step();
  EXPECT_THAT(second.ScreenBounds().Center(), IsNear(0, 0));
}

TEST_F(WidgetTest, NestedArrangersSettleWithinOneFrame) {
  Node& column = world_.Add().Pivoted(kTopLeft).Sized(500, 0);
  column.Attach<Column>(10.f).Aligned(kTopLeft).Padded(5, 5).FitHeight();
  Node& grid = column.Add().Sized(300, 0);
  grid.Attach<Grid>(2, 20.f, 30.f).FitHeight();
  Node& footer = column.Add().Sized(50, 50);
  driver_.Step();

  // The new cells make the grid taller, which moves the footer and stretches the column, all in
  // one step. The grid becomes 100 + 30 + 100 = 230 high, and the column 5 + 230 + 10 + 50 + 5 =
  // 300.
  grid.Add().Sized(100, 100);
  grid.Add().Sized(100, 100);
  Node& third = grid.Add().Sized(100, 100);
  driver_.Step();
  EXPECT_THAT(third.ScreenPosition(), IsNear(55, -185));
  EXPECT_THAT(footer.ScreenPosition(), IsNear(30, -270));
  EXPECT_THAT(column.Size(), IsNear(500, 300));
}

}  // namespace
}  // namespace lantern::engine
