#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/common.h"
#include "model/view_data.h"

namespace lantern::game {

class FighterUI;

// A blow and its outcome come in separate records. This joins them up for the eye: a streak runs from whoever harms
// from afar to each victim, and a shield shows on a fighter whom an exchange of blows has left untouched.
class BlowCues {
 public:
  struct Actor {
    const FighterUI* figure;
    AnimType animType;
  };

  // For every record, with the fighters of both sides.
  void Show(std::span<const Actor> actors);

 private:
  // Both are of the record before.
  std::optional<Vec2> harmFrom_;
  std::vector<int> exchanging_;  // battle ids
};

}  // namespace lantern::game
