/*
 * Owns the tweens and moves them along the scene's clock. Progress is worked out from the time
 * since creation, not summed up over frames. A tween that completes or is cut is only marked as
 * ended, and leaves the list at the end of Advance(time), so that callbacks can add and cut tweens
 * while a loop goes through the list by index.
 */
#include "engine/tween_runner.h"

#include <algorithm>
#include <cmath>

#include "engine/routine_runner.h"

namespace lantern::engine {
namespace {

// How far along its curve a tween is after `passes` times its length.
float Progress(const TweenState& tween, double passes) {
  // After 1.25 passes the whole part is 1 and the rest 0.25. Restart gives 0.25; Yoyo is on its
  // way back and gives 0.75.
  const double whole = std::floor(passes);
  const auto part = static_cast<float>(passes - whole);
  const bool backwards = tween.loopMode == LoopMode::Yoyo && std::fmod(whole, 2) == 1;
  return backwards ? 1 - part : part;
}

float FinalProgress(const TweenState& tween) {
  return tween.loopMode == LoopMode::Yoyo && tween.loops % 2 == 0 ? 0 : 1;
}

}  // namespace

void TweenState::Cut() {
  if (!IsPlaying()) return;
  // Marked before the callback, so a second cut from within it returns at once.
  ended = true;
  if (onCut) onCut();
}

Tween TweenRunner::Add(TweenState state) {
  return Tween(tweens_.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

// These loops go by index, because applying or completing a tween may make others.
void TweenRunner::BeginNew(double time) {
  // The size is read anew each time, so undelayed tweens made along the way begin in this same
  // call.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    if (!tweens_[i]->apply && tweens_[i]->delay <= 0) Advance(*tweens_[i], time);
  }
}

void TweenRunner::Advance(double time) {
  // Tweens added during the loop are left for a later call.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) Advance(*tweens_[i], time);
  std::erase_if(tweens_, [](const auto& tween) { return !tween->IsPlaying(); });
}

void TweenRunner::Kill(const Node* target) {
  CutAll([target](const TweenState& tween) { return !target || tween.target == target; });
}

void TweenRunner::Kill(const Node* target, TweenState::Property property) {
  CutAll([target, property](const TweenState& tween) { return tween.target == target && tween.property == property; });
}

// By index, and only those there were, because a tween that is cut may make others.
void TweenRunner::CutAll(const std::function<bool(const TweenState&)>& which) {
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy of the pointer, because the list may move its elements when the callback adds a
    // tween.
    const std::shared_ptr<TweenState> tween = tweens_[i];
    if (which(*tween)) tween->Cut();
  }
}

bool TweenRunner::IsPlaying(const Node* target, TweenState::Property property) const {
  return std::ranges::any_of(tweens_, [&](const auto& tween) {
    return tween->IsPlaying() && tween->property == property && tween->target == target;
  });
}

void TweenRunner::Begin(TweenState& tween) {
  if (tween.property != TweenState::Property::Other) {
    // Only tweens that have begun are cut. This one has no `apply` yet and so spares itself, as do
    // others still in their delay. The cut comes before `begin`, which then reads the value the
    // cut left behind.
    CutAll([&tween](const TweenState& other) {
      return other.apply && other.property == tween.property && other.target == tween.target;
    });
  }
  tween.apply = tween.begin();
}

void TweenRunner::Advance(TweenState& tween, double time) {
  double elapsed = time - tween.createdAt - tween.delay;
  if (!tween.IsPlaying() || elapsed < -kTimeTolerance) return;
  if (!tween.apply) Begin(tween);
  if (tween.waiting) {
    // Held at its starting value until the wait is over or `mostWait` has passed.
    if (elapsed + kTimeTolerance < tween.mostWait && tween.waiting()) {
      tween.apply(0);
      return;
    }
    // It plays from now on, as if its delay had lasted this long.
    tween.waiting = nullptr;
    tween.delay += static_cast<float>(std::max(elapsed, 0.0));
    elapsed = 0;
  }

  // An endless tween without a length would divide by zero below, so it completes at once instead.
  const bool endless = tween.loops == kForever && tween.seconds > 0;
  // Time still counts while the target is hidden, so the loop reappears where it would have been.
  if (endless && !tween.target->IsShown()) return;
  if (endless || (tween.seconds > 0 && elapsed + kTimeTolerance < static_cast<double>(tween.seconds) * tween.loops)) {
    // The tolerance lets `elapsed` be slightly negative, which would floor to -1 and show nearly
    // the end of the curve, hence the clamp to 0.
    tween.apply(ApplyEase(tween.ease, Progress(tween, std::max(elapsed, 0.0) / tween.seconds)));
    return;
  }
  // Marked first, so that the callbacks below find the tween over and killing it there has no
  // effect.
  tween.ended = true;
  tween.apply(FinalProgress(tween));
  if (tween.onComplete) tween.onComplete();
}

}  // namespace lantern::engine
