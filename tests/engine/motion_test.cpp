/*
 * Checks what changes over time: coroutine routines, tweens, animator clips, particle emitters and
 * bodies. The driver advances the engine by steps or seconds, and a test then compares a node's
 * state, or the journal filled by callbacks, with values worked out by hand. Much of it concerns
 * interruption, where an object is hidden, destroyed or given a new tween while something is still
 * running on it, at times from inside the running callback itself.
 */
#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/tween.h"
#include "engine/tween_runner.h"
#include "fixture.h"

namespace lantern::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// --- Routines

class Actor : public Component {
 public:
  explicit Actor(Journal& journal) : journal_(journal) {}

  // `word` is taken by value, so the coroutine keeps its own copy while it is suspended. A
  // reference to the caller's temporary would not last that long.
  Routine Say(std::string word, float seconds) {
    co_await Seconds(seconds);
    journal_.push_back(word);
  }
  // Only the pointer is kept, so the flag must outlive the routine.
  Routine Story(const bool* go) {
    journal_.push_back("begin");
    co_await NextFrame();
    co_await Say("a word too long for a string to keep in itself", 0.1f);
    co_await Until([go] { return *go; });
    // A condition that already holds costs no extra frame: once `go` is set, both waits and the
    // last line pass in one step.
    co_await Until([go] { return *go; });
    journal_.push_back("end");
  }
  template <class Awaitable>
  Routine After(Awaitable awaited) {
    co_await awaited;
    journal_.push_back("after");
  }
  // With `seconds` at 0 the action runs inside StartRoutine, otherwise during a later step. The
  // lines after it show how far a routine gets once its action has hidden or destroyed its object.
  Routine Do(float seconds, std::function<void()> action) {
    if (seconds > 0) co_await Seconds(seconds);
    action();
    journal_.push_back("rest of the step");
    co_await NextFrame();
    journal_.push_back("next step");
  }

 private:
  Journal& journal_;
};

class RoutineTest : public EngineTest {
 protected:
  Actor& NewActor() { return world_.Add().Attach<Actor>(journal_); }

  Actor& actor_ = NewActor();
};

TEST_F(RoutineTest, RunsItsFirstStepAtOnceAndEachWaitExactly) {
  bool go = false;
  const RoutineHandle story = actor_.StartRoutine(actor_.Story(&go));
  EXPECT_THAT(TakeJournal(), ElementsAre("begin"));
  // The first of these steps ends NextFrame and begins the wait of 0.1 seconds, which is over ten
  // steps later, on the eleventh.
  driver_.Step(10);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  driver_.Step();
  EXPECT_EQ(TakeJournal().size(), 1u);
  driver_.Step(50);
  EXPECT_TRUE(story.IsRunning());

  go = true;
  driver_.Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("end"));
  EXPECT_FALSE(story.IsRunning());
}

TEST_F(RoutineTest, StopsByHandleAndWithItsComponentForGood) {
  // Stopping the outer routine also stops the one it awaits, so neither writes anything.
  actor_.StartRoutine(actor_.After(actor_.Say("stopped", 0.1f))).Stop();
  actor_.StartRoutine(actor_.Say("hidden", 0.1f));
  actor_.GetNode().Hide();
  // Started on a hidden object, this does not run at all, or it would write at once. Showing the
  // object again does not bring back the routine that hiding ended.
  actor_.StartRoutine(actor_.Do(0, [] {}));
  actor_.GetNode().Show();
  actor_.StartRoutine(actor_.Say("heard", 0.1f));
  driver_.Wait(1);
  EXPECT_THAT(journal_, ElementsAre("heard"));
}

TEST_F(RoutineTest, MayHideOrDestroyItsOwnObject) {
  for (const float delay : {0.f, 0.05f}) {
    for (const bool destroy : {false, true}) {
      Actor& actor = NewActor();
      Node& node = actor.GetNode();
      // The step under way is finished, since the node lasts until the end of the frame, but
      // nothing is resumed after it: neither "next step" nor the awaiting "after" appears. The
      // cast to void gives both branches of the conditional the same type.
      actor.StartRoutine(actor.After(actor.Do(delay, [&] { destroy ? node.Destroy() : void(node.Hide()); })));
      driver_.Wait(0.2f);
      EXPECT_THAT(TakeJournal(), ElementsAre("rest of the step"));
    }
  }
}

