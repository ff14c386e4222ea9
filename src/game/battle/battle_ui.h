#pragma once

#include <string>

#include "game/battle/battle_layout.h"
#include "game/battle/battle_outcome.h"
#include "game/services/event_handler.h"
#include "game/services/singleton.h"

namespace lantern::game {

// The battle screen: speed and pause, the teams' names and panels with their tips, the opening and closing effects,
// and the decision after each battle between going on and ending the run.
class BattleUI : public Singleton<BattleUI> {
 public:
  BattleUI();

  void SetTeamNameAndHead(int headIndex, const std::string& enemyName) const {
    ui_.banners.SetTeamNameAndHead(headIndex, enemyName);
  }
  // Redraws both team panels.
  void UpdateBattleInfo(const ViewData& viewData) const { ui_.battleInfo.UpdateBattleInfo(viewData); }
  // Ends when the player has dismissed the result. When the battle was the run's last, it ends the run too.
  Routine ShowBattleEndEffect(BattleOutcome outcome);

  // Also saves the speed for later battles.
  void SetPlaySpeed(float speed);
  void SwitchSpeed();
  void SetBattleStop(bool stop);
  void ClickStopBt() { SetBattleStop(!stop_); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

  Routine ShowBattleStartEffect();
  void OnSlotBehaviour(SlotUI& slot, UIBehaviour behaviour, int para);
  void CancelStandby();

  BattleLayout ui_;
  float speed_ = 1;
  bool stop_ = false;
  Ref<SlotUI> standbySlot_;  // whose tip is pinned
};

}  // namespace lantern::game
