/*
 * Checks the life of a scene: the order in which components are woken, updated and torn down, how
 * nodes are found, placed and destroyed, and how the engine handles pools, background work and
 * failing frames. A component that writes down its own callbacks, and can hide, destroy or throw
 * during a chosen one, serves most of the tests about order. Destruction is deferred to the end of
 * a frame, so several tests look once before a step and again after it.
 */
#include <thread>

#include "engine/pool.h"
#include "fixture.h"

namespace lantern::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each moment of its life into a journal, and runs `action` at the moment named by `when`.
class Witness : public Component {
 public:
  Witness(Journal& journal, std::string when = {}, std::function<void(Node&)> action = {})
      : journal_(journal), when_(std::move(when)), action_(std::move(action)) {}

  using Component::WhileEnabled;

 private:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update(float) override { Note("update"); }
  void LateUpdate(float) override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  // Written before the action runs, so the moment is recorded even if the action throws. With
  // `when_` left empty no moment matches, and the empty action is never called.
  void Note(const std::string& moment) {
    journal_.push_back(GetNode().Name() + " " + moment);
    if (moment == when_) action_(GetNode());
  }

  Journal& journal_;
  std::string when_;
  std::function<void(Node&)> action_;
};

TEST(SceneLife, BuildsThenWakesThenStartsAndEndsInTheSameStages) {
  // Declared outside the engine's scope, because components still write to it while the engine is
  // being destroyed.
  Journal journal;
  {
    Engine engine;
    // Nothing is written until the first frame, so hiding and showing during the build leaves no
    // trace. In that frame each stage passes through all objects before the next begins. The
    // object left hidden never wakes, and so gets no call at the end either.
    engine.World().Add("a").With<Witness>(journal).Hide().Show();
    engine.Overlay().Add("b").With<Witness>(journal).Wake();
    engine.Overlay().Add("never").With<Witness>(journal).Hide();
    EXPECT_THAT(journal, IsEmpty());

    engine.Step(0.1f);
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("a awake", "b awake", "a enable", "b enable", "a start",
                                                        "b start", "a update", "b update", "a late", "b late"));
  }
  EXPECT_THAT(journal, ElementsAre("b disable", "a disable", "b destroy", "a destroy"));
}

using SceneTest = EngineTest;

TEST_F(SceneTest, AHiddenObjectWakesWhenFirstShownAndStartsOnce) {
  Node& parent = world_.Add().Hide();
  parent.Add("a").Attach<Witness>(journal_);
  driver_.Step();
  EXPECT_THAT(TakeJournal(), IsEmpty());

  // Showing wakes and enables at once, but the start waits for a frame in which the object is
  // shown. It comes once, and a later showing only enables.
  parent.Show().Hide();
  driver_.Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("a awake", "a enable", "a disable"));

  parent.Show();
  driver_.Step();
  parent.Hide().Show();
  driver_.Step();
  EXPECT_THAT(TakeJournal(),
              ElementsAre("a enable", "a start", "a update", "a late", "a disable", "a enable", "a update", "a late"));
}

TEST_F(SceneTest, AnObjectThatHidesOrDestroysItselfGoesNoFurther) {
  const auto hide = [](Node& node) { node.Hide(); };
  const auto destroy = [](Node& node) { node.Destroy(); };
  const struct {
    std::string when;
    std::function<void(Node&)> action;
    Journal expected;
  } cases[] = {
      {"awake", hide, {"a awake"}},
      {"awake", destroy, {"a awake", "a destroy"}},
      {"enable", hide, {"a awake", "a enable", "a disable"}},
      {"update", destroy, {"a awake", "a enable", "a start", "a update", "a disable", "a destroy"}},
  };
  for (const auto& [when, action, expected] : cases) {
    world_.Add("a").Attach<Witness>(journal_, when, action);
    driver_.Step(2);
    EXPECT_EQ(TakeJournal(), expected) << when;
  }
}

