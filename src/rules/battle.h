#pragma once

// The battle itself: the front fighters exchange blows until a side has nobody left.

namespace lantern {

class CloudHandler;

inline constexpr int kBattleWon = 1;
inline constexpr int kBattleDrawn = 0;
inline constexpr int kBattleLost = -1;

inline constexpr int kMaxExchanges = 200;

// Fights from the `Prepare` triggers to the result. It is also a draw when a side has nobody left who can strike,
// after `kMaxExchanges`, and when the cards' programs run away.
int FightBattle(CloudHandler& run);

}  // namespace lantern
