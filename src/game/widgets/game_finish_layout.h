#pragma once

#include "game/widgets/kit.h"

namespace lantern::game {

// A card over the whole screen that closes a game: a title for a won game and one for a lost one, in the same place,
// the score that the game has added, and the way back to the main menu.
struct GameFinishLayout {
  Button& returnBt;
  Node& succeedTitle;
  Node& failTitle;  // hidden until a game is told lost
};

GameFinishLayout BuildGameFinish(Node& root);

}  // namespace lantern::game
