#pragma once

#include "game/services/singleton.h"

namespace lantern::game {

// Shows the dragged card at the pointer.
class CursorManager : public Singleton<CursorManager> {
 public:
  // What lies under the pointer when no interface element does, or null.
  Node* GetObjectOnMousePos() const { return nullptr; }
};

}  // namespace lantern::game
