#pragma once

#include <vector>

#include "game/widgets/kit.h"
#include "model/user_records.h"

namespace lantern::game {

// A row of the ranking: a place, a name and a score.
class RankingItem : public Component {
 public:
  RankingItem();

  // Names are filtered, and those of other players hidden when the settings say so.
  void SetRankingItem(const UserData& userData, int rank);

 private:
  Label& rankText_;
  Label& userName_;
  Label& scoreText_;
};

// The window with the server's best players and the player's own place. It asks afresh each time it is shown.
class RankingListUI : public Component {
 public:
  RankingListUI();

  void CloseRankingList() { GetNode().Hide(); }

 private:
  void OnEnable() override;

  Dialog dialog_;
  std::vector<RankingItem*> items_;
  RankingItem& myItem_;
};

}  // namespace lantern::game