TEST_F(SceneTest, DestroyedNodesLastUntilTheEndOfTheFrame) {
  Node& parent = world_.Add("parent");
  const Ref<Node> child = parent.Add("a");
  const Ref<Witness> witness = child->Attach<Witness>(journal_);
  driver_.Step();
  TakeJournal();

  parent.Destroy();
  // Already doomed with its parent, the child must still be destroyed only once, and showing it
  // does not bring it back. Searches skip it from now on, while references hold until the frame
  // ends.
  child->Destroy();
  child->Show();
  ASSERT_TRUE(child && witness);
  EXPECT_EQ(world_.Find("a"), nullptr);
  driver_.Step();
  EXPECT_FALSE(child || witness);
  EXPECT_THAT(TakeJournal(), ElementsAre("a disable", "a destroy"));
}

TEST_F(SceneTest, MovingUnderAHiddenParentDisablesAndLetsGoOfHandles) {
  Witness& witness = world_.Add("a").Attach<Witness>(journal_);
  driver_.Step();
  const auto subscription = std::make_shared<int>();
  // The component keeps a copy of the pointer for as long as it is enabled, hence the count of 2.
  // Disabling drops it at once, without a step.
  witness.WhileEnabled(subscription);
  EXPECT_EQ(subscription.use_count(), 2);

  witness.GetNode().SetParent(overlay_.Add().Hide());
  EXPECT_EQ(journal_.back(), "a disable");
  EXPECT_EQ(subscription.use_count(), 1);
}

TEST_F(SceneTest, FindsByPathAndReorders) {
  Node& bag = world_.Add("Bag");
  Node& inBag = bag.Add("Slot");
  Node& inMarket = world_.Add("Market").Add().Add("Slot");
  // The search goes depth first in sibling order, so the order of the two branches decides which
  // slot is found, although one lies deeper. A path may skip levels, such as the unnamed node
  // under the market.
  EXPECT_EQ(world_.Find("Slot"), &inBag);
  EXPECT_EQ(world_.Find("Market/Slot"), &inMarket);
  EXPECT_EQ(world_.Find("Bag/Market"), nullptr);
  bag.BringToFront();
  EXPECT_EQ(world_.Find("Slot"), &inMarket);
  bag.SendToBack();
  EXPECT_EQ(world_.Find("Slot"), &inBag);
}

TEST_F(SceneTest, AnchorsFollowTheWindowAtAnyAspect) {
  Node& frame = overlay_.Add().Stretched(100, 50);
  Node& corner = frame.Add().Docked(kTopRight).At(-10, -20).Sized(200, 100);
  const struct {
    PixelSize window;
    // The interface is never smaller than 3840 by 2160. A wider window keeps the height and gains
    // width, and a narrower one keeps the width: 1024 by 768 gives 3840 * 3 / 4 = 2880.
    Vec2 screen;
  } cases[] = {{{1920, 1080}, {3840, 2160}}, {{2520, 1080}, {5040, 2160}}, {{1024, 768}, {3840, 2880}}};
  for (const auto& [window, screen] : cases) {
    engine_.GetWindow().SetResolution(window, false);
    driver_.Step();
    EXPECT_THAT(frame.Size(), IsNear(screen.x - 200, screen.y - 100));
    // From the right edge come off the margin of 100, the offset of 10 and the width of 200, which
    // makes 310. From the top it is 50 + 20 + 100 = 170.
    EXPECT_THAT(corner.ScreenBounds().min, IsNear(screen.x / 2 - 310, screen.y / 2 - 170));
  }
}

