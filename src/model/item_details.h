#pragma once

#include <memory>
#include <vector>

#include "model/enums.h"
#include "model/vocabulary.h"

namespace lantern {

// A formula: `factor` times the value of `x`, plus `baseAmount` at the low end and `maxAmount` at the high end.
struct FuncNumber {
  int baseAmount = 0;
  int maxAmount = 0;
  float factor = 0;
  Variable x = Variable::None;

  bool operator==(const FuncNumber&) const = default;
  LANTERN_FIELDS(FuncNumber, baseAmount, maxAmount, factor, x)
};

// One line of a card's program: when it acts, what it does, to whom, how much and how often.
struct ActionUnit {
  ActType actionType = ActType::Attack;
  ActObject actionObject = ActObject::None;
  FuncNumber funcAmount;
  FuncNumber funcTimes;
  ConditionType conditionType = ConditionType::None;
  int conditionPara = 0;
  int amount = 0;     // drawn from funcAmount
  int times = 0;      // drawn from funcTimes
  float actRate = 0;  // the two rates travel with the record, and no rule tests them
  float hitRate = 0;
  bool actOnce = false;
  bool acted = false;

  bool operator==(const ActionUnit&) const = default;
  LANTERN_FIELDS(ActionUnit, actionType, actionObject, funcAmount, funcTimes, conditionType, conditionPara, amount,
                 times, actRate, hitRate, actOnce, acted)
};

// An entry of the market pool.
struct InventoryItem {
  int itemID = 0;
  int amount = 1;  // copies left

  bool operator==(const InventoryItem&) const = default;
};

struct ItemDetails;

// A card in play has an identity: slots, fighters and waiting acts share it, and it points at none of them.
using ItemPtr = std::shared_ptr<ItemDetails>;

// Any card: item, character or task. A row of the item table enters play only through `Copy`.
// The fields' names and order are the item table's keys and the team stream's layout.
struct ItemDetails {
  // What the card is.
  std::vector<ItemType> itemTypeTags;
  bool isCharacter = false;
  bool isShopItem = false;
  int buyPrice = 0;
  int sellPrice = 0;
  bool canOverlap = false;
  int itemID = 0;
  int overridePlayResultID = 0;  // above 0: the card whose program and description this one shows
  int itemNameID = 0;
  int iconIndex = 0;  // sheet * 1000 + position
  Stability stability = Stability::Stable;
  int level = 0;

  // Its numbers and its program.
  FuncNumber life;
  FuncNumber attack;
  Site site = Site::None;
  std::vector<int> terms;  // keywords to explain: below 100 a condition, else a card
  std::vector<ActionUnit> initialPlayResult;
  std::vector<ActionUnit> tempPlayResult;  // gained in the current battle
  int descriptionID = 0;
  Variable var1 = Variable::None;
  Variable var2 = Variable::None;
  bool hasShadow = false;

  // Repetition limits, and the counters of the counting conditions.
  int multipleTurnEnd = 0;
  int multipleAttack = 0;
  int turnResultTimes = 0;
  int resultTimesMax = 0;  // above 0: the most firings between two battles
  int turnCount = 0;
  int sellFruitCount = 0;
  bool firm = false;  // never picked as a target
  int saveMoney = 0;
  int noMedicineRefreshTimes = 0;
  int eatMedicineNum = 0;
  int spendMoneyCount = 0;
  int refreshCount = 0;
  int buyCount = 0;
  int turnEatCount = 0;
  int improveCount = 0;
  std::vector<int> swallowIdList;
  std::vector<bool> swallowIdFreeList;  // parallel to swallowIdList
  int conditionActivateCount = 0;
  int conditionActivateTimes = 0;  // 2 or more: fires on every n-th condition only

  // State of the current battle.
  bool diedInBattle = false;
  bool rebornWithOneLife = false;
  bool rebornWithHalfLife = false;
  int fixAttack = 0;
  int fixLife = 0;  // lost first
  int slideIndex = 0;
  int slideDistance = 0;

