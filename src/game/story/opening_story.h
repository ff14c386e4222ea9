#pragma once

#include "game/common.h"

namespace lantern::game {

// The tale that a new ranked player sees, and the choice of a name.
class OpeningStory : public Component {
 public:
  void PlayStory() {}
};

}  // namespace lantern::game