TEST_F(SceneTest, ConvertsBetweenNodesWorldAndScreen) {
  engine_.GetCamera().SetLensSize(5.4f);
  engine_.GetCamera().SetPosition({100, 0});
  // The quarter turn and the scale carry (50, 0) to (0, 100), so the child stands at (200, 100).
  // Seen from the camera at (100, 0) with two screen units to one of the world, that is (200,
  // 200). On the screen it measures 40 by 80 and so reaches 240 upwards and 220 to the right.
  Node& child = world_.Add().At(200, 0).Scaled(2).Rotated(90).Add().At(50, 0).Sized(20, 10);
  EXPECT_THAT(child.WorldPosition(), IsNear(200, 100));
  EXPECT_THAT(child.ScreenPosition(), IsNear(200, 200));
  EXPECT_THAT(child.BoundsIn(world_).Size(), IsNear(20, 40));
  EXPECT_TRUE(child.ContainsScreenPoint({200, 239}));
  EXPECT_FALSE(child.ContainsScreenPoint({221, 200}));

  Node& marker = overlay_.Add().Anchored(kTopLeft).AtWorld(child.WorldPosition());
  EXPECT_THAT(marker.ScreenPosition(), IsNear(200, 200));
  EXPECT_THAT(marker.WorldPosition(), IsNear(200, 100));
  EXPECT_THAT(child.AtScreen({0, 0}).WorldPosition(), IsNear(100, 0));
}

TEST_F(SceneTest, AShakeMovesOnlyTheWorldAndDiesAway) {
  Node& figure = world_.Add();
  engine_.GetCamera().Shake(30, 0.2f);
  driver_.Step();
  EXPECT_GT(glm::length(figure.ScreenPosition()), 10);
  // The shake shifts only what is drawn; positions in the world and in the overlay stay put.
  EXPECT_THAT(figure.WorldPosition(), IsNear(0, 0));
  EXPECT_THAT(overlay_.ScreenPosition(), IsNear(0, 0));
  driver_.Wait(0.21f);
  EXPECT_THAT(figure.ScreenPosition(), IsNear(0, 0));
}

TEST_F(SceneTest, APoolReusesUpToItsLimitAndRefusesASecondRelease) {
  Pool<Witness> pool([&]() -> Witness& { return world_.Add("a").Attach<Witness>(journal_); }, {}, 1);
  Witness& first = pool.Get();
  EXPECT_THAT(TakeJournal(), ElementsAre("a awake", "a enable"));
  const Ref<Witness> second = pool.Get();

  pool.Release(first);
  // A second release is logged and otherwise ignored. Accepted, it would let two callers get the
  // same object.
  pool.Release(first);
  // The pool holds one object already, its limit, so this one is destroyed instead of kept.
  pool.Release(*second);
  driver_.Step();
  EXPECT_THAT(logged_, ElementsAre(testing::HasSubstr("twice")));
  EXPECT_FALSE(second);
  EXPECT_FALSE(first.GetNode().IsShown());
  EXPECT_EQ(&pool.Get(), &first);
  EXPECT_TRUE(first.GetNode().IsShown());
  EXPECT_NE(&pool.Get(), &first);
}

TEST_F(SceneTest, BackgroundWorkReportsOnTheMainThreadAndItsFailuresAreLogged) {
  std::thread::id worker, reporter;
  engine_.RunInBackground([&] {
    worker = std::this_thread::get_id();
    // Only queued here; it runs in the next step on the thread that steps the engine. The
    // exception thrown afterwards does not take it back.
    engine_.Post([&] { reporter = std::this_thread::get_id(); });
    throw std::runtime_error("no route");
  });
  // The task refers to local variables, so it has to finish before they are read or go out of
  // scope. The default thread id then shows that the posted callback has not run yet.
  engine_.WaitForBackground();
  EXPECT_EQ(reporter, std::thread::id());
  driver_.Step();
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_EQ(reporter, std::this_thread::get_id());
  EXPECT_THAT(logged_, ElementsAre(testing::HasSubstr("no route")));
}

TEST_F(SceneTest, RunOutlivesAFailingFrameAndLogsItOnce) {
  int frames = 0;
  engine_.GetWindow().SetFrameRate(1000);
  world_.Add().Attach<Witness>(journal_, "update", [&](Node&) {
    // Quit is called before the throw and is honoured although that frame fails. All three frames
    // fail with the same message, which is logged once.
    if (++frames == 3) engine_.Quit();
    throw std::runtime_error("bad frame");
  });
  engine_.Run();
  EXPECT_EQ(frames, 3);
  EXPECT_THAT(logged_, ElementsAre("bad frame"));
}

}  // namespace
}  // namespace lantern::engine
