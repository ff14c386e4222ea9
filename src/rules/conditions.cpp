/*
 * Decides whether a trigger gets through a condition, how many times its acts then run, and which
 * activation is shown. The gates are not pure questions: many of them advance a counter on the
 * card, so asking twice counts twice. The repetition functions only read buffs, and their results
 * build on a gate that has already passed. The two small classifiers for turn start and turn end
 * feed both the repetitions and the animation, so a condition added to one of them changes both.
 */
#include "rules/conditions.h"

#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/effects.h"
#include "rules/market.h"

namespace lantern {
namespace {

using enum ConditionType;

// `TurnStartOnce` and `TurnStartAndLiveLastBattle` are left out on purpose of repetition:
// `ItemRepetitions` would otherwise multiply them by the slot's buff. `ActivationOf` names them
// separately.
bool IsTurnStartRepeated(ConditionType condition) {
  return condition == TurnStart || condition == TurnStartCount || condition == TurnStartMultiple ||
         condition == TurnStartAndEquip;
}

bool IsTurnEnd(ConditionType condition) {
  static constexpr ConditionType kTurnEnds[] = {TurnEnd,      TurnEndMoneyOver, TurnEndMultiple,
                                                TurnEndCount, TurnEndAndEquip,  TurnEndMoneyOverAndEquip};
  return Contains(kTurnEnds, condition);
}

// Passes every `period` calls.
bool CountUpTo(int& counter, int period) {
  // With a period of 3 the counter goes 1, 2, 3; the third call passes and starts again from 0.
  // From a counter of 0, a period of 1 or less passes every call.
  if (Raise(counter, 1) < period) return false;
  counter = 0;
  return true;
}

// Passes the first `limit` calls.
bool CountBelow(int& counter, int limit) {
  // The comparison comes before the raise: with a limit of 2, calls that find 0 and 1 pass and the
  // one that finds 2 does not. Refused calls still count, and nothing here resets the counter.
  const bool below = counter < limit;
  Raise(counter, 1);
  return below;
}

// How many multiples of `step` the running total crosses.
int CountMultiples(int& total, int amount, int step) {
  // The total is kept, so remainders carry over. With a step of 5, a total of 7 and an amount of
  // 8, the total becomes 15 and the result is 15/5 - 7/5 = 2.
  const int before = total;
  // The amount is added even when the result is 0. Refusing a step below 1 also keeps the division
  // below from dividing by zero.
  if (Raise(total, amount) < 1 || step < 1) return 0;
  return std::max(Difference(total / step, before / step), 0);
}

// The counter is never reset here; it passes at each multiple, so a period of 3 passes at 3, 6 and
// 9. A period of 0 is turned away before the remainder is taken, and the 64-bit operand keeps the
// lowest int with a period of -1 from overflowing.
bool CountImprovement(ItemDetails& item, int period) {
  Raise(item.improveCount, 1);
  return period != 0 && item.improveCount % std::int64_t{period} == 0;
}

// Counts refreshes in a row: food in the market sets the count back to 0. With a limit of 2, the
// third refresh without food passes and the count starts over.
bool CountRefreshWithoutFood(const CloudHandler& run, ItemDetails& item, int limit) {
  int& count = item.noMedicineRefreshTimes;
  count = MarketContainItemType(run, ItemType::Food) ? 0 : Sum(count, 1);
  if (count <= limit) return false;
  count = 0;
  return true;
}

// False when the identifier is below 1 or has no row, or when the card's `appointedIndex` lies
// outside its `appointedValues`. The index is checked before the value is read and taken as an
// `ItemType`.
bool IsOfAppointedType(const CloudHandler& run, const ItemDetails& card, int tradedID) {
  const ItemDetails* traded = tradedID >= 1 ? run.GetItemDetails(tradedID) : nullptr;
  return traded && HasIndex(card.appointedValues, card.appointedIndex) &&
         Contains(traded->itemTypeTags, static_cast<ItemType>(card.appointedValues[card.appointedIndex]));
}

}  // namespace

// The yes-or-no cases convert to 0 or 1; `SpendMoneyMultiple` can return more, when one purchase
// crosses several multiples.
int PassItemGate(const CloudHandler& run, const Slot& slot, ItemDetails& item, int conditionPara, Trigger trigger) {
  const bool equipped = slot.slotType == SlotType::Equipment;
  switch (trigger.condition) {
    case TurnEndMoneyOver: return run.counters.playerMoney >= conditionPara;
    case TurnEndMoneyOverAndEquip: return run.counters.playerMoney >= conditionPara && equipped;
    case TurnStartAndEquip:
    case TurnEndAndEquip:
    case ItemOverFlowAndEquip:
    case SwallowHappenAndEquip: return equipped;
    case TurnStartCount:
    case TurnStartMultiple:
    case TurnEndCount:
    // These four share one counter, `turnCount`, so each of them that reaches the card moves it
    // on.
    case TurnEndMultiple: return CountUpTo(item.turnCount, conditionPara);
    case RefreshCount: return CountUpTo(item.refreshCount, conditionPara);
    case BuyMultiple: return CountUpTo(item.buyCount, conditionPara);
    case SellFruitMultiple: return CountUpTo(item.sellFruitCount, conditionPara);
    case TurnEatTimesLessThan: return CountBelow(item.turnEatCount, conditionPara);
    // The trigger's parameter is the amount added to the running total, and `conditionPara` is the
    // step.
    case SpendMoneyMultiple: return CountMultiples(item.spendMoneyCount, trigger.parameter, conditionPara);
    case ImproveMultiple: return CountImprovement(item, conditionPara);
    case NoMedicineRefreshMoreThan: return CountRefreshWithoutFood(run, item, conditionPara);
    case BuyItemOfAppointedType:
    case SellItemOfAppointedType: return IsOfAppointedType(run, item, trigger.parameter);
    default: return 1;
  }
}

// Counters live on the fighter's own card, which must not be null: it is dereferenced before the
// condition is looked at. The answer is only yes or no, so extra firings come from
// `FighterRepetitions`.
bool PassFighterGate(const CloudHandler& run, const Fighter& fighter, int conditionPara, Trigger trigger) {
  ItemDetails& card = *fighter.fighterDetails;
  switch (trigger.condition) {
    case TurnEndMoneyOver: return run.counters.playerMoney >= conditionPara;
    case TurnStartAndLiveLastBattle: return fighter.liveLastBattle;
    case BuyItemOfAppointedType: return IsOfAppointedType(run, card, trigger.parameter);
    case TurnEatTimesLessThan: return CountBelow(card.turnEatCount, conditionPara);
    case EatMedicineMultiple: return CountUpTo(card.eatMedicineNum, conditionPara);
    default: return true;
  }
}

// Turn buffs multiply and prepare buffs add. A count of 2 with a buff of 1 gives 2 * (1 + 1) = 4
// at the turn's start, but 2 + 1 = 3 for `Prepare`.
int ItemRepetitions(const CloudHandler& run, const Slot& slot, ConditionType condition, int count) {
  if (IsTurnStartRepeated(condition)) return Product(count, Sum(slot.extraTurnStartBuff, 1));
  if (IsTurnEnd(condition)) return Product(count, Sum(slot.extraTurnEndBuff, 1));
  return condition == Prepare ? Sum(count, run.side(slot.site).battle.extraPrepareTimes) : count;
}

// The base is one firing, plus the buff. Unlike for items, `TurnStartAndLiveLastBattle` is
// repeated too.
int FighterRepetitions(const CloudHandler& run, const Fighter& fighter, ConditionType condition) {
  switch (condition) {
    case TurnStart:
    case TurnStartAndLiveLastBattle: return Sum(fighter.extraTurnStartBuff, 1);
    case TurnEnd:
    case TurnEndMoneyOver: return Sum(fighter.extraTurnEndBuff, 1);
    case Prepare: return Sum(run.side(fighter.site).battle.extraPrepareTimes, 1);
    default: return 1;
  }
}

AnimType ActivationOf(ConditionType condition) {
  if (IsTurnStartRepeated(condition)) return AnimType::GrowActivate;
  if (IsTurnEnd(condition)) return AnimType::SettleActivate;
  switch (condition) {
    case TurnStartOnce:
    case TurnStartAndLiveLastBattle: return AnimType::GrowActivate;
    case Prepare: return AnimType::PrepareActivate;
    case Die: return AnimType::DieActivate;
    case TeammateDie: return AnimType::TeammateDieActivate;
    default: return AnimType::None;
  }
}

// The list names the exceptions, so a new condition counts as usable until it is added here.
// `IsMember` turns away integers that are no member at all.
bool HasEffect(ConditionType condition) {
  // `TeammateFight` follows an act of `Fight`, which nothing fires.
  static constexpr ConditionType kNeverFired[] = {Fight,
                                                  TeammateFight,
                                                  AfterAttack,
                                                  TeammateDieMultiple,
                                                  Activate,
                                                  Slide,
                                                  ItemSlide,
                                                  DownItemSlide,
                                                  NoMedicineRefreshMoreThan,
                                                  Hurt,
                                                  SelectedFighter,
                                                  GetGuard,
                                                  GuardOther,
                                                  ThornOther,
                                                  BattleStart,
                                                  BeforeCure,
                                                  TeammateHurt,
                                                  BeforeTeammateHurt,
                                                  BeforeDie,
                                                  TurnStart1,
                                                  TurnStart2,
                                                  TurnStart8,
                                                  GetThorn,
                                                  LoseLifeMultiple,
                                                  SkipTime,
                                                  PassTime,
                                                  ConsumeCard};
  return IsMember(condition) && !Contains(kNeverFired, condition);
}

}  // namespace lantern
