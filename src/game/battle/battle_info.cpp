/*
 * Keeps the two team panels in step with the battle's display records. While enabled, BattleInfo
 * listens for them. A record that starts a battle first goes through InitFighters, which shows the
 * occupied stands and stores each fighter's place among the starters. The bag, the fighters and
 * their equipment are then redrawn from the same record. That stored place later finds a fighter's
 * stretch of the flat equipment list, so InitFighters has to run before the updates of a battle.
 */
#include "game/battle/battle_info.h"

#include <algorithm>

#include "game/services/event_handler.h"
#include "game/stage/battle_grid.h"

namespace lantern::game {
namespace {

constexpr float kPanelGap = 24;

TeamInfo& AddTeamInfo(Node& parent, std::string name, bool site) {
  Node& panel = parent.Add(std::move(name)).Docked(kBottom).Sized(kTeamPanelSize);
  // Half a panel plus half a gap off the middle, on opposite sides, which leaves the 24 units of
  // kPanelGap between the two panels.
  return panel.At(-Facing(site) * (kTeamPanelSize.x + kPanelGap) / 2, kPanelGap / 2)
      .Attach<TeamInfo>(theme::SideColor(site));
}

}  // namespace

void BattleFighterInfo::UpdateBattleFighterInfo(const FighterAnimPiece& fighter,
                                                std::span<const SlotAnimPiece> equipment) const {
  ui_.fighterSlot.UpdateSlot({.itemID = fighter.fighterID, .life = fighter.life, .attack = fighter.attack},
                             SlotType::Battle);
  static const SlotAnimPiece kEmpty;
  for (std::size_t i = 0; i < ui_.equipSlots.size(); ++i) {
    // The span may be longer than the slots, as the caller passes the whole rest of the list, or
    // shorter. Missing pieces fall back to kEmpty, so that no slot keeps what an earlier record
    // drew.
    const SlotAnimPiece& piece = i < equipment.size() ? equipment[i] : kEmpty;
    ui_.equipSlots[i].slot.UpdateSlot(piece, SlotType::Battle);
    ui_.equipSlots[i].placeholder.SetActive(piece.itemID == 0);
  }
}

void BattleFighterInfo::SetAlive(bool alive) const {
  ui_.fighterSlot.SetDied(!alive);
  for (const EquipPlace& place : ui_.equipSlots) {
    place.slot.SetDied(!alive);
    if (!alive) place.placeholder.Hide();
  }
}

TeamInfo::TeamInfo(Color teamColor) {
  BuildTeamPanel(GetNode());
  for (int stand = 0; stand < std::ssize(entries_); ++stand) {
    entries_[stand].info =
        &GetNode().Add(fmt::format("Stand{}", stand)).Hide().Attach<BattleFighterInfo>(stand, teamColor);
  }
}

TeamInfo::Entry* TeamInfo::EntryOf(const FighterAnimPiece& piece) {
  return piece.baseIndex >= 0 && piece.baseIndex < std::ssize(entries_) ? &entries_[piece.baseIndex] : nullptr;
}

void TeamInfo::InitFighters(const std::vector<FighterAnimPiece>& pieces) {
  for (const Entry& entry : entries_) entry.info->GetNode().Hide();
  std::size_t counter = 0;
  for (const FighterAnimPiece& piece : pieces) {
    if (Entry* entry = EntryOf(piece)) {
      entry->info->GetNode().Show();
      // Counts in the order of the pieces, not of the stands: pieces with baseIndex 2 and then 0
      // give entry 2 the index 0 and entry 0 the index 1.
      entry->index = counter++;
    }
  }
}

void TeamInfo::UpdateTeamInfo(const std::vector<SlotAnimPiece>& bag, const std::vector<FighterAnimPiece>& fighters,
                              std::span<const SlotAnimPiece> equipment) {
  if (std::ssize(bag) != shownBagSlots_) FitBag(static_cast<int>(bag.size()));
  for (std::size_t i = 0; i < bag.size(); ++i) {
    SlotUI& slot = *bagSlots_[i];
    slot.UpdateSlot(bag[i], SlotType::Battle);
    slot.SetHide(!bag[i].summoned);
    if (bag[i].died) slot.SetDied(true);
  }

  // The dead have no piece.
  for (const Entry& entry : entries_) entry.info->SetAlive(false);
  for (const FighterAnimPiece& piece : fighters) {
    if (const Entry* entry = EntryOf(piece)) {
      // A subspan may not begin past the end of the list, hence the min. With two ids per fighter,
      // index 2 begins at 4; a list of 3 gives 3 instead, an empty span, and empty slots.
      const std::size_t first = std::min(entry->index * piece.equipIds.size(), equipment.size());
      entry->info->UpdateBattleFighterInfo(piece, equipment.subspan(first));
    }
  }
}

// Slots are added but not removed, so bagSlots_ has at least `count` entries afterwards and
// UpdateTeamInfo can index it by bag position. All are placed again, since the place depends on
// the count too.
void TeamInfo::FitBag(int count) {
  for (int i = static_cast<int>(bagSlots_.size()); i < count; ++i) bagSlots_.push_back(&AddBagSlot(GetNode(), i));
  for (int i = 0; i < std::ssize(bagSlots_); ++i) PlaceBagSlot(*bagSlots_[i], i, count);
  shownBagSlots_ = count;
}

BattleInfo::BattleInfo()
    : teammateInfo_(AddTeamInfo(GetNode(), "TeammateInfo", true)),
      enemyInfo_(AddTeamInfo(GetNode(), "EnemyInfo", false)) {}

void BattleInfo::OnEnable() {
  WhileEnabled(EventHandler::UpdateDisplayEvent.Add([this](const ViewData& viewData) { UpdateBattleInfo(viewData); }));
}

void BattleInfo::UpdateBattleInfo(const ViewData& viewData) {
  if (viewData.reply == Reply::BattleStart) {
    teammateInfo_.InitFighters(viewData.teammatesAnim);
    enemyInfo_.InitFighters(viewData.enemiesAnim);
  }
  teammateInfo_.UpdateTeamInfo(viewData.playerBagSlotsAnim, viewData.teammatesAnim, viewData.playerEquipSlotsAnim);
  enemyInfo_.UpdateTeamInfo(viewData.enemyBagSlotsAnim, viewData.enemiesAnim, viewData.enemyEquipSlotsAnim);
}

}  // namespace lantern::game
