#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input_events.h"

namespace lantern::engine {

// The engine's form of an SDL event, if it has one. `windowSize` is in SDL's window coordinates, and `screenSize` is
// the same area in canvas units.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize);

}  // namespace lantern::engine
