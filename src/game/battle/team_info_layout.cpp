#include "game/battle/team_info_layout.h"

#include <cmath>

#include "model/team_data.h"

namespace lantern::game {
namespace {

constexpr float kSlotSide = 186;
constexpr float kColumnPitch = 190;
constexpr float kStandPitch = 594;
constexpr Vec2 kStandSize{kStandPitch - 6, kSlotSide + 22};
constexpr float kBagY = 104;
constexpr float kFighterY = -102;
constexpr float kExtraSlotsSide = 164;

float StandX(int stand) { return static_cast<float>(stand - 1) * kStandPitch; }

// `place` is 0 for the weapon and 1 for the helmet.
float EquipOffset(int place) { return place == 0 ? -kColumnPitch : kColumnPitch; }

Vec2 BagPosition(int index) { return {StandX(index / 2) + EquipOffset(index % 2), kBagY}; }

// A slot scales itself under the pointer, so its size on the panel is given to a holder.
SlotUI& AddSlot(Node& parent, std::string name) {
  SlotUI& slot = parent.Add("Holder").Add(std::move(name)).Attach<SlotUI>();
  slot.InitializeSlot(SlotType::Battle);
  return slot;
}

Node& HolderOf(const SlotUI& slot) { return *slot.GetNode().Parent(); }

SlotUI& Place(SlotUI& slot, Vec2 at, float side) {
  HolderOf(slot).At(at).Scaled(side / SlotUI::kSize.x);
  return slot;
}

// Either place takes a weapon or a hat, so both empty places look alike.
EquipPlace AddEquipPlace(Node& entry, std::string name, float x) {
  SlotUI& slot = Place(AddSlot(entry, std::move(name)), {x, 0}, kSlotSide);
  return {slot, AddPicture(HolderOf(slot), "ui/slot_equip", {.size = {170, 170}}).GetNode()};
}

}  // namespace

void BuildTeamPanel(Node& panel) {
  panel.Attach<Image>("ui/panel_wood").Sliced(64, 0.7f);
  for (int stand = 0; stand < TeamData::kStands; ++stand) {
    AddPanel(panel, PanelStyle::Plate, {{StandX(stand), kFighterY}, kStandSize}).Tinted(theme::kInk.WithAlpha(0.4f));
    AddPicture(panel, "ui/stand", {{StandX(stand), kFighterY}, {300, 100}}).Tinted(kWhite.WithAlpha(0.2f));
    AddPicture(panel, "ui/site_emblem_0", {{StandX(stand), kBagY}, {90, 90}}).Tinted(kWhite.WithAlpha(0.25f));
  }
}

FighterInfoLayout BuildFighterInfo(Node& entry, int stand, Color teamColor) {
  AddPanel(entry.At(StandX(stand), kFighterY), PanelStyle::Plate, {.size = kStandSize}).Tinted(teamColor);
  const EquipPlace weapon = AddEquipPlace(entry, "Weapon", EquipOffset(0));
  const EquipPlace helmet = AddEquipPlace(entry, "Helmet", EquipOffset(1));
  return {Place(AddSlot(entry, "Fighter"), {0, 0}, kSlotSide), {weapon, helmet}};
}

SlotUI& AddBagSlot(Node& panel, int index) {
  SlotUI& slot = AddSlot(panel, fmt::format("Bag{}", index));
  // The slot is faint until its card has joined the fight, and needs a light ground to be read at all.
  Image& socket = AddPanel(HolderOf(slot), PanelStyle::Plate, {.size = SlotUI::kSize});
  socket.Tinted(Mix(theme::kWood, theme::kSand, 0.6f)).GetNode().SendToBack();
  return slot;
}

void PlaceBagSlot(SlotUI& slot, int index, int count) {
  HolderOf(slot).SetActive(index < count).Wake();
  if (index >= count) return;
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
