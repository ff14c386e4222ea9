#pragma once

#include "game/widgets/game_finish_layout.h"

namespace lantern::game {

// Runs the card that closes a game: it shows one of two titles, and its button wipes over to the main menu.
class GameFinishUI : public Component {
 public:
  GameFinishUI();

  void SetGameFinishPanel(bool succeed);

 private:
  GameFinishLayout ui_ = BuildGameFinish(GetNode());
};

}  // namespace lantern::game
