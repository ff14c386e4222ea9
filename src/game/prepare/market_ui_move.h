#pragma once

#include "game/common.h"

namespace lantern::engine {
class Animator;
}

namespace lantern::game {

// Slides the stall in from the right with a bell, each time it is shown.
class MarketUIMove : public Component {
 public:
  MarketUIMove();

 private:
  void OnEnable() override { StartRoutine(Open()); }
  Routine Open();

  Animator& marketMoveAnim_;
};

}  // namespace lantern::game
