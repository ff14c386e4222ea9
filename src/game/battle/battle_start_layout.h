#pragma once

#include "engine/animator.h"
#include "game/battle/prepare_team.h"
#include "game/battle/team_banners.h"

namespace lantern::game {

struct BattleStartLayout {
  Node& contentGroup;  // opaque, takes the pointer, starts hidden
  Animator& entrance;  // trigger "enter"
  TeamBanners banners;
  PrepareTeam& teammates;
  PrepareTeam& enemies;
};

BattleStartLayout BuildBattleStart(Node& root);

}  // namespace lantern::game
