#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/item_details.h"

namespace lantern {

// A team frozen at the end of a preparation phase: what is uploaded, what comes back as an opponent, and a row of the
// packaged lists. Records come from strangers, so any card may be null and any list may be short.
struct TeamData {
  static constexpr int kStands = 3;
  static constexpr int kBagSlots = 6;

  ItemPtr fighter0, fighter1, fighter2;  // null or identifier 0: the stand is empty
  std::vector<ItemPtr> items_fighter0, items_fighter1, items_fighter2;
  std::vector<ItemPtr> bagItem0, bagItem1, bagItem2, bagItem3, bagItem4, bagItem5;
  int turn = 0;
  int heartNum = 0;
  int improveAmount = 0;
  int fighterLifeBuff = 0;
  std::optional<std::vector<int>> peachBuff;
  std::vector<int> IDBlessList, attackBlessList, lifeBlessList;  // parallel
  int level = 0;
  int exp = 0;
  int year = 0;
  int month = 0;
  int day = 0;
  int score = 0;
  std::optional<std::string> userName;
  std::optional<std::string> uid;
  int teamDataID = 0;  // above 0: story events can name this team
  int userHeadIndex = 0;
  int totalSwallowNum = 0;
  int totalDressNum = 0;

  // The numbered fields by their number, which must be in range.
  ItemPtr& FighterOn(int stand);
  const ItemPtr& FighterOn(int stand) const;
  std::vector<ItemPtr>& EquipmentOn(int stand);
  const std::vector<ItemPtr>& EquipmentOn(int stand) const;
  std::vector<ItemPtr>& BagStack(int slot);
  const std::vector<ItemPtr>& BagStack(int slot) const;

  // A copy with cards of its own, for a battle. Missing cards become blank ones, and the score, the identifiers and the
  // head are left behind.
  TeamData Copy() const;

  LANTERN_FIELDS(TeamData, fighter0, fighter1, fighter2, items_fighter0, items_fighter1, items_fighter2, bagItem0,
                 bagItem1, bagItem2, bagItem3, bagItem4, bagItem5, turn, heartNum, improveAmount, fighterLifeBuff,
                 peachBuff, IDBlessList, attackBlessList, lifeBlessList, level, exp, year, month, day, score, userName,
                 uid, teamDataID, userHeadIndex, totalSwallowNum, totalDressNum)
};

// The packaged opponents of one story at one hard level.
struct TeamData_SO {
  std::vector<TeamData> teamDataList;

  LANTERN_FIELDS(TeamData_SO, teamDataList)
};

}  // namespace lantern
