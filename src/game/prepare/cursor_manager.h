#pragma once

#include "game/services/singleton.h"

namespace lantern {
struct ItemDetails;
}

namespace lantern::engine {
class Image;
class Label;
}  // namespace lantern::engine

namespace lantern::game {

// Shows the dragged card at the pointer. It keeps up with the pointer exactly, and leans into its movement.
class CursorManager : public Singleton<CursorManager> {
 public:
  CursorManager();

  void SetDragItem(const ItemDetails& item, int amount);
  void CancelDragItem();
  // What lies under the pointer when no interface element does, or null.
  Node* GetObjectOnMousePos() const;

 private:
  void LateUpdate(float dt) override;

  Node& dragItem_;
  Image& picture_;
  Label& amountText_;
};

}  // namespace lantern::game
