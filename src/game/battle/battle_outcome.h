#pragma once

namespace lantern::game {

// How a battle ended, and the counters after it.
struct BattleOutcome {
  int result = 0;  // 1 won, 0 drawn, -1 lost
  int heartNum = 0;
  int winProgress = 0;
  int level = 0;
  int exp = 0;
  int money = 0;
};

}  // namespace lantern::game
