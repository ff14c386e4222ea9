#pragma once

#include <string>
#include <vector>

#include "game/common.h"

namespace lantern::game {

class SlotUI;

// One figure on the stage.
class FighterUI : public Component {
 public:
  // The size of the picture on a stand, before the figures' root is scaled. The node's pivot is at its feet.
  static constexpr Vec2 kFigureSize{440, 550};

  int fighterID = 0;
  int baseIndex = -1;
  int life = 0;
  int attack = 0;
  bool standby = false;
  std::vector<SlotUI*> equipSlots;

  std::string GetFighterDes() const { return {}; }
  void ShowFighterDetails() {}
  void HideFighterDetails() {}
  void SetSelected(bool) {}
};

}  // namespace lantern::game
