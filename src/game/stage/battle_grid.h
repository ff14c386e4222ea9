#pragma once

#include "game/common.h"

namespace lantern::game {

// Which way a side faces along x in battle. The player's stands on the right and looks left, so that the leftmost
// teammate of the preparation screen is also the leftmost here, and the first to fight.
constexpr float Facing(bool site) { return site ? -1 : 1; }

inline constexpr int kFightersPerRow = 4;

// The row of a side's i-th fighter on the battle grid, 0 for the lowest.
constexpr int BattleRow(int i) { return i / kFightersPerRow; }

// Where the feet of a side's i-th fighter are, as a world point. The first stands nearest the other side, three more
// queue behind it, and every further four form a row above.
constexpr Vec2 GetBattleFighterPos(int i, bool site) {
  constexpr Vec2 kFront{410, -450};
  constexpr Vec2 kSpacing = WorldUnits(4.2f, 5);
  const int row = BattleRow(i);
  const int column = i % kFightersPerRow;
  return {-Facing(site) * (kFront.x + static_cast<float>(column) * kSpacing.x),
          kFront.y + static_cast<float>(row) * kSpacing.y};
}

}  // namespace lantern::game
