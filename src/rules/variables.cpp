#include "rules/variables.h"

#include "rules/arithmetic.h"
#include "rules/card_program.h"
#include "rules/cloud_handler.h"
#include "rules/effects.h"
#include "rules/formulas.h"
#include "rules/pools.h"
#include "rules/targets.h"

namespace lantern {
namespace {

constexpr int kDieFaces = 6;
constexpr int kNoItem = -1;

// Nothing stands behind these names. They read 1, so a formula over one is its factor plus its base.
bool IsOnlyAName(Variable variable) {
  using enum Variable;
  static constexpr Variable kNames[] = {
      HeartSwordNum, HeartSwordsTotalAttack, ColumnItemNum, ShadowItemNum, StarItemNum, LoseGuard,   Guard,
      GuardOther,    TurnLoseLuck,           Thorn,         TurnLoseLife,  ThornOther,  PlayedTimes, Boil};
  return Contains(kNames, variable);
}

// What is left of a counting condition's parameter; nothing when the card does not count that way.
std::optional<int> LeftOf(const ItemDetails& item, ConditionType condition, int count) {
  const int goal = GetItemConditionPara(item, condition);
  return goal >= 1 ? std::optional(Difference(goal, count)) : std::nullopt;
}

// A turn-end counter counts the current turn as spent.
int TurnsLeft(const ItemDetails& item) {
  using enum ConditionType;
  for (const ConditionType condition : {TurnStartCount, TurnEndMultiple, TurnStartMultiple, TurnEndCount}) {
    const int spent = condition == TurnEndMultiple || condition == TurnEndCount ? 1 : 0;
    if (const auto left = LeftOf(item, condition, Sum(item.turnCount, spent))) return *left;
  }
  return 0;
}

template <typename Value>
int SumOverSlots(const Side& side, Value value) {
  int sum = 0;
  side.ForEachSlot([&](const Slot& slot) { Raise(sum, value(slot)); });
  return sum;
}

int CountEmpty(const Side& side, SlotType slotType) {
  return SumOverSlots(side, [&](const Slot& slot) { return slot.slotType == slotType && slot.empty(); });
}

int SumAnimalLevels(const Side& side) {
  return SumOverSlots(side, [](const Slot& slot) {
    return slot.slotType == SlotType::PlayerBag && slot.ContainItemType(ItemType::Animal) ? slot.front().level : 0;
  });
}

int CountSellEffects(const Side& side) {
  return SumOverSlots(
      side, [](const Slot& slot) { return !slot.empty() && slot.front().hasSellEffect ? slot.itemAmount() : 0; });
}

int BestHelmetLife(const Side& side) {
  int best = 0;
  side.ForEachSlot([&](const Slot& slot) {
    if (slot.ContainItemType(ItemType::Helmet)) best = std::max(best, slot.GetItemLife());
  });
  return best;
}

int Highest(const Side& side, int (Fighter::*value)(bool) const) {
  int best = 0;
  for (const FighterPtr& fighter : side.fighters) best = std::max(best, (*fighter.*value)(true));
  return best;
}

struct Strongest {
  const Fighter* fighter = nullptr;
  int attack = 0;
};

Strongest StrongestOther(const Side& side, const Fighter* self) {
  Strongest best;
  for (const FighterPtr& fighter : side.fighters) {
    if (!fighter->alive || fighter.get() == self) continue;
    if (const int attack = fighter->GetAttack(); attack > best.attack) best = {fighter.get(), attack};
  }
  return best;
}

int AttackOf(const Fighter* fighter) { return fighter ? fighter->GetAttack() : 0; }
int LifeOf(const Fighter* fighter) { return fighter ? fighter->GetLife() : 0; }
int AttackOf(const Slot* slot) { return slot ? slot->GetItemAttack() : 0; }

int SlotsToTheRight(const Side& side, const Slot& slot) {
  const int index = PositionOf(side.bagSlots, &slot);
  return index < 0 ? 0 : Count(side.bagSlots) - index - 1;
}

const Fighter* DrawOtherTeammate(const CloudHandler& run, const Fighter& fighter) {
  std::vector<Fighter*> others = run.side(fighter.site).LivingFighters();
  std::erase(others, &fighter);
  return DrawOne(run, others);
}

int DrawOtherItemID(const CloudHandler& run, const Side& side, const ItemDetails& item) {
  std::vector<int> others;
  side.ForEachSlot([&](const Slot& slot) {
    if (!slot.empty() && !slot.Holds(item)) others.push_back(slot.itemID());
  });
  return others.empty() ? kNoItem : DrawOne(run, others);
}

// The variables of the run and of the side.
std::optional<int> ReadRun(const CloudHandler& run, Variable variable, const Reading& reading) {
  using enum Variable;
  const Side& side = run.side(reading.site);
  const LatestEvent& latest = run.latest;
  switch (variable) {
    case Turn:
    case Round: return run.counters.turn;
    case PlayerMoney: return run.counters.playerMoney;
    case MarketLevel: return run.player.level;
    case WinLastBattle: return run.counters.lastBattleResult > 0;
    case BattleLose: return run.counters.turn >= 2 && run.counters.lastBattleResult >= 0;  // 1 unless it was lost
    case TurnSwallowNum: return run.thisTurn.turnSwallowNum;
    case TurnSpendMoney: return run.thisTurn.turnSpendMoney;
    case RandomNumberUnder6: return run.random.Range(1, kDieFaces + 1);

    case DieNum: return side.battle.dieNum;
    case SummonNum: return side.battle.summonNum;
    case SummonBearAmount: return side.battle.summonBearAmount;
    case PeachBuffAttack: return side.peachBuff.attack;
    case PeachBuffLife: return side.peachBuff.life;
    case ImproveAmount: return side.improveAmount;
    case TotalSwallowNum: return side.totalSwallowNum;
    case TotalDressNum: return side.totalDressNum;
    case EmptyEquipSlotNum: return CountEmpty(side, SlotType::Equipment);
    case EmptyBagSlotNum: return CountEmpty(side, SlotType::PlayerBag);
    case AnimalLevelSum: return SumAnimalLevels(side);
    case SellEffectNum: return CountSellEffects(side);
    case BestArmorLife: return BestHelmetLife(side);
    case BestTeammateAttack: return StrongestOther(side, reading.fighter).attack;
    case BestTeammateLife: return LifeOf(StrongestOther(side, reading.fighter).fighter);
    case TeammateHighestAttack: return Highest(run.player, &Fighter::GetAttack);
    case TeammateHighestLife: return Highest(run.player, &Fighter::GetLife);

    case SwallowedItemLevel: return latest.swallowedItem ? latest.swallowedItem->level : 0;
    case SwallowedItemAttack: return latest.swallowedItemAttack;
    case SwallowedItemLife: return latest.swallowedItemLife;
    case SwallowedItemProperty:
      return latest.swallowedItemAttack >= 1 ? latest.swallowedItemAttack : latest.swallowedItemLife;
    case DieFighterAttack: return AttackOf(latest.lastDieFighter.get());
    case BuyItemAttack: return latest.buyAttack;
    case BuyItemLife: return latest.buyLife;
    case SellItemProperty: return latest.sellItemProperty;
    default: return std::nullopt;
  }
}

std::optional<int> ReadFighter(const CloudHandler& run, Variable variable, const Reading& reading) {
  using enum Variable;
  if (!reading.fighter) return std::nullopt;
  const Fighter& fighter = *reading.fighter;
  switch (variable) {
    case Attack: return fighter.attack();
    case Life: return fighter.life();
    case LifeMax:
      return Sum(fighter.GetCardLife(), fighter.fighterDetails->fixLife, fighter.equipSlots[1].GetItemLife());
    case RandomOtherTeammateAttack: return AttackOf(DrawOtherTeammate(run, fighter));
    case FrontEnemyAttack: return AttackOf(PointerAt(run.side(!fighter.site).LivingFighters(), 0));
    case FighterEatNum: return fighter.eatNumInTurn;
    case Luck: return fighter.hasBuff(BuffType::Luck);
    case Hurt: return reading.conditionPara;
    default: return std::nullopt;
  }
}

std::optional<int> ReadItem(const CloudHandler& run, Variable variable, const Reading& reading) {
  using enum Variable;
  if (!reading.item) return std::nullopt;
  const ItemDetails& item = *reading.item;
  switch (variable) {
    case BreakAttack: return item.breakAttack;
    case BreakLife: return item.breakLife;
    case SpendMoneyCount: return item.spendMoneyCount;
    case BabyAmount: return item.babyAmount;
    case SaveMoney: return item.saveMoney;
    case SlideDistance: return item.slideDistance;
    case TradeFee: return item.tradeFee;
    case FighterEatNum: return item.turnEatCount;
    case CharacterPropertyBuff: return ValueAt(item.CharacterPropertyBuff, 0);
    case AppointedValue: return ValueAt(item.appointedValues, 0);
    case AppointedValueOfType: return ValueAt(item.appointedValues, item.appointedIndex);
    case UnAppointedValueOfType: return ValueAt(item.appointedValues, item.appointedIndex == 0 ? 1 : 0);
    case LeftTurn: return TurnsLeft(item);
    case LeftRefresh: return LeftOf(item, ConditionType::RefreshCount, item.refreshCount).value_or(0);
    case LeftBuy: return LeftOf(item, ConditionType::BuyMultiple, item.buyCount).value_or(0);
    case LeftEatTimes:
      return std::max(LeftOf(item, ConditionType::TurnEatTimesLessThan, item.turnEatCount).value_or(0), 0);
    case GetAttack: return GetItemActNumber(run, item, ActType::GetAttack, reading.fighter, reading.site);
    case GetLife: return GetItemActNumber(run, item, ActType::GetLife, reading.fighter, reading.site);
    case RandomOtherItemID: return DrawOtherItemID(run, run.side(reading.site), item);
    default: return std::nullopt;
  }
}

constexpr Variable kOfTheItemsSlot[] = {Variable::SelfItemAttack, Variable::ItemAttack,     Variable::ItemLife,
                                        Variable::ItemProperty,   Variable::DownItemAttack, Variable::RightSlotsNum};

std::optional<int> ReadSlot(const CloudHandler& run, Variable variable, const Reading& reading) {
  using enum Variable;
  // Finding the slot means looking through every slot of both sides.
  if (!reading.item || !Contains(kOfTheItemsSlot, variable)) return std::nullopt;
  const Slot* slot = run.GetItemSlot(*reading.item);
  if (!slot) return std::nullopt;
  switch (variable) {
    case SelfItemAttack:
    case ItemAttack: return slot->GetItemAttack();
    case ItemLife: return slot->GetItemLife();
    case ItemProperty: return slot->GetDecodeNumber();
    case DownItemAttack: return AttackOf(GetSlot(run, slot, Direction::Down));
    case RightSlotsNum: return SlotsToTheRight(run.side(reading.site), *slot);
    default: return std::nullopt;
  }
}

int SlotCount(const Side& side) { return Count(side.bagSlots) + Fighter::kEquipSlots * Count(side.fighters); }

// One, and one more for every fighter or slot that the reading may look through.
int CostOf(const CloudHandler& run, Variable variable, const Reading& reading) {
  using enum Variable;
  const Side& side = run.side(reading.site);
  switch (variable) {
    case TeammateHighestAttack:
    case TeammateHighestLife: return 1 + Count(run.player.fighters);
    case BestTeammateAttack:
    case BestTeammateLife:
    case RandomOtherTeammateAttack:
    case FrontEnemyAttack: return 1 + Count(run.player.fighters) + Count(run.opponent.fighters);
    case EmptyEquipSlotNum:
    case EmptyBagSlotNum:
    case AnimalLevelSum:
    case SellEffectNum:
    case BestArmorLife:
    case RandomOtherItemID: return 1 + SlotCount(side);
    default: return Contains(kOfTheItemsSlot, variable) ? 1 + SlotCount(run.player) + SlotCount(run.opponent) : 1;
  }
}

}  // namespace

int GetVariable(const CloudHandler& run, Variable variable, const Reading& reading) {
  if (variable == Variable::None) return 1;
  if (!run.budget.Read(CostOf(run, variable, reading))) return 0;
  for (const auto read : {ReadRun, ReadFighter, ReadItem, ReadSlot}) {
    if (const std::optional<int> value = read(run, variable, reading)) return *value;
  }
  return IsOnlyAName(variable) ? 1 : 0;
}

bool HasEffect(Variable variable) {
  const bool neverCounted = variable == Variable::TurnUseMoney || variable == Variable::TotalActivateTimes;
  return IsMember(variable) && !IsOnlyAName(variable) && !neverCounted;
}

}  // namespace lantern
