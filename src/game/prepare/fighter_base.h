#pragma once

#include "game/common.h"

namespace lantern::engine {
class Animator;
class Collider;
}  // namespace lantern::engine

namespace lantern::game {

// One teammate stand. It shows while nobody stands on it, and is a drop target only while it is highlighted.
// Its node's pivot is where the feet go.
class FighterBase : public Component {
 public:
  explicit FighterBase(int index);

  const int baseIndex;

  void ShowBase();
  void HideBase();
  void HighlightBase() { SetHighlight(true); }
  void CancelHighlightBase() { SetHighlight(false); }

 private:
  void SetHighlight(bool highlight);

  Node& baseSprite_;
  Animator& anim_;
  Collider& coll_;
};

}  // namespace lantern::game
