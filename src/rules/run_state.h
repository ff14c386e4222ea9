#pragma once

// The state of one run, in groups. `CloudHandler` holds them.

#include <vector>

#include "rules/fighter.h"

namespace lantern {

// The values of `site`, wherever it names a side.
inline constexpr bool kPlayer = true;
inline constexpr bool kOpponent = false;

inline constexpr int kStands = 3;
inline constexpr int kBagRowSize = 6;
inline constexpr int kMaxLevel = 6;
inline constexpr int kMaxUpgradeLevel = 5;  // acts that raise a card by several levels stop short of the last
inline constexpr int kPickOneChoices = 3;

constexpr int NextLevel(int level) { return level < kMaxLevel ? level + 1 : kMaxLevel; }

struct Bonus {
  int attack = 0;
  int life = 0;

  bool operator==(const Bonus&) const = default;
};

inline constexpr Bonus kStartPeachBuff{1, 1};

// Raises every card of one identifier for the rest of the run.
struct Blessing {
  int itemID = 0;
  Bonus bonus;
};

// What a side's cards give it by being held. Recomputed after every change, but never during a battle.
struct GlobalBuffs {
  static constexpr int kNoPriceCap = 9999;

  Bonus animals;
  Bonus equipment;
  Bonus characters;
  int eatGetExtraProperty = 0;
  int tradeFee = 0;
  int characterMaxPrice = kNoPriceCap;
  int copyGetItemInBattle = 0;
  bool getItemBeWine = false;
  bool copyFirstBuyItem = false;
  FighterPtr eatGetItem;  // eats food the moment it is gained
};

// What a side counts from the start of a battle.
struct BattleCounters {
  int dieNum = 0;
  int summonNum = 0;
  int summonBearAmount = 0;
  int extraPrepareTimes = 0;
  int summonBuff = 0;      // attack and life for every fighter that prepares
  int tempSummonBuff = 0;  // the same, for the next one only
};

// What both teams have.
struct Side {
  std::vector<FighterPtr> fighters;  // in stand order, which is fighting order; the dead stay until the battle ends
  SlotList bagSlots;
  std::vector<Slot*> equipSlots;  // the fighters' own, two each; summons are left out until the list is next rebuilt

  int level = 0;
  int exp = 0;
  int improveAmount = 0;
  int totalDressNum = 0;
  int totalSwallowNum = 0;
  Bonus peachBuff;
  std::vector<Blessing> blessings;
  GlobalBuffs globalBuffs;

  BattleCounters battle;
  std::vector<int> dieIDList;         // the cards that died in the last battle
  std::vector<int> dieIDListCurrent;  // and so far in this one

  // Visits the bag, then every fighter's equipment. For walks that fire no trigger.
  template <typename Visit>
  void ForEachSlot(Visit visit) const {
    for (const auto& slot : bagSlots) visit(*slot);
    for (const FighterPtr& fighter : fighters) {
      for (Slot& slot : fighter->equipSlots) visit(slot);
    }
  }
  // The same slots, as a list that stays as it is while fighters come and go.
  std::vector<Slot*> GetAllMySlots() const;

  std::vector<Fighter*> LivingFighters() const;
  int CountLiving() const;
  // The position in `fighters`; -1 for a stranger.
  int IndexOf(const Fighter* fighter) const;
};

// The player's counters.
struct RunCounters {
  int turn = 0;
  int playerMoney = 0;
  int moneyNextTurn = 0;
  int bankMoney = 0;
  int betMoney = 0;
  int heartNum = 0;
  int winProgress = 0;
  int lastBattleResult = 0;  // 1 won, 0 drawn, -1 lost
  int freeRefreshTimes = 0;
  bool hasAddHeart = false;
  int givenBattleFighterIdsNum = 0;  // the next battle identifier
};

// What the player has done since the turn began.
struct TurnCounters {
  int turnSpendMoney = 0;
  int turnSwallowNum = 0;
  int turnEatFoodNum = 0;
  bool firstBuyFinish = false;
};

// What the player can buy, and where it is drawn from.
struct Offers {
  SlotList marketSlots;
  SlotList characterSlots;
  SlotList taskSlots;
  std::vector<int> selectChoices;  // the cards of the last pick-one offer
  Bonus shopCharacterBuff;

  std::vector<InventoryItem> marketPool;  // the copies that are not in the player's hands
  std::vector<int> characterPool;
  std::vector<int> taskPool;
};

// The latest event of each kind, for the conditions, acts and variables that ask about it.
struct LatestEvent {
  FighterPtr summonedFighter;  // only while its triggers run
  FighterPtr lastDieFighter;
  ItemPtr swallowedItem;
  int swallowedItemAttack = 0;
  int swallowedItemLife = 0;
  ItemPtr sellItem;
  int sellItemProperty = 0;
  ItemPtr lastBuyItem;
  int buyAttack = 0;
  int buyLife = 0;
  ItemPtr overflowItem;
  ItemPtr lastFood;
  bool shareMedicine = false;  // the food being eaten goes to every teammate
  ItemPtr addingTeammate;      // an event's recruit, waiting for a stand
  ItemPtr eventUpgradeItem;    // handed in to an event
};

}  // namespace lantern
