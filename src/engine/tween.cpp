/*
 * Makes tweens and hands them to the scene's TweenRunner. Each is a function within a function:
 * the runner calls the outer one when the tween begins, which is when a property's starting value
 * is read, and the inner one with the eased progress from then on. The handle holds only a weak
 * pointer, so its setters do nothing once the runner has let go of the tween.
 */
#include "engine/tween.h"

#include <algorithm>

#include "engine/graphic.h"
#include "engine/scene.h"
#include "engine/tween_runner.h"

namespace lantern::engine {
namespace {

using Property = TweenState::Property;

Tween Play(Node& target, Property property, float seconds, std::function<TweenState::Apply()> begin) {
  Scene& scene = target.GetScene();
  // The scene's time now is the zero point from which the runner counts the delay and the
  // progress.
  return scene.Tweens().Add({target, property, seconds, scene.Time(), std::move(begin)});
}

// Exactly `to` at the end, whatever the rounding.
template <class T>
T Between(T from, T to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

// The current value is read in the outer function, not here, so a delayed tween starts from what
// the node has by then.
template <class T>
Tween PlayTo(Node& node, Property property, T (Node::*get)() const, Node& (Node::*set)(T), T to, float seconds) {
  return Play(node, property, seconds, [&node, get, set, to] {
    return [&node, set, to, from = (node.*get)()](float t) { (node.*set)(Between(from, to, t)); };
  });
}

// Property::Other is exempt from replacement, so several of these can run on one owner at once.
template <class T>
Tween PlayValue(Node& owner, T from, T to, float seconds, std::function<void(T)> apply) {
  return Play(owner, Property::Other, seconds, [=] { return [=](float t) { apply(Between(from, to, t)); }; });
}

// The share of the full angle at progress `t` of a punch that ends its last swing at rest.
float PunchShape(float t, int swings, float elasticity) {
  // The swings end at these shares of the angle. With 4 swings and an elasticity of 1 they are 1,
  // -0.75, 0.5 and 0.
  const auto turningPoint = [=](int index) {
    if (index == 0 || index >= swings) return 0.f;
    const float strength = 1 - static_cast<float>(index - 1) / static_cast<float>(swings);
    return index % 2 == 1 ? strength : -strength * elasticity;
  };
  const float along = t * static_cast<float>(swings);
  // At `t` of 1 this equals `swings`, and both turning points from there on are 0, so the punch
  // ends exactly at rest.
  const int swing = static_cast<int>(along);
  return Between(turningPoint(swing), turningPoint(swing + 1),
                 ApplyEase(Ease::OutQuad, along - static_cast<float>(swing)));
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
  if (const auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  if (const auto state = state_.lock()) state->delay = seconds;
  return *this;
}

Tween Tween::Looped(int count, LoopMode mode) const {
  if (const auto state = state_.lock()) {
    state->loops = count;
    state->loopMode = mode;
  }
  return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
  // Replaces an action set earlier; only one is kept.
  if (const auto state = state_.lock()) state->onComplete = std::move(action);
  return *this;
}

void Tween::Kill() const {
  if (const auto state = state_.lock()) state->Cut();
}

bool Tween::IsPlaying() const {
  const auto state = state_.lock();
  return state && state->IsPlaying();
}

// An expired pointer still orders differently from one that never had an owner.
bool Tween::WasStarted() const {
  const std::weak_ptr<TweenState> none;
  return state_.owner_before(none) || none.owner_before(state_);
}

Tween Fade(Node& node, float alpha, float seconds) {
  return PlayTo(node, Property::Alpha, &Node::Alpha, &Node::SetAlpha, alpha, seconds);
}

Tween Scale(Node& node, Vec2 scale, float seconds) {
  return PlayTo<Vec2>(node, Property::Scale, &Node::GetScale, &Node::Scaled, scale, seconds);
}

Tween Scale(Node& node, float scale, float seconds) { return Scale(node, {scale, scale}, seconds); }

Tween Move(Node& node, Vec2 position, float seconds) {
  return PlayTo<Vec2>(node, Property::Position, &Node::Position, &Node::At, position, seconds);
}

// The world point is converted now, not when the tween begins, so a parent that moves during the
// delay or the flight takes the target along.
Tween MoveToWorld(Node& node, Vec2 world, float seconds) { return Move(node, node.PositionForWorld(world), seconds); }

Tween Resize(Node& node, Vec2 size, float seconds) {
  return PlayTo<Vec2>(node, Property::Size, &Node::OwnSize, &Node::Sized, size, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds) {
  return PlayTo(node, Property::Rotation, &Node::Rotation, &Node::Rotated, degrees, seconds);
}

// The colour belongs to the graphic, but the tween is filed under its node, so KillTweens on the
// node ends it as well.
Tween Tint(Graphic& graphic, Color color, float seconds) {
  return Play(graphic.GetNode(), Property::Color, seconds, [&graphic, color] {
    return [&graphic, color, from = graphic.GetColor()](float t) {
      graphic.SetColor(t == 1 ? color : Mix(from, color, t));
    };
  });
}

// Adds to the rotation instead of setting it, so that overlapping punches still come to rest where the first began.
Tween Punch(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
  // A vibrato of 10 over 0.5 seconds makes 5 swings; over 0.1 seconds it would make 1, which is
  // raised to 2.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  // `added` is the part of the node's rotation that stems from this punch, kept from one call to
  // the next.
  const auto apply = [&node, degrees, swings, elasticity, added = 0.f](float t) mutable {
    const float offset = degrees * PunchShape(t, swings, elasticity);
    // Takes out the last offset and puts in the new one. At a rotation of 10 with 3 added before,
    // an offset of 5 gives 12. The last offset is 0, so nothing of the punch remains.
    node.Rotated(node.Rotation() - std::exchange(added, offset) + offset);
  };
  // Linear, because PunchShape eases each swing by itself; another ease would warp the timing of
  // the swings.
  return Play(node, Property::Other, seconds, [apply] { return apply; }).Eased(Ease::Linear);
}

Tween Value(Node& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return PlayValue(owner, from, to, seconds, std::move(apply));
}

Tween Value(Node& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply) {
  return PlayValue(owner, from, to, seconds, std::move(apply));
}

void KillTweens(Node& node) { node.GetScene().Tweens().Kill(&node); }

bool IsFading(const Node& node) { return node.GetScene().Tweens().IsPlaying(&node, Property::Alpha); }

// A null target matches the tweens of every node.
void KillAllTweens(Scene& scene) { scene.Tweens().Kill(nullptr); }

}  // namespace lantern::engine
