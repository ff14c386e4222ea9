#pragma once

// What the tutorial needs to know of the screens under it, so that it never holds the player fast.

#include "game/services/event_handler.h"

namespace lantern::game {

// Whether the player can do what the condition asks with the cards inside `reach`, a rectangle of the screen. It goes
// by what is on show, so ask while no record is playing.
bool CanBeMet(TutorialFinishCondition condition, const Rect& reach);

// Whether a window is open that the player must be able to see and answer before the tutorial goes on.
bool IsWindowOpen();

}  // namespace lantern::game
