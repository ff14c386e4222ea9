#pragma once

#include "game/battle/battle_start_layout.h"
#include "game/services/singleton.h"
#include "model/view_data.h"

namespace lantern::game {

// The card that introduces both teams before a battle. It covers the screen, so the view can change behind it.
class BattleStartUI : public Singleton<BattleStartUI> {
 public:
  void ShowBattleStartUI(const ViewData& viewData);
  void SetTeamNameAndHead(int headIndex, const std::string& enemyName) const {
    ui_.banners.SetTeamNameAndHead(headIndex, enemyName);
  }
  void FadeBattleStartUI() { StartRoutine(FadeCoroutine()); }

 private:
  void OnEnable() override;
  Routine FadeCoroutine();
  void Close();

  BattleStartLayout ui_ = BuildBattleStart(GetNode());
};

}  // namespace lantern::game
