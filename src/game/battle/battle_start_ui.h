#pragma once

#include "game/services/singleton.h"
#include "model/view_data.h"

namespace lantern::game {

// The card that introduces both teams before a battle.
class BattleStartUI : public Singleton<BattleStartUI> {
 public:
  void ShowBattleStartUI(const ViewData&) {}
  // Starts FadeCoroutine.
  void FadeBattleStartUI() {}
  // Hides the card at once.
  void Close() {}
};

}  // namespace lantern::game
