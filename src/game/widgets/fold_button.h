#pragma once

#include "game/widgets/kit.h"

namespace lantern::game {

// The button that folds a panel away and back while the panel stays open. It says what its next press will do.
class FoldButton {
 public:
  static constexpr Vec2 kSize{420, 160};

  // Adds a button named "HideOrShow". It starts as for a panel that is shown.
  FoldButton(Node& parent, Vec2 at, Vec2 size = kSize);

  Button& GetButton() const { return button_; }
  Node& GetNode() const { return button_.GetNode(); }
  void SetPanelShown(bool shown) const;

 private:
  Button& button_;
};

}  // namespace lantern::game
