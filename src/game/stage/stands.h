#pragma once

#include "game/common.h"

namespace lantern::game {

// The teammates' stands in the preparation view.
inline constexpr int kStandCount = 3;
inline constexpr float kStandSpacing = 6.33f * kWorldUnit;

// Where the feet of the teammate on that stand are, as a world point.
constexpr Vec2 StandPosition(int baseIndex) { return {-1480 + kStandSpacing * static_cast<float>(baseIndex), -520}; }

}  // namespace lantern::game
