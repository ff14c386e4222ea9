#pragma once

#include "engine/graphic.h"
#include "engine/input_events.h"
#include "game/services/event_handler.h"

namespace lantern::game {

// Takes the pointer in its node's rectangle, and reports a click there as a click on nothing.
class EmptyUI : public HitArea, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent&) override { EventHandler::CallClickEmptyUIEvent(); }
};

}  // namespace lantern::game
