/*
 * Builds the node tree of one figure and returns references to its parts. Hover, stride and flip
 * are nested, so that growing, stepping forward and turning each change a node of their own and
 * add up on the puppet. The hit box, the numbers and the equipment hang beside that chain and do
 * not follow its moves.
 */
#include "game/stage/fighter_layout.h"

#include "game/widgets/kit.h"
#include "game/widgets/slot_ui.h"
#include "game/widgets/stat_badge.h"

namespace lantern::game {
namespace {

constexpr float kBadgeHeight = 104;
constexpr Vec2 kLifeBadge{86, -32};
// On the screen: each slot stands under a column of the bag.
constexpr Vec2 kHelmetSlot{158, -268};

std::vector<SlotUI*> AddEquipSlots(Node& equipment) {
  std::vector<SlotUI*> slots;
  for (const float side : {-1.f, 1.f}) {
    // The slots mirror each other at x -158 and 158; the left one comes first in the list.
    SlotUI& slot = equipment.Add("Slot").At(side * kHelmetSlot.x, kHelmetSlot.y).Attach<SlotUI>();
    slot.InitializeSlot(SlotType::Equipment);
    slots.push_back(&slot);
  }
  return slots;
}

}  // namespace

FighterLayout BuildFighter(Node& root) {
  Node& selectedUI = root.Add("Selected").Pivoted(kBottom).At(0, -40).Hide();
  selectedUI.Attach<Image>("ui/selection_glow").Sliced(96);
  Image& sideRing = AddBox(root, "SideRing", {{0, 10}, {430, 150}}).Attach<Image>("fx/side_ring");
  Node& hover = root.Add("Hover");
  Node& stride = hover.Add("Stride");
  Node& flip = stride.Add("Flip");
  const Puppet puppet = Puppet::Add(flip);
  Node& hitBox = root.Add("Figure").Pivoted(kBottom).With<HitArea>();
  Node& data = root.Add("Data");
  // Cancels the figures' scale in preparation: 1 / 1.25 is 0.8, and 0.8 times 1.25 is 1.
  Node& equipment = root.Add("Equipment").Scaled(1 / kPrepareFigureScale);
  // The values must keep the order of FighterLayout's fields. Several neighbours are plain Node
  // references, so the compiler would accept two that are swapped.
  return {selectedUI,
          sideRing,
          hover,
          stride,
          flip,
          puppet,
          hitBox,
          data,
          AddStatBadge(data, Stat::Attack, {-kLifeBadge.x, kLifeBadge.y}, kBadgeHeight),
          AddStatBadge(data, Stat::Life, kLifeBadge, kBadgeHeight),
          data.Add("Buffs").At(-150, 60),
          equipment,
          AddEquipSlots(equipment)};
}

}  // namespace lantern::game
