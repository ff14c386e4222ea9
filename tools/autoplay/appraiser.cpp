/*
 * Puts a value in points on a card for the team as it stands in the run. Worth adds what the card
 * does in a single battle to what it leaves for the rest of the run, and each act is priced as its
 * yield times how often it happens, how many targets it finds and how many times it is performed.
 * Points of attack and life are the unit; Typical and Coin turn cards and money into it, growing
 * with the player's level. Everything is read from the run at the time of the call, so a worth is
 * out of date once the team, turn or level changes.
 */
#include "autoplay/appraiser.h"

#include <algorithm>

#include "model/settings.h"

namespace lantern::autoplay {
namespace {

// The weights in this file are a player's rules of thumb.
constexpr double kFocusLiking = 1.6;
constexpr double kAnimalShare = 0.8;  // points on an animal do less than points on an equipped fighter
constexpr double kIdleShare = 0.2;    // of a card that the team cannot use yet

template <class Visit>
void ForEachCard(const Side& side, Visit visit) {
  // Fighters' own details count as cards here, so their acts enter the counts below. Of a slot
  // only the front card is visited.
  for (const FighterPtr& fighter : side.fighters) visit(*fighter->fighterDetails);
  side.ForEachSlot([&](const Slot& slot) {
    if (!slot.empty()) visit(slot.front());
  });
}

// Acts under these conditions are paid for a single time; ActWorth multiplies the others by their
// rate and by the turns to come.
bool HappensOnce(ConditionType condition) {
  return condition == ConditionType::None || condition == ConditionType::Buy || condition == ConditionType::Sell ||
         condition == ConditionType::Swallowed || condition == ConditionType::TurnStartCount;
}

double Sum(const std::vector<int>& values) {
  double sum = 0;
  for (const int value : values) sum += value;
  return sum;
}

}  // namespace

// A Summon aimed at SelfItem brings out the card that holds it, so it serves no other animal and
// is not counted.
bool SummonsFromBag(const ActionUnit& act) {
  return act.actionType == ActType::SummonZombies || act.actionType == ActType::SummonAndDoubleProperty ||
         (act.actionType == ActType::Summon && act.actionObject != ActObject::SelfItem);
}

// True for an animal with no act that summons itself; it needs a summoning act on some other card.
bool WaitsForSummons(const ItemDetails& card) {
  return card.IsType(ItemType::Animal) && std::ranges::none_of(card.initialPlayResult, [](const ActionUnit& act) {
           return act.actionType == ActType::Summon && act.actionObject == ActObject::SelfItem;
         });
}

double Appraiser::Worth(const ItemDetails& card) const {
  double fighting = Numbers(card), lasting = Passives(card);
  for (const ActionUnit& act : card.initialPlayResult) {
    fighting += BattleYield(act, card) * Rate(act) * Reach(act.actionObject) * act.funcTimes.baseAmount;
    (act.actionObject == ActObject::SelfItem && card.IsType(ItemType::Animal) ? fighting : lasting) +=
        ActWorth(act, card);
  }
  if (card.IsType(ItemType::Animal)) {
    // A waiting animal needs a summoning act left over from the others. With one such act and no
    // other animal waiting, the spare count is 1 and the share 0.8; a second waiting animal brings
    // it to 0 and the share to 0.2.
    fighting *= WaitsForSummons(card) && SpareSummons(card) < 1 ? kIdleShare : kAnimalShare;
  }
  if (card.IsType(ItemType::Food)) lasting += 2 * run_.player.globalBuffs.eatGetExtraProperty;
  return (fighting + lasting) * (card.site == focus_ ? kFocusLiking : 1);
}

// The yardstick for gains without numbers of their own: 3 points at level 1, 7.5 at level 4.
double Appraiser::Typical() const { return 1.5 + 1.5 * run_.player.level; }

double Appraiser::Meal(const ItemDetails& food) const {
  double points = 2 * run_.player.globalBuffs.eatGetExtraProperty;
  for (const ActionUnit& act : food.initialPlayResult) {
    // Only unconditional acts count as the effect of eating. Their worth can lead through Produce
    // back to this method when a food hands out another food, so the chain must end in one that
    // does not.
    if (act.conditionType == ConditionType::None) points += ActWorth(act, food);
  }
  return points;
}

double Appraiser::Numbers(const ItemDetails& card) const { return Estimate(card.attack) + Estimate(card.life); }

double Appraiser::Passives(const ItemDetails& card) const {
  // Effects that come back every turn are multiplied by Horizon(), the rest count once. A trade
  // fee is a cost, at three coins per unit a turn, and a property ratio of 1 adds nothing.
  const double repeats = card.extraTurnEndBuff * 6 + card.closeItemTurnEndBuff * 3;
  return 3 * (Sum(card.CharacterPropertyBuff) + Sum(card.equipPropertyBuff)) + 2 * Sum(card.animalPropertyBuff) +
         (repeats + 2 * card.eatGetExtraProperty - 3 * Coin() * card.tradeFee) * Horizon() +
         12 * card.getItemsSellPriceProperty + 4 * card.getUpEquipProperty +
         Typical() * card.columnWeaponAttackCoverSecondEnemy + 2 * Horizon() * (card.getPropertyRatio - 1);
}

double Appraiser::ActWorth(const ActionUnit& act, const ItemDetails& card) const {
  // An act that adds 2 attack to all of 3 teammates, performed once, gives 6. If it comes every
  // second turn and Horizon() is 4, that makes 6 * 0.5 * 4 = 12.
  const double once = LastingYield(act, card) * Reach(act.actionObject) * act.funcTimes.baseAmount;
  return HappensOnce(act.conditionType) ? once : once * Rate(act) * Horizon();
}

// What one performance adds for the rest of the run.
double Appraiser::LastingYield(const ActionUnit& act, const ItemDetails& card) const {
  using enum ActType;
  const double amount = Estimate(act.funcAmount);
  switch (act.actionType) {
    case AddItemAttack:
    case AddItemLife:
    case GetAttack:
    case GetLife:
    case GetAttackOrLife: return amount;
    case AddFighterProperty: return 2 * amount;
    // The size of an improvement is set by the player's state, not by the act's amount.
    case Improve: return run_.player.improveAmount;
    case AddImprove:
    // These raise later gains, so even a single performance is multiplied by the turns left.
    case AddPeachBuff: return amount * Horizon() * 2;
    case AddCharacterPropertyBuff:
    case BlessDied: return amount * 7;
    case AddMoney:
    case AddMoneyNextTurn:
    case AddExp: return amount * Coin();
    case FreeRefresh: return Coin() / 2;
    case Fruit: return Produce(card.fruitID);
    // The base amount is an item ID here, not a quantity, so it must not go through Estimate.
    case GetItem: return Produce(act.funcAmount.baseAmount);
    case FeedOrangeTea: return Produce(Settings::OrangeTeaID);
    case EggBreak: return (card.breakAttack + card.breakLife) * kAnimalShare;
    case GetFish:
    case GetFruit:
    case GetFlowerOrBadEgg:
    case BeWine:
    case Boil: return act.actionObject == ActObject::Self ? -Typical() : 2;
    case Free:
    case GetRandomMedicine:
    case GetItemRawCopy:
    case DuplicateFood:
    case AddEatResultTimes:
    case SelectItem:
    case AddFreeItemOfSellItemAppointedLevelInMarket: return Typical() * 0.8;
    case ShareMedicine: return Typical() * 1.5;
    // Below zero when no held card dresses and the focus is elsewhere, so the act then lowers the
    // card's worth.
    case Dress: return CountHeld(Dress) > 0 || focus_ == Site::Opera ? 0.5 : -1;
    case AddDressTimes: return 4;
    // Acts that matter only within a battle land here and are priced by BattleYield, whose default
    // does the same for lasting ones. An act type handled in both would be counted twice in Worth.
    default: return 0;
  }
}

// What one performance adds to a single battle.
double Appraiser::BattleYield(const ActionUnit& act, const ItemDetails& card) const {
  using enum ActType;
  // `fighter` is a rough strength for one fighter, growing with the turn: 10 points on turn 4.
  const double amount = Estimate(act.funcAmount), fighter = 2.5 * run_.counters.turn;
  // Below zero, more animals wait than there are acts to bring them out, so another summoning act
  // is worth four times as much. This comes before the switch because a Summon's price depends on
  // its target as well as its type.
  if (SummonsFromBag(act)) return Typical() * (SpareSummons(card) < 0 ? 1.2 : 0.3);
  switch (act.actionType) {
    case AddFixAttack:
    // Without a condition the amount is spread over the horizon and halved: 6 points with a
    // horizon of 3 give 1. Horizon() is still 1 when the win goal is reached, so the division
    // holds there.
    case AddFixLife: return act.conditionType == ConditionType::None ? amount / Horizon() / 2 : amount;
    case Harm: return amount;
    case AddFixFighterProperty: return 2 * amount;
    case SummonChick: return 2;
    case SummonAnimal: {
      const ItemDetails* animal = run_.GetItemDetails(act.funcAmount.baseAmount);
      return animal ? Numbers(*animal) * kAnimalShare : 0;
    }
    case AddAttackRatio:
    // The amount is a share of kFullRatio: half of it on turn 4 is worth 5 points.
    case ReduceAttackRatio: return fighter * amount / Fighter::kFullRatio;
    case FirstAttackImmune:
    case DoubleAttackOrLife:
    case RebornWithOneLife:
    // An animal gains from its own attack and life, other cards from those of the fighter.
    case RebornWithHalfLife: return card.IsType(ItemType::Animal) ? Numbers(card) / 2 : fighter / 2;
    case AddPrepareTimes:
    case CopyProperty: return Typical() / 2;
    case Poisonous:
    case HalfEnemyAttack: return fighter * 0.7;
    default: return 0;
  }
}

// What a card that another card hands out is good for.
double Appraiser::Produce(int itemID) const {
  const ItemDetails* card = run_.GetItemDetails(itemID);
  if (!card) return 0;
  if (card->IsType(ItemType::Food)) return Meal(*card);
  // The acts of a card that is not food are left out, so this branch never calls back into
  // ActWorth.
  return card->sellPrice * Coin() + Numbers(*card) + 2 * card->hasSellEffect * run_.player.improveAmount;
}

double Appraiser::Estimate(const FuncNumber& formula) const {
  // Stands for each variable that the switch does not name. A base of 1 and a factor of 2 on Turn
  // give 11 on turn 5.
  double value = 2;
  switch (formula.x) {
    case Variable::Turn: value = run_.counters.turn; break;
    case Variable::TurnSpendMoney: value = run_.counters.moneyNextTurn; break;
    case Variable::PeachBuffAttack: value = run_.player.peachBuff.attack; break;
    case Variable::PeachBuffLife: value = run_.player.peachBuff.life; break;
    case Variable::TotalDressNum: value = run_.player.totalDressNum; break;
    case Variable::ItemAttack: value = 4; break;
    case Variable::PlayerMoney: value = 1; break;
    default: break;
  }
  return formula.baseAmount + formula.factor * value;
}

// How often the condition is met in a turn or its battle.
double Appraiser::Rate(const ActionUnit& act) const {
  using enum ConditionType;
  // The lower bound of 1 keeps a parameter of zero from dividing by zero, and the double keeps
  // fractions: every third turn is a rate of 1/3.
  const double every = std::max(act.conditionPara, 1);
  switch (act.conditionType) {
    case TurnStartMultiple:
    case TurnEndMultiple: return 1 / every;
    case RefreshCount: return 2 / every;
    case SpendMoneyMultiple: return run_.counters.moneyNextTurn / every;
    case ImproveMultiple: return 2 * CountHeld(ActType::Improve) / every;
    case Improved: return CountHeld(ActType::Improve) / 3;
    case Dress:
    case BeforeDress:
    // The idle share leaves such a card some worth before the team holds anything that dresses.
    case DressHappen: return kIdleShare + CountHeld(ActType::Dress) * 0.7;
    case SwallowHappen: return CountHeld(ActType::Swallow);
    case Summon:
    case TeammateDie:
    case BeforeAttack:
    case OtherTeammateAttack: return 2;
    case Kill:
    case Swallow:
    case BattleWin:
    case TurnEndMoneyOver:
    case TurnStartAndLiveLastBattle: return 0.6;
    default: return 1;
  }
}

// How many fighters or cards the target kind usually finds.
double Appraiser::Reach(ActObject target) const {
  using enum ActObject;
  switch (target) {
    // With no fighters this is 0, and acts on all teammates are then worth nothing.
    case AllTeammates: return static_cast<double>(run_.player.fighters.size());
    case AllEquips: return 5;
    case AllEnemies: return 3;
    case OtherTeammates:
    case FighterItems:
    case Random2Equip: return 2;
    default: return 1;
  }
}

// A gain made every turn is there, on average, for half of the battles still to come.
double Appraiser::Horizon() const { return (Settings::winGoal - run_.counters.winProgress + 2) / 2.0; }

double Appraiser::Coin() const { return Typical() / 3; }

double Appraiser::CountHeld(ActType type) const {
  double count = 0;
  ForEachCard(run_.player, [&](const ItemDetails& card) {
    // Counts acts, not cards: a card with two acts of the type adds 2.
    count += static_cast<double>(std::ranges::count(card.initialPlayResult, type, &ActionUnit::actionType));
  });
  return count;
}

// The team's summoning acts less the animals that wait for one, leaving `card` out of both.
double Appraiser::SpareSummons(const ItemDetails& card) const {
  double spare = 0;
  ForEachCard(run_.player, [&](const ItemDetails& held) {
    // The card is known by its address, so a second copy of it still counts. A card that the team
    // does not hold matches nothing, and the whole team is counted.
    if (&held == &card) return;
    // One card can count on both sides: a waiting animal that summons others adds its acts and
    // takes 1 away.
    spare += static_cast<double>(std::ranges::count_if(held.initialPlayResult, SummonsFromBag)) - WaitsForSummons(held);
  });
  return spare;
}

}  // namespace lantern::autoplay
