#pragma once

#include "game/services/singleton.h"

namespace lantern::game {

// The arrow from a task card to the pointer.
class TargetingArrow : public Singleton<TargetingArrow> {
 public:
  void DisableArrow() {}
};

}  // namespace lantern::game
