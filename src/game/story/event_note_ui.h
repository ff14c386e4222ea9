#pragma once

#include "game/services/singleton.h"

namespace lantern::game {

// The notebook.
class EventNoteUI : public Singleton<EventNoteUI> {
 public:
  void OpenEventNoteUI() {}
  void CloseEventNoteUI() {}
  bool isOpen() const { return false; }
};

}  // namespace lantern::game
