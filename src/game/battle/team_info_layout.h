#pragma once

#include "game/widgets/kit.h"
#include "game/widgets/slot_ui.h"

namespace lantern::game {

// A side's panel is nine columns wide. In the lower row each fighter stands between its weapon and its helmet; the
// first six bag slots stand above those two, because cards speak of "above" and "below".

inline constexpr Vec2 kTeamPanelSize{1880, 500};

struct FighterInfoLayout {
  SlotUI& fighterSlot;
  std::array<SlotUI*, 2> equipSlots;
};

void BuildTeamPanel(Node& panel, Color teamColor);
// Also puts `entry` in the place of that stand.
FighterInfoLayout BuildFighterInfo(Node& entry, int stand);
// Alone in a holder that is scaled in its stead, since a slot scales itself under the pointer.
SlotUI& AddBattleSlot(Node& parent, std::string name);
// Slots past the sixth share the three gaps above the fighters, and shrink as they grow in number.
void PlaceBagSlot(SlotUI& slot, int index, int count);

}  // namespace lantern::game
