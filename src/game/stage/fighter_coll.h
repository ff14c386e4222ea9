#pragma once

#include "engine/input_events.h"
#include "game/common.h"

namespace lantern::game {

class FighterUI;

// The part of a figure that takes the pointer, and that cards are dropped on. It hands gestures on to the preparation
// screen. Its node has a HitArea.
class FighterColl : public Component, public HoverHandler, public ClickHandler, public DragHandler {
 public:
  // `trans` grows under the pointer.
  FighterColl(FighterUI& owner, Node& trans) : fighter(&owner), trans_(trans) {}

  FighterUI* const fighter;
  bool disable = false;

  void SetEnable(bool enable) { disable = !enable; }

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnDisable() override;

  bool ReactsToHover() const;
  bool CanDrag() const;
  void SetDragging(bool dragging);

  Node& trans_;
  bool dragging_ = false;
};

}  // namespace lantern::game
