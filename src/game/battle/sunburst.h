#pragma once

#include "engine/graphic.h"
#include "game/common.h"

namespace lantern::game {

// Slowly turning rays that fade towards their tips, to stand behind an emblem. Its colour may be changed.
Graphic& AddSunburst(Node& parent, Vec2 at, float radius, Color color);

}  // namespace lantern::game
