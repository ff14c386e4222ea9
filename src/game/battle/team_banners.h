#pragma once

#include <string>

#include "game/widgets/kit.h"

namespace lantern::game {

// A pennant with a team's head and name. It hangs from a side edge of its parent: the player's red from the right,
// the opponent's blue from the left.
struct TeamBanner {
  Node& root;
  Image& head;
  Label& name;
  Node& tag;  // says whose side it is
};

struct TeamBanners {
  TeamBanner user;
  TeamBanner enemy;

  // Names the player's team from the running game, and the opponent as given.
  void SetTeamNameAndHead(int headIndex, const std::string& enemyName) const;
};

// Both pennants, `drop` below the top edge of `parent`.
TeamBanners AddTeamBanners(Node& parent, float drop, float scale);

}  // namespace lantern::game
