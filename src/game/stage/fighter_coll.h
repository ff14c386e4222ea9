#pragma once

#include "game/common.h"

namespace lantern::game {

class FighterUI;

// The part of a figure that takes the pointer, and that cards are dropped on.
class FighterColl : public Component {
 public:
  FighterUI* fighter = nullptr;
};

}  // namespace lantern::game
