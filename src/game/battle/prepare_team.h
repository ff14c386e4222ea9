#pragma once

#include <array>
#include <vector>

#include "engine/widgets/image.h"
#include "game/common.h"
#include "model/view_data.h"

namespace lantern::game {

// One side's figures on the battle-start card, facing left with the first in front; the opponent's node is mirrored.
// The origin of its node lies between the middle one's feet.
class PrepareTeam : public Component {
 public:
  PrepareTeam();

  // One fighter takes the middle place, two take the middle and the right, three take all. More are not pictured.
  void SetTeamFighters(const std::vector<FighterAnimPiece>& pieces);

 private:
  std::array<Image*, 3> fighters_{};  // from left to right, each the child of its holder
};

}  // namespace lantern::game
