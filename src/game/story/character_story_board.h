#pragma once

#include "game/common.h"

namespace lantern::game {

// A story character's tale in pictures. MainMenuUI makes it, on a hidden node that fills the world.
class CharacterStoryBoard : public Component {
 public:
  Routine PlayStory(int /*index*/, bool /*play*/) { co_return; }
};

}  // namespace lantern::game