TEST_F(RoutineTest, AnAwaitedRoutineOutlastsItsComponentsHidingButNotItsFreeing) {
  Actor& hidden = NewActor();
  Actor& freed = NewActor();
  // Say is called on another actor but awaited here, so it runs as part of this actor's routine
  // and hiding the other does not stop it. Its body still uses the other actor's members, and so
  // the chain has to end once that actor is freed.
  actor_.StartRoutine(actor_.After(hidden.Say("hidden", 0.1f)));
  const RoutineHandle orphan = actor_.StartRoutine(actor_.After(freed.Say("freed", 0.1f)));
  hidden.GetNode().Hide();
  freed.GetNode().Destroy();
  driver_.Wait(0.2f);
  EXPECT_THAT(journal_, ElementsAre("hidden", "after"));
  EXPECT_FALSE(orphan.IsRunning());
}

TEST_F(RoutineTest, AnAwaitedHandleReleasesWhenItsRoutineIsStopped) {
  Actor& other = NewActor();
  // Unlike a routine awaited directly, this one was started on `other` and belongs to it. Hiding
  // `other` stops it, and the waiting routine must then go on instead of hanging.
  actor_.StartRoutine(actor_.After(other.StartRoutine(other.Say("never", 10))));
  driver_.Wait(1);
  EXPECT_THAT(journal_, IsEmpty());
  other.GetNode().Hide();
  driver_.Step();
  EXPECT_THAT(journal_, ElementsAre("after"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnChain) {
  actor_.StartRoutine(actor_.After(actor_.Do(0.01f, [] { throw std::runtime_error("fault"); })));
  actor_.StartRoutine(actor_.Say("other", 0.01f));
  // The exception leaves through the step. The routine awaiting the failed one is never resumed,
  // while the unrelated one still finishes in the steps that follow.
  EXPECT_THROW(driver_.Step(), std::runtime_error);
  driver_.Step(3);
  EXPECT_THAT(journal_, ElementsAre("other"));
}

// --- Tweens

class TweenTest : public EngineTest {
 protected:
  Node& node_ = world_.Add();
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
  // OutBounce has to remain the last value of the enumeration for the loop to cover every curve.
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    float previous = 0;
    for (int step = 0; step <= 1000; ++step) {
      const float value = ApplyEase(static_cast<Ease>(ease), static_cast<float>(step) / 1000);
      // Samples lie 0.001 apart, so a change of 0.02 allows a slope of 20. The first is compared
      // with 0, which checks the start of the curve as well.
      ASSERT_NEAR(value, previous, 0.02f) << "curve " << ease << " at " << step;
      previous = value;
    }
    EXPECT_EQ(previous, 1);
  }
}

TEST_F(TweenTest, WaitsOutItsDelayThenEasesFromTheValueItFinds) {
  const Tween tween = Move(node_, {200, 0}, 1).Delayed(0.5f).OnComplete([&] { journal_.push_back("done"); });
  driver_.Wait(0.4f);
  // The move happens during the delay, so the tween runs from 100 to 200. At 1.0 seconds it is
  // halfway through its time, where the default curve has covered three quarters: 100 + 75 = 175.
  // Hiding the node does not stop it.
  node_.At(100, 0).Hide();
  driver_.Wait(0.6f);
  EXPECT_THAT(node_.Position(), IsNear(175, 0));
  EXPECT_TRUE(tween.IsPlaying());

  driver_.Wait(0.5f);
  EXPECT_EQ(node_.Position(), Vec2(200, 0));
  EXPECT_THAT(journal_, ElementsAre("done"));
  EXPECT_TRUE(tween.WasStarted() && !tween.IsPlaying());
  EXPECT_FALSE(Tween().WasStarted());
}

TEST_F(TweenTest, Loops) {
  const struct {
    int count;
    // A Yoyo runs every second pass backwards. At 1.25 it has come back from 100 to 75, and two
    // passes end at 0. The endless one is in its eleventh pass at 10.25, going forwards again at
    // 25.
    LoopMode mode;
    float early, late;  // After 1.25 and 10.25 seconds.
  } cases[] = {{2, LoopMode::Restart, 25, 100}, {2, LoopMode::Yoyo, 75, 0}, {kForever, LoopMode::Yoyo, 75, 25}};
  for (const auto& [count, mode, early, late] : cases) {
    Node& node = world_.Add();
    Rotate(node, 100, 1).Eased(Ease::Linear).Looped(count, mode);
    driver_.Wait(1.25f);
    EXPECT_NEAR(node.Rotation(), early, 0.01f);
    driver_.Wait(9);
    EXPECT_NEAR(node.Rotation(), late, 0.01f);
  }
}

TEST_F(TweenTest, ANewTweenReplacesOnlyTheOneOnItsProperty) {
  Fade(node_, 0, 2).OnComplete([&] { journal_.push_back("replaced"); });
  Scale(node_, 2, 1);
  // A delayed tween replaces nothing until its delay is over, so the first one still reaches 2 at
  // 1.0 seconds.
  Scale(node_, 3, 0.5f).Delayed(1).OnComplete([&] { journal_.push_back("sequel"); });
  driver_.Wait(0.5f);
  // Takes over from the fade above, whose completion callback must never run. Halfway from 0.8 to
  // 1 the alpha is 0.9.
  Fade(node_.SetAlpha(0.8f), 1, 0.2f).Eased(Ease::Linear);
  driver_.Wait(0.1f);
  EXPECT_NEAR(node_.Alpha(), 0.9f, 0.001f);
  driver_.Wait(0.4f);
  EXPECT_THAT(node_.GetScale(), IsNear(2, 2));
  driver_.Wait(2);
  EXPECT_EQ(node_.Alpha(), 1);
  EXPECT_THAT(journal_, ElementsAre("sequel"));
}

TEST_F(TweenTest, IsKilledByHandleByNodeOrWithAll) {
  Node& other = world_.Add();
  const Tween first = Fade(node_, 0, 1), second = Move(node_, {9, 9}, 1), third = Fade(other, 0, 1);
  driver_.Wait(0.5f);
  first.Kill();
  EXPECT_TRUE(!first.IsPlaying() && second.IsPlaying());
  KillTweens(node_);
  EXPECT_TRUE(!second.IsPlaying() && third.IsPlaying());
  KillAllTweens(engine_.GetScene());
  driver_.Wait(1);
  // The fade was cut at half its time, three quarters of the way from 1 to 0, and the alpha stays
  // where it was left.
  EXPECT_NEAR(other.Alpha(), 0.25f, 0.001f);
}

// What a tween does when it is cut short may start other tweens, whichever way it is cut, and the tweens made before
// them are still seen to.
TEST_F(TweenTest, MayStartOthersWhenCutShort) {
  Node& other = world_.Add();
  // Each time more than the runner has room for.
  int started = 25;
  const auto cutting = [&] {
    TweenState state{node_, TweenState::Property::Alpha, 1, engine_.GetScene().Time(), [] { return [](float) {}; }};
    started *= 4;
    // `count` is a copy, because `started` grows with each turn: 100, 400, then 1600. The fades
    // share one property of `other`, so each replaces the one before.
    state.onCut = [&other, count = started] {
      for (int i = 0; i < count; ++i) Fade(other, 0, 1);
    };
    return engine_.GetScene().Tweens().Add(std::move(state));
  };
  const std::vector<std::pair<std::string, std::function<void()>>> cuts{
      {"by killing every tween", [&] { KillAllTweens(engine_.GetScene()); }},
      {"by killing those of its node", [&] { KillTweens(node_); }},
      {"by a newcomer", [&] { Fade(node_, 1, 1); }}};
  for (const auto& [how, cut] : cuts) {
    SCOPED_TRACE(how);
    const Tween cutShort = cutting();
    const Tween next = Rotate(other, 90, 1);
    driver_.Step();
    cut();
    driver_.Step();
    EXPECT_FALSE(cutShort.IsPlaying());
    EXPECT_TRUE(IsFading(other));
    // The rotation was added before the cut and ends only when every tween is killed. The fades
    // begun by the cut itself survive even that.
    EXPECT_EQ(next.IsPlaying(), how != cuts.front().first);
    KillAllTweens(engine_.GetScene());
  }
}

TEST_F(TweenTest, MayDestroyItsOwnTargetAndDiesWithIt) {
  float last = 0;
  const Tween tween = Value(node_, 0, 100, 1, [&](float value) {
    last = value;
    // Starts tweens from inside a running one, so the runner's collection changes while it is
    // being updated.
    for (int i = 0; i < 20; ++i) Fade(node_, 0, 1);
    if (value > 50) node_.Destroy();
  });
  driver_.Wait(2);
  EXPECT_FALSE(tween.IsPlaying());
  // Leaves room for the update that passes 50. A tween that outlived its node would run on to 100.
  EXPECT_LT(last, 55);
}

TEST_F(TweenTest, OverlappingPunchesSwingOutAndComeBackToRest) {
  Punch(node_.Rotated(10), -25, 0.2f);
  driver_.Wait(0.1f);
  EXPECT_NEAR(node_.Rotation(), -15, 0.01f);
  // Begins while the node is at the far end of the first swing, -15. It must come to rest at 10,
  // not at the angle it found.
  Punch(node_, -25, 0.5f);
  driver_.Wait(1);
  EXPECT_NEAR(node_.Rotation(), 10, 0.001f);
}

// --- Animators, particles and bodies

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    animator_.Idle(Clip().Rotation(body_, {{0, 0}, {1, 10, Ease::Linear}, {2, 0}}).Loop())
        .While("hold", Clip().Scale(body_, {{0, {2, 1}}}).BlendIn(0.2f))
        .On("attack", Clip()
                          .Offset(body_, {{0, {0, 0}}, {1, {100, 0}, Ease::Linear}})
                          .Event(0.5f, [this] { journal_.push_back("hit"); }))
        .On("die", Clip().Alpha(body_, {{0, 1}, {0.5f, 0}}).Hold());
  }

  // Initialised in order of declaration and before the constructor's body, which uses both; the
  // animator needs `body_` first. Clips work relative to this resting pose: an offset is added to
  // (0, 7) and a scale multiplies 3.
  Node& body_ = world_.Add().At(0, 7).Scaled(3);
  Animator& animator_ = body_.Attach<Animator>();
};

