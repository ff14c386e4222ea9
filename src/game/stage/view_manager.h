#pragma once

#include <deque>
#include <vector>

#include "game/services/singleton.h"
#include "model/view_data.h"

namespace lantern::game {

// The reply player. The rules finish a command at once; this shows their records one at a time, first in first out,
// staging each by its kind and waiting for its longest animation.
class ViewManager : public Singleton<ViewManager> {
 public:
  void TransferReply(std::vector<ViewData> records);
  // Nothing is playing and nothing waits.
  bool IsIdle() const { return !stopDequeue_ && viewQueue_.empty(); }
  // Drops the record that is playing and all that wait, and lifts the pause.
  void DropRecords();

  // Holds the next battle record.
  void SetAnimStop(bool stop) { hang_ = stop; }
  void SetAnimSpeed(float speed) { animSpeed_ = speed; }
  void SetItemAnimSpeed(float speed) { itemAnimSpeed_ = speed; }
  // In battle.
  float animSpeed() const { return animSpeed_; }
  // In preparation.
  float itemAnimSpeed() const { return itemAnimSpeed_; }

  // While a record plays, still the counters from before it.
  const PropertyData& lastPropertyData() const { return lastPropertyData_; }
  int currentAddScore() const { return currentAddScore_; }
  // As the last new round reported it.
  bool isStoryMode() const { return isStoryMode_; }

 private:
  void OnEnable() override;
  void Update(float dt) override;

  Routine ViewCoroutine(ViewData viewData);
  // These borrow the record from ViewCoroutine, which outlives them.
  Routine Stage(const ViewData& viewData);
  Routine StageNewRound(const ViewData& viewData);
  Routine StageBattleStart(const ViewData& viewData);
  Routine StageBattleFinish(const ViewData& viewData);
  Routine StageSelectItem(const ViewData& viewData);
  Routine StageSubstituteTeammate(const ViewData& viewData);
  Routine StageReturnToPrepare(const ViewData& viewData);
  Routine StageLoadDataBase(const ViewData& viewData);
  Routine CoverAndShowPreparation();
  Routine PlayAnim(const ViewData& viewData);
  float SpeedOf(const ViewData& viewData) const;

  std::deque<ViewData> viewQueue_;
  bool stopDequeue_ = false;
  bool hang_ = false;
  float animSpeed_ = 1;
  float itemAnimSpeed_ = 1;
  PropertyData lastPropertyData_;
  int currentAddScore_ = 0;
  bool isStoryMode_ = false;
};

}  // namespace lantern::game
