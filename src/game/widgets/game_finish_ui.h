#pragma once

#include "game/common.h"

namespace lantern::engine {
class Button;
}

namespace lantern::game {

// Runs a panel that closes a game: it shows one of two titles, and its button wipes over to the main menu.
class GameFinishUI : public Component {
 public:
  GameFinishUI(Button& returnBt, Node& succeedTitle, Node& failTitle);

  void SetGameFinishPanel(bool succeed);

 private:
  Node& succeedTitle_;
  Node& failTitle_;
};

}  // namespace lantern::game
