#pragma once

#include <string>

#include "engine/input_events.h"
#include "game/common.h"

namespace lantern::game {

// Explains its node while the pointer is over it. The node must take the pointer.
class ShowDialogTip : public Component, public HoverHandler {
 public:
  // The tip opens to the right of the node's pivot and downwards, unless the flags say otherwise.
  ShowDialogTip(int textID, bool showFromLeft, bool showFromUp)
      : textID_(textID), showFromLeft_(showFromLeft), showFromUp_(showFromUp) {}

  // Fills in "[MONEY]" and "[MONEYNEXTTURN]" from the counters on screen.
  static std::string TranslateDialogTip(std::string text);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 private:
  int textID_;
  bool showFromLeft_;
  bool showFromUp_;
};

}  // namespace lantern::game
