#pragma once

#include <array>

#include "game/widgets/kit.h"
#include "game/widgets/slot_ui.h"

namespace lantern::game {

// A side's panel is nine columns wide. In the lower row each fighter stands between its weapon and its helmet; the
// first six bag slots stand above those two, because cards speak of "above" and "below".

inline constexpr Vec2 kTeamPanelSize{1880, 500};

struct EquipPlace {
  SlotUI& slot;
  Node& placeholder;  // the outline of what goes there
};

struct FighterInfoLayout {
  SlotUI& fighterSlot;
  std::array<EquipPlace, 2> equipSlots;
};

void BuildTeamPanel(Node& panel);
// Also puts `entry` in the place of that stand.
FighterInfoLayout BuildFighterInfo(Node& entry, int stand, Color teamColor);
SlotUI& AddBagSlot(Node& panel, int index);
// For a bag of `count` slots; one beyond it is hidden. Slots past the sixth share the three gaps above the fighters,
// and shrink as they grow in number.
void PlaceBagSlot(SlotUI& slot, int index, int count);

}  // namespace lantern::game
