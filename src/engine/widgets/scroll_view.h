#pragma once

#include "engine/graphic.h"
#include "engine/input_events.h"

namespace lantern::engine {

class Scrollbar;

// Shows a part of a taller child through its node's rectangle, and scrolls it up and down by wheel and drag.
class ScrollView : public HitArea, public DragHandler, public WheelHandler {
 public:
  // `content` is a child of this node, which gets docked to the top; its height may change at any time. `bar` runs from
  // top to bottom, lies outside this node, and is hidden while everything fits.
  explicit ScrollView(Node& content, Scrollbar* bar = nullptr);

  // How far the content's top lies above the view's, from 0 to MaxOffset().
  float Offset() const;
  float MaxOffset() const;
  void ScrollTo(float offset);

  void OnWheel(float notches) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void LateUpdate(float dt) override;

  Node& content_;
  Scrollbar* bar_;
  float offsetAtPress_ = 0;
};

}  // namespace lantern::engine
