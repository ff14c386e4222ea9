#pragma once

#include "game/common.h"

namespace lantern::game {

// Explains its node while the pointer is over it. The node must take the pointer.
class ShowDialogTip : public Component {
 public:
  ShowDialogTip(int /*textID*/, bool /*showFromLeft*/, bool /*showFromUp*/) {}
};

}  // namespace lantern::game
