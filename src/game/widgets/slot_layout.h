#pragma once

#include "game/widgets/stat_badge.h"

namespace lantern::engine {
class Animator;
}

namespace lantern::game {

struct SlotLayout {
  Node& canvasGroup;  // all that fades; the died mark lies outside it, so that it stays clear
  Image& slotBg;
  Node& selection;
  Image& slotIcon;  // what an empty equipment slot takes
  Node& itemIconParent;
  Image& itemIcon;
  Animator& itemAnim;  // trigger "changed", boolean "highlight"
  StatBadge& attackNumber;
  StatBadge& lifeNumber;
  Label& itemAmountText;
  Node& levelObj;
  Label& levelText;
  Image& priceObj;
  Label& priceText;
  Node& overlapObj;
  Node& notForSellObj;
  Node& lockObj;
  Node& destroyed;
  Node& diedObj;
};

SlotLayout BuildSlot(Node& root);
// Gives the slot the size and the look of the list it joins.
void DressSlot(Node& root, const SlotLayout& ui, SlotType type);
// Two long numbers side by side would overlap, so both shrink until they fit the slot's width.
void FitBadges(const SlotLayout& ui, float slotWidth);

}  // namespace lantern::game
