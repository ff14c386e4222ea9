#pragma once

#include <string>

#include "game/battle/battle_outcome.h"
#include "game/services/singleton.h"
#include "model/view_data.h"

namespace lantern::game {

// The battle screen.
class BattleUI : public Singleton<BattleUI> {
 public:
  void SetTeamNameAndHead(int /*headIndex*/, const std::string& /*enemyName*/) {}
  // Redraws both team panels.
  void UpdateBattleInfo(const ViewData&) {}
  Routine ShowBattleEndEffect(BattleOutcome) { co_return; }
};

}  // namespace lantern::game
