#pragma once

#include <array>

#include "game/widgets/item_tip.h"

namespace lantern::engine {
class Button;
}

namespace lantern::game {

struct SelectItemLayout {
  Node& content;
  Node& bgPanel;  // the dimming and the heading
  Node& heading;
  Node& dock;                 // behind the cards while they are folded
  Node& tray;                 // holds the cards, which stay within reach when the body is folded away
  Animator& selectPanelAnim;  // trigger "pop"
  std::array<ItemTip*, 3> itemChoices;
  Button& hideOrShowBt;

  // Sets the cards that are shown side by side, all as tall as the tallest.
  void ArrangeCards() const;
  // Sends the cards to the middle of the screen, or small into its corner.
  void MoveTray(bool folded, float seconds) const;
};

SelectItemLayout BuildSelectItem(Node& root);

}  // namespace lantern::game
