#pragma once

#include <vector>

#include "game/battle/battle_outcome.h"
#include "game/battle/battle_result_layout.h"
#include "model/view_data.h"

namespace lantern::game {

// The panel that closes every battle. It names the result, runs the counters from what was on screen to what they are
// now, announces the end of a run, and waits for a click. ToolTipUI makes it, on a node that fills the screen.
class BattleResultTip : public Component {
 public:
  // Ends with the player's click, and leaves the panel up. A replay shows the result alone.
  Routine BattleResultCoroutine(BattleOutcome outcome);
  void CloseBattleResult();
  void SetHeartNum(int hearts);

 private:
  void Update(float dt) override;

  void Open(int result);
  Routine ShowRunProgress(PropertyData before, BattleOutcome outcome);
  Routine CountWin(int winProgress);
  Routine BreakHearts(int before, int after);
  void ShowFinish(bool win);
  Routine FillExpBar(PropertyData before, BattleOutcome outcome);
  Routine MoveBar(int level, float fill);
  void ShowWins(int winProgress);
  void ShowLevel(int level);

  BattleResultLayout ui_ = BuildBattleResult(GetNode());
  std::vector<Animator*> hearts_;
  bool battleResultIsPlaying_ = false;
  bool inputEnable_ = false;
};

}  // namespace lantern::game
