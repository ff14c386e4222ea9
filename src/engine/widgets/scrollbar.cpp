/*
 * Turns pointer positions along one axis into a value from 0 to 1 and places the handle to match.
 * Presses and drags both end in SetValue, which moves the handle before it calls the listeners.
 */
#include "engine/widgets/scrollbar.h"

#include <algorithm>

namespace lantern::engine {

Scrollbar::Scrollbar(Node& handle, Direction direction) : handle_(handle), direction_(direction) { PlaceHandle(); }

void Scrollbar::SetValue(float value) {
  value = std::clamp(value, 0.f, 1.f);
  if (value == value_) return;
  value_ = value;
  PlaceHandle();
  changed_.Call(value);
}

Scrollbar& Scrollbar::OnChange(std::function<void(float)> action) {
  changed_.Add(std::move(action));
  return *this;
}

void Scrollbar::SetHandleShare(float share) {
  Vec2 size = handle_.OwnSize();
  size[Axis()] = GetNode().Size()[Axis()] * std::clamp(share, 0.f, 1.f);
  handle_.Sized(size);
}

// With the pivot at the same fraction as the anchor, the handle stays inside the track at any size of either.
void Scrollbar::PlaceHandle() {
  // The value grows downwards while y grows upwards, hence 1 - value.
  handle_.Docked(direction_ == Direction::LeftToRight ? Vec2(value_, 0.5f) : Vec2(0.5f, 1 - value_));
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  const Rect handle = handle_.BoundsIn(GetNode());
  const float along = GetNode().FromScreen(event.position)[Axis()];
  const bool onHandle = along >= handle.min[Axis()] && along <= handle.max[Axis()];
  // Holding the handle 5 from its middle keeps that distance, so it does not jump. Beside it the
  // grip is 0 and the handle centres on the pointer.
  grip_ = onHandle ? along - handle.Center()[Axis()] : 0;
  if (!onHandle) OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  const float handleLength = handle_.Size()[Axis()];
  const float travel = GetNode().Size()[Axis()] - handleLength;
  // A handle as long as the track has nowhere to go, and would divide by zero.
  if (!Accepts(event) || travel <= 0) return;
  const float middle = GetNode().FromScreen(event.position)[Axis()] - grip_;
  // On a track from 0 to 100 with a handle of 20, a middle at 50 gives (50 - 10) / 80 = 0.5.
  const float fraction = (middle - handleLength / 2 - GetNode().LocalRect().min[Axis()]) / travel;
  SetValue(direction_ == Direction::LeftToRight ? fraction : 1 - fraction);
}

}  // namespace lantern::engine
