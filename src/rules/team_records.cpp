/*
 * Turns a side of a run into a plain team record and builds a side back from one. Cards cross over
 * as copies in both directions, so the record and the run never share a card. Capturing reads the
 * player's side only, while restoring can replace either side. Restoring empties the side first,
 * then sets its numbers, fighters, bag and blessings, and refreshes the global buffs last. The
 * record's turn and heart number are not written back to the run.
 */
#include "rules/team_records.h"

#include <ctime>

#include "model/settings.h"
#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/global_buffs.h"
#include "rules/item_gain.h"
#include "rules/teammates.h"

namespace lantern {
namespace {

// Without a user the uid keeps its default, and the head icon is taken from the first listed
// fighter. With no fighter either, the icon keeps its default too.
void StampOwner(TeamData& team, const Side& side, const UserData* user) {
  if (user) {
    team.userName = user->userName;
    team.uid = user->uid;
    team.userHeadIndex = user->headIconIndex;
    return;
  }
  team.userName = kNamelessTeam;
  if (const Fighter* first = PointerAt(side.fighters, 0)) {
    team.userHeadIndex = Difference(first->fighterDetails->iconIndex, Settings::kHeadIconBase);
  }
}

void StampDate(TeamData& team) {
  constexpr int kFirstYear = 1900;
  const std::time_t now = std::time(nullptr);
  std::tm date{};
  localtime_r(&now, &date);
  // `tm_year` counts from 1900 and `tm_mon` from 0, so January arrives as 0 and is stored as 1.
  team.year = date.tm_year + kFirstYear;
  team.month = date.tm_mon + 1;
  team.day = date.tm_mday;
}

void CaptureCards(TeamData& team, const Side& side) {
  for (const FighterPtr& fighter : side.fighters) {
    const int stand = fighter->baseIndex;
    // Cards are filed by stand, not by list position. A fighter summoned during a battle has stand
    // -1 and is left out.
    if (stand < 0 || stand >= TeamData::kStands) continue;
    team.FighterOn(stand) = fighter->fighterDetails->Copy();
    team.EquipmentOn(stand).clear();
    for (const Slot& slot : fighter->equipSlots) {
      // An empty slot is stored as null, so that entry i still means equipment slot i when
      // BuildFighters reads it back.
      team.EquipmentOn(stand).push_back(slot.empty() ? nullptr : slot.front().Copy());
    }
  }
  for (int i = 0; i < std::min(TeamData::kBagSlots, Count(side.bagSlots)); ++i) {
    for (const ItemPtr& item : side.bagSlots[i]->items()) {
      team.BagStack(i).push_back(std::make_shared<ItemDetails>(*item));
    }
  }
}

// Null for an entry that stands for no card.
ItemPtr CopyOf(const ItemPtr& entry) { return entry && entry->itemID > 0 ? entry->Copy() : nullptr; }

void BuildFighters(CloudHandler& run, const TeamData& team, bool site) {
  for (int stand = 0; stand < TeamData::kStands; ++stand) {
    ItemPtr card = CopyOf(team.FighterOn(stand));
    if (!card) continue;
    Fighter& fighter = AddFighter(run, std::move(card), site, stand);
    for (int i = 0; i < Fighter::kEquipSlots; ++i) {
      if (ItemPtr item = CopyOf(ValueAt(team.EquipmentOn(stand), i))) {
        fighter.equipSlots[i].AddSlotItem(std::move(item));
      } else {
        fighter.equipSlots[i].ClearSlot();
      }
    }
  }
}

void BuildBag(CloudHandler& run, const TeamData& team, bool site) {
  SlotList& bag = run.side(site).bagSlots;
  // The indexing below relies on AddBagSlots having refilled this list, to which `bag` refers.
  bag.clear();
  AddBagSlots(run, TeamData::kBagSlots, site);
  for (int i = 0; i < TeamData::kBagSlots; ++i) {
    for (const ItemPtr& entry : team.BagStack(i)) {
      // Every trigger and every record walks the whole stack, so a stranger's must not be of any height.
      if (bag[i]->itemAmount() < Settings::ItemOverlapMax) bag[i]->AddSlotItem(CopyOf(entry));
    }
  }
}

}  // namespace

TeamData CaptureTeam(const CloudHandler& run, const UserData* user) {
  const Side& side = run.player;
  TeamData team{.turn = run.counters.turn,
                .heartNum = run.counters.heartNum,
                .improveAmount = side.improveAmount,
                .peachBuff = std::vector{side.peachBuff.attack, side.peachBuff.life},
                .level = side.level,
                .exp = side.exp,
                .totalSwallowNum = side.totalSwallowNum,
                .totalDressNum = side.totalDressNum};
  // The three lists run in parallel: index i describes the same blessing in each.
  for (const Blessing& blessing : side.blessings) {
    team.IDBlessList.push_back(blessing.itemID);
    team.attackBlessList.push_back(blessing.bonus.attack);
    team.lifeBlessList.push_back(blessing.bonus.life);
  }
  StampOwner(team, side, user);
  StampDate(team);
  CaptureCards(team, side);
  return team;
}

void GenerateFightersByTeamData(CloudHandler& run, const TeamData& teamData, bool site) {
  // BuildFighters only adds to the side, so the old fighters have to go first.
  run.DismissAll(site);
  Side& side = run.side(site);
  side.improveAmount = teamData.improveAmount;
  side.level = teamData.level;
  side.exp = teamData.exp;
  side.totalDressNum = teamData.totalDressNum;
  side.totalSwallowNum = teamData.totalSwallowNum;
  const auto& peach = teamData.peachBuff;
  // A record with no peach buff, or with other than two numbers, gets the starting buff.
  side.peachBuff = peach && Count(*peach) == 2 ? Bonus{(*peach)[0], (*peach)[1]} : kStartPeachBuff;

  BuildFighters(run, teamData, site);
  BuildBag(run, teamData, site);
  side.blessings.clear();
  for (int i = 0; i < Count(teamData.IDBlessList); ++i) {
    const Bonus bonus{ValueAt(teamData.attackBlessList, i), ValueAt(teamData.lifeBlessList, i)};
    side.blessings.push_back({teamData.IDBlessList[i], bonus});
  }
  UpdateGlobalBuffData(run);
}

}  // namespace lantern
