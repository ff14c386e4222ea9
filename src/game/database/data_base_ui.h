#pragma once

#include "game/common.h"

namespace lantern::game {

// The developers' screen for the packaged teams.
class DataBaseUI : public Component {
 public:
  DataBaseUI() = default;
};

}  // namespace lantern::game