TEST_F(AnimatorTest, ATriggerPlaysAtTheSetSpeedAndReturnsToTheLoop) {
  // The loop lasts 2 seconds, so this is 0.5 into its second round, halfway up to 10.
  driver_.Wait(2.5f);
  EXPECT_NEAR(body_.Rotation(), 5, 0.01f);

  animator_.SetSpeed(2);
  animator_.SetTrigger("attack");
  // At double speed this is 0.4 into the clip, before its event at 0.5. The idle rotation is gone
  // because the attack does not animate it.
  driver_.Wait(0.2f);
  EXPECT_THAT(body_.Position(), IsNear(40, 7));
  EXPECT_EQ(body_.Rotation(), 0);
  EXPECT_THAT(journal_, IsEmpty());

  driver_.Wait(0.4f);
  EXPECT_THAT(journal_, ElementsAre("hit"));
  EXPECT_EQ(animator_.StateName(), "");
  EXPECT_THAT(body_.Position(), IsNear(0, 7));
}

TEST_F(AnimatorTest, AParameterChoosesTheRestingStateWithoutCuttingATriggerShort) {
  animator_.SetFloat("hold", 1);
  // Half of the 0.2 second blend gives a factor of 1.5, and 3 * 1.5 = 4.5.
  driver_.Wait(0.1f);
  EXPECT_THAT(body_.GetScale(), IsNear(4.5f, 3));

  animator_.SetBool("hold", false);
  animator_.SetTrigger("attack");
  // The parameter changes during the attack, which still plays to its end; only then is the held
  // state taken up.
  animator_.SetBool("hold", true);
  EXPECT_EQ(animator_.StateName(), "attack");
  driver_.Wait(2);
  EXPECT_THAT(body_.GetScale(), IsNear(6, 3));
}

