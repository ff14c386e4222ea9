#pragma once

#include "game/services/singleton.h"

namespace lantern::game {

// The notice board.
class EventBoardUI : public Singleton<EventBoardUI> {
 public:
  void OpenEventBoard() {}
  void CloseEventBoard() {}
  bool isOpen() const { return false; }
};

}  // namespace lantern::game
