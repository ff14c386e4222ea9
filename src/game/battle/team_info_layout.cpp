#include "game/battle/team_info_layout.h"

#include <cmath>

#include "model/team_data.h"

namespace lantern::game {
namespace {

constexpr float kSlotSide = 186;
constexpr float kColumnPitch = 190;
constexpr float kStandPitch = 594;
constexpr float kBagY = 104;
constexpr float kFighterY = -102;
constexpr float kExtraSlotsSide = 164;

float StandX(int stand) { return static_cast<float>(stand - 1) * kStandPitch; }

// `place` is 0 for the weapon and 1 for the helmet.
float EquipOffset(int place) { return place == 0 ? -kColumnPitch : kColumnPitch; }

Vec2 BagPosition(int index) { return {StandX(index / 2) + EquipOffset(index % 2), kBagY}; }

SlotUI& Place(SlotUI& slot, Vec2 at, float side) {
  slot.GetNode().Parent()->At(at).Scaled(side / SlotUI::kSize.x);
  return slot;
}

}  // namespace

void BuildTeamPanel(Node& panel, Color teamColor) {
  panel.Attach<Image>("ui/panel_wood").Sliced(64, 0.7f);
  for (int stand = 0; stand < TeamData::kStands; ++stand) {
    AddPanel(panel, PanelStyle::Plate, {{StandX(stand), kFighterY}, {kStandPitch - 6, kSlotSide + 22}})
        .Tinted(teamColor);
    AddPicture(panel, "ui/site_emblem_0", {{StandX(stand), kBagY}, {90, 90}}).Tinted(kWhite.WithAlpha(0.25f));
  }
  // A bag slot is faint until its card has joined the fight, so each has a socket to rest in.
  for (int index = 0; index < TeamData::kBagSlots; ++index) {
    AddPanel(panel, PanelStyle::Plate, {BagPosition(index), Vec2(kSlotSide)}).Tinted(theme::kWood);
  }
}

FighterInfoLayout BuildFighterInfo(Node& entry, int stand) {
  entry.At(StandX(stand), kFighterY);
  SlotUI& weapon = Place(AddBattleSlot(entry, "Weapon"), {EquipOffset(0), 0}, kSlotSide);
  SlotUI& helmet = Place(AddBattleSlot(entry, "Helmet"), {EquipOffset(1), 0}, kSlotSide);
  return {Place(AddBattleSlot(entry, "Fighter"), {0, 0}, kSlotSide), {&weapon, &helmet}};
}

SlotUI& AddBattleSlot(Node& parent, std::string name) {
  SlotUI& slot = parent.Add("Holder").Add(std::move(name)).Attach<SlotUI>();
  slot.InitializeSlot(SlotType::Battle);
  return slot;
}

void PlaceBagSlot(SlotUI& slot, int index, int count) {
  if (index < TeamData::kBagSlots) {
    Place(slot, BagPosition(index), kSlotSide);
    return;
  }
  const int perGap = (count - TeamData::kBagSlots + TeamData::kStands - 1) / TeamData::kStands;
  const int across = static_cast<int>(std::ceil(std::sqrt(perGap)));
  const int extra = index - TeamData::kBagSlots;
  const int cell = extra % perGap;
  const float side = kExtraSlotsSide / static_cast<float>(across);
  const Vec2 fromMiddle = (Vec2(cell % across, cell / across) - static_cast<float>(across - 1) / 2) * side;
  Place(slot, {StandX(extra / perGap) + fromMiddle.x, kBagY - fromMiddle.y}, side);
}

}  // namespace lantern::game