  // Linked cards, and what its acts work with.
  int fruitID = 0;
  int treeID = 0;
  int wineID = 0;
  int breakID = 0;
  int breakAttack = 0;
  int breakLife = 0;
  std::vector<int> appointedValues;
  int appointedIndex = 0;
  int babyAmount = 0;
  int getItemMax = 0;
  int getItemCount = 0;
  int getPropertyRatio = 0;  // multiplies every gain of attack and life

  // What holding it gives its neighbours or its side.
  int upItemTurnStartBuff = 0;
  int closeItemTurnEndBuff = 0;
  bool getUpEquipProperty = false;
  bool columnWeaponAttackCoverSecondEnemy = false;
  bool getItemBeWine = false;
  bool eatGetItem = false;
  int extraSummonedResult = 0;
  int extraTurnStartBuff = 0;
  int extraTurnEndBuff = 0;
  bool getItemsSellPriceProperty = false;
  bool fruitBuyPrice2 = false;
  int tradeFee = 0;
  bool MarketSellTree = false;
  int summonMax = 0;
  int summonNum = 0;
  std::vector<int> CharacterPropertyBuff;  // attack, then life, like the next two
  std::vector<int> animalPropertyBuff;
  std::vector<int> equipPropertyBuff;

  std::vector<int> defaultVars;  // for "[var1]" and "[var2]" outside a run; -10 shows as "?"
  int animIndex = 0;             // icon index of the figure
  int eatGetExtraProperty = 0;
  int characterMaxPrice = 0;
  int copyGetItemInBattle = 0;
  bool copyFirstBuyItem = false;
  FuncNumber extraProperty;
  bool hasSellEffect = false;

  ItemDetails() = default;
  // A blank card with neutral multipliers and the text keys of its identifier.
  explicit ItemDetails(int id);

  // A new card with this one's values and counters, except `conditionActivateCount` and `summonNum`.
  // What this one gained in the current battle is permanent in the copy.
  ItemPtr Copy() const;
  // Takes over the source's program, prices and behaviour flags.
  void CopyPlayResult(const ItemDetails& source);
  // The same, and shows the source's description from now on.
  void OnlyCopyPlayResult(const ItemDetails& source);

  // The program to run: the initial units, then the temporary ones.
  std::vector<ActionUnit> GetPlayResults() const;
  void SetInitialPlayResults(std::vector<ActionUnit> units) { initialPlayResult = std::move(units); }

  bool IsType(ItemType type) const {
    for (const ItemType tag : itemTypeTags) {
      if (tag == type) return true;
    }
    return type == ItemType::Character && isCharacter;
  }

  LANTERN_FIELDS(ItemDetails, itemTypeTags, isCharacter, isShopItem, buyPrice, sellPrice, canOverlap, itemID,
                 overridePlayResultID, itemNameID, iconIndex, stability, level, life, attack, site, terms,
                 initialPlayResult, tempPlayResult, descriptionID, var1, var2, hasShadow, multipleTurnEnd,
                 multipleAttack, turnResultTimes, resultTimesMax, turnCount, sellFruitCount, firm, saveMoney,
                 noMedicineRefreshTimes, eatMedicineNum, spendMoneyCount, refreshCount, buyCount, turnEatCount,
                 improveCount, swallowIdList, swallowIdFreeList, conditionActivateCount, conditionActivateTimes,
                 diedInBattle, rebornWithOneLife, rebornWithHalfLife, fixAttack, fixLife, slideIndex, slideDistance,
                 fruitID, treeID, wineID, breakID, breakAttack, breakLife, appointedValues, appointedIndex, babyAmount,
                 getItemMax, getItemCount, getPropertyRatio, upItemTurnStartBuff, closeItemTurnEndBuff,
                 getUpEquipProperty, columnWeaponAttackCoverSecondEnemy, getItemBeWine, eatGetItem, extraSummonedResult,
                 extraTurnStartBuff, extraTurnEndBuff, getItemsSellPriceProperty, fruitBuyPrice2, tradeFee,
                 MarketSellTree, summonMax, summonNum, CharacterPropertyBuff, animalPropertyBuff, equipPropertyBuff,
                 defaultVars, animIndex, eatGetExtraProperty, characterMaxPrice, copyGetItemInBattle, copyFirstBuyItem,
                 extraProperty, hasSellEffect)
};

}  // namespace lantern
