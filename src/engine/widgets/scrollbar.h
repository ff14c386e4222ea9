#pragma once

#include "engine/widgets/control.h"

namespace lantern::engine {

// A value from 0 to 1, shown by a handle that slides inside the node's rectangle. The handle can be dragged, and a
// press beside it brings it there.
class Scrollbar : public Control, public PressHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, TopToBottom };

  // `handle` is a child of this node, already sized. The scrollbar sets its anchor and pivot.
  explicit Scrollbar(Node& handle, Direction direction = Direction::LeftToRight);

  float GetValue() const { return value_; }
  // Clamps, and calls the actions when the value changes.
  void SetValue(float value);
  Scrollbar& OnChange(std::function<void(float)> action);
  // Makes the handle this share of the track long.
  void SetHandleShare(float share);

  void OnPointerDown(const PointerEvent& event) override;
  float DragThreshold() const override { return 0; }
  void OnDrag(const PointerEvent& event) override;

 private:
  int Axis() const { return direction_ == Direction::LeftToRight ? 0 : 1; }
  void PlaceHandle();

  Node& handle_;
  Direction direction_;
  float value_ = 0;
  float grip_ = 0;  // From the middle of the handle to where it is held.
  Listeners<float> changed_;
};

}  // namespace lantern::engine
