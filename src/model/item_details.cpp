/*
 * Builds blank cards, duplicates them and lets one card take over another's program. A program
 * lives in two lists, permanent and temporary units, and both ways of copying merge the source's
 * two into the permanent list of the result, leaving its temporary one empty. The source itself is
 * never changed.
 */
#include "model/item_details.h"

namespace lantern {

// Text keys come in tens: id 12 gives name key 120 and description key 121. Fields not listed here
// keep the zero or empty defaults of the header.
ItemDetails::ItemDetails(int id)
    : itemID(id),
      itemNameID(id * 10),
      descriptionID(id * 10 + 1),
      multipleTurnEnd(1),
      multipleAttack(1),
      resultTimesMax(-1),
      getPropertyRatio(1),
      summonMax(-1) {}

ItemPtr ItemDetails::Copy() const {
  auto copy = std::make_shared<ItemDetails>(*this);
  // Appending keeps the order that `GetPlayResults` yields, so the copy runs the same program as
  // this card.
  copy->initialPlayResult.insert(copy->initialPlayResult.end(), tempPlayResult.begin(), tempPlayResult.end());
  copy->tempPlayResult.clear();
  copy->conditionActivateCount = 0;
  copy->summonNum = 0;
  return copy;
}

// Identity, `attack`, `life` and running counters such as `summonNum` stay this card's own. A
// field added to the record is not taken over until it is assigned here.
void ItemDetails::CopyPlayResult(const ItemDetails& source) {
  initialPlayResult = source.GetPlayResults();
  tempPlayResult.clear();

  descriptionID = source.descriptionID;
  var1 = source.var1;
  var2 = source.var2;
  buyPrice = source.buyPrice;
  sellPrice = source.sellPrice;
  hasShadow = source.hasShadow;
  multipleTurnEnd = source.multipleTurnEnd;
  multipleAttack = source.multipleAttack;
  resultTimesMax = source.resultTimesMax;
  conditionActivateTimes = source.conditionActivateTimes;
  slideIndex = source.slideIndex;
  slideDistance = source.slideDistance;
  rebornWithOneLife = source.rebornWithOneLife;
  rebornWithHalfLife = source.rebornWithHalfLife;
  hasSellEffect = source.hasSellEffect;
  terms = source.terms;
  fruitID = source.fruitID;
  treeID = source.treeID;
  wineID = source.wineID;
  breakID = source.breakID;
  breakAttack = source.breakAttack;
  breakLife = source.breakLife;
  babyAmount = source.babyAmount;
  getItemMax = source.getItemMax;
  getItemCount = source.getItemCount;
  getPropertyRatio = source.getPropertyRatio;
  upItemTurnStartBuff = source.upItemTurnStartBuff;
  closeItemTurnEndBuff = source.closeItemTurnEndBuff;
  getUpEquipProperty = source.getUpEquipProperty;
  columnWeaponAttackCoverSecondEnemy = source.columnWeaponAttackCoverSecondEnemy;
  getItemBeWine = source.getItemBeWine;
  eatGetItem = source.eatGetItem;
  extraSummonedResult = source.extraSummonedResult;
  extraTurnStartBuff = source.extraTurnStartBuff;
  extraTurnEndBuff = source.extraTurnEndBuff;
  getItemsSellPriceProperty = source.getItemsSellPriceProperty;
  fruitBuyPrice2 = source.fruitBuyPrice2;
  MarketSellTree = source.MarketSellTree;
  summonMax = source.summonMax;
  eatGetExtraProperty = source.eatGetExtraProperty;
  characterMaxPrice = source.characterMaxPrice;
  copyGetItemInBattle = source.copyGetItemInBattle;
  copyFirstBuyItem = source.copyFirstBuyItem;
  extraProperty = source.extraProperty;
  appointedValues = source.appointedValues;
  appointedIndex = source.appointedIndex;
  CharacterPropertyBuff = source.CharacterPropertyBuff;
  animalPropertyBuff = source.animalPropertyBuff;
  equipPropertyBuff = source.equipPropertyBuff;
  defaultVars = source.defaultVars;
}

void ItemDetails::OnlyCopyPlayResult(const ItemDetails& source) {
  // Follows a borrowed program to its origin: if card 7 already shows card 3, this card records 3,
  // not 7.
  overridePlayResultID = source.overridePlayResultID > 0 ? source.overridePlayResultID : source.itemID;
  CopyPlayResult(source);
}

std::vector<ActionUnit> ItemDetails::GetPlayResults() const {
  // A fresh list, so changing its units leaves the card's own untouched.
  std::vector<ActionUnit> program = initialPlayResult;
  program.insert(program.end(), tempPlayResult.begin(), tempPlayResult.end());
  return program;
}

}  // namespace lantern
