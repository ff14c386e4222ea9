#pragma once

#include "game/battle/battle_outcome.h"
#include "game/common.h"

namespace lantern::game {

// The panel that closes every battle. ToolTipUI makes it, on a node that fills the screen.
class BattleResultTip : public Component {
 public:
  Routine BattleResultCoroutine(BattleOutcome) { co_return; }
  void CloseBattleResult() {}
};

}  // namespace lantern::game