TEST_F(AnimatorTest, AHeldPoseLastsUntilTheObjectIsReused) {
  animator_.SetTrigger("die");
  driver_.Wait(3);
  EXPECT_EQ(body_.Alpha(), 0);
  body_.Hide().Show();
  EXPECT_EQ(body_.Alpha(), 1);
}

using EffectTest = EngineTest;

TEST_F(EffectTest, AnEmitterBurstsStreamsForItsDurationAndReplaysWhenShownAgain) {
  Node& node = world_.Add();
  auto& emitter =
      node.Attach<ParticleEmitter>(ParticleStyle{.burst = 5, .rate = 21, .duration = 0.5f, .lifetime = {1}});
  driver_.Step();
  EXPECT_EQ(emitter.ParticleCount(), 5);
  // Half a second at a rate of 21 makes 10.5, and only whole particles appear: 5 + 10 = 15. None
  // has reached its lifetime of 1 yet.
  driver_.Wait(0.9f);
  EXPECT_EQ(emitter.ParticleCount(), 15);
  node.Hide().Show();
  driver_.Step();
  EXPECT_EQ(emitter.ParticleCount(), 5);
  // The last particles appear by 0.5 and live for 1, so all are gone after 1.5 seconds.
  driver_.Wait(1.6f);
  EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(EffectTest, ABodyFliesAParabolaAndKeepsNoSpeedWhenReused) {
  Node& coin = world_.Add();
  Body& body = coin.Attach<Body>(1.f, 2.f);
  // Halved by the body, the impulse gives a velocity of (100, kGravity). After one second gravity
  // has taken kGravity / 2 off the height.
  body.AddImpulse({200, 2 * Body::kGravity});
  driver_.Wait(1);
  EXPECT_THAT(coin.Position(), IsNear(100, Body::kGravity / 2));
  coin.Hide();
  EXPECT_EQ(body.Velocity(), Vec2(0, 0));
}

}  // namespace
}  // namespace lantern::engine
