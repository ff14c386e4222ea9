#pragma once

#include "engine/animator.h"
#include "game/battle/battle_info.h"
#include "game/battle/team_banners.h"

namespace lantern::game {

struct BattleLayout {
  TeamBanners banners;
  Node& animControlGroup;
  Button& switchSpeedBt;
  Button& stopBt;
  BattleInfo& battleInfo;
  Animator& startBattleAnim;  // on the opening banner; trigger "enlarge"
};

// The opening banner goes to the back of `overlay`, where it lies above the figures.
BattleLayout BuildBattle(Node& root, Node& overlay);

}  // namespace lantern::game
