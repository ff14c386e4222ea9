#pragma once

#include "game/widgets/stat_badge.h"

namespace lantern::engine {
class Animator;
}

namespace lantern::game {

// A tooltip has its picture beside the description; a card of the pick-one panel has it above.
enum class ItemTipShape { ToolTip, Choice };

struct ItemTipLayout {
  // The scale at which the tip rests.
  static constexpr float kScale = 1.2f;

  ItemTipShape shape;
  Image& bg;
  Image& emblem;
  Label& itemName;
  Label& itemLevel;
  Image& itemShadowIcon;
  Image& itemIcon;
  Animator& itemAnim;  // trigger "Pop"
  StatBadge& itemAttack;
  StatBadge& itemLife;
  Node& canOverlapObj;
  Label& kindText;  // class and site
  Label& itemDescription;
  Node& terms;
  Label& termsText;

  // Sizes the tip to the texts it holds now, or to `leastHeight` when they need less.
  void Fit(float leastHeight = 0) const;
};

ItemTipLayout BuildItemTip(Node& root, ItemTipShape shape);

}  // namespace lantern::game
