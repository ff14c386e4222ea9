#pragma once

// What every component needs at hand: the engine's scene, tweens and log, and the model's enumerations.

#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/tween.h"
#include "model/enums.h"

namespace lantern::game {

using namespace engine;

// A distance in world units, as canvas units.
constexpr Vec2 WorldUnits(float x, float y) { return {x * kWorldUnit, y * kWorldUnit}; }

}  // namespace lantern::game
