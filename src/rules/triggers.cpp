/*
 * Finds the cards that answer a condition and performs their acts. Side-wide calls first check
 * that anyone listens, then go through a snapshot, because acts can move or remove cards and
 * fighters. An item's acts are all decoded into a waiting list before the first is performed,
 * while a fighter's own card decodes and performs them one by one. Counters and `acted` marks on
 * the cards limit how often they answer, and the run's budget bounds the work when conditions set
 * off further conditions.
 */
#include "rules/triggers.h"

#include <utility>

#include "rules/acts.h"
#include "rules/arithmetic.h"
#include "rules/card_program.h"
#include "rules/cloud_handler.h"
#include "rules/conditions.h"
#include "rules/formulas.h"

namespace lantern {
namespace {

bool IsDue(const ActionUnit& act, ConditionType condition) {
  return act.conditionType == condition && !(act.actOnce && act.acted);
}

// In battle only fighters show that they fire; outside it, the slot comes first.
void AddConditionActivateAnim(CloudHandler& run, const Fighter* fighter, const Slot* slot, ConditionType condition) {
  const AnimType kind = ActivationOf(condition);
  if (kind == AnimType::None) return;
  if (slot && !run.inBattle) {
    run.AddAnim(SimpleAnimPiece{.animType = kind, .s = slot});
  } else if (fighter) {
    run.AddAnim(SimpleAnimPiece{.animType = kind, .f = fighter});
  }
}

// A card can be made to fire only on every n-th condition that it has acts for.
bool CountActivation(ItemDetails& item) {
  // With 3 required, the first two conditions only raise the count to 1 and 2; the third fires and
  // sets it back to 0. Below 2 nothing is counted.
  if (item.conditionActivateTimes < 2) return true;
  if (Raise(item.conditionActivateCount, 1) < item.conditionActivateTimes) return false;
  item.conditionActivateCount = 0;
  return true;
}

// Most triggers find no listener. Knowing that first spares the snapshots and the life formula.

bool Listens(const Slot& slot, ConditionType condition) {
  return std::ranges::any_of(slot.items(),
                             [&](const ItemPtr& item) { return IfItemContainActOfCondition(*item, condition); });
}

bool Listens(const Fighter& fighter, ConditionType condition) {
  return IfItemContainActOfCondition(*fighter.fighterDetails, condition) ||
         std::ranges::any_of(fighter.equipSlots, [&](const Slot& slot) { return Listens(slot, condition); });
}

template <typename List>
bool AnyListens(const List& holders, std::initializer_list<Trigger> triggers) {
  // Only the condition is compared, not its parameter or gate, so a hit here may still end without
  // an act.
  for (const auto& holder : holders) {
    for (const Trigger& trigger : triggers) {
      if (Listens(*holder, trigger.condition)) return true;
    }
  }
  return false;
}

void ReleaseOnBag(CloudHandler& run, const Side& side, std::initializer_list<Trigger> triggers) {
  std::vector<ItemPtr> snapshot;
  for (const auto& slot : side.bagSlots) std::ranges::copy(slot->items(), std::back_inserter(snapshot));
  for (const ItemPtr& item : snapshot) {
    // Looked up afresh, since an earlier card's act may have moved this one. A card that no longer
    // has a slot is skipped.
    Slot* slot = run.GetItemSlot(*item);
    if (!slot) continue;
    for (const Trigger& trigger : triggers) ReleaseSkill(run, *slot, item, nullptr, trigger);
  }
}

void ReleaseOnFighters(CloudHandler& run, const Side& side, std::initializer_list<Trigger> triggers) {
  // Copying the pointers keeps each fighter alive through the loop, even if an act takes it off
  // the side. Membership is checked again before every trigger.
  const std::vector<FighterPtr> snapshot = side.fighters;
  for (const FighterPtr& fighter : snapshot) {
    for (const Trigger& trigger : triggers) {
      const bool justBought =
          trigger.condition == ConditionType::BuyAnimalOrCharacter && fighter->fighterDetails == run.latest.lastBuyItem;
      if (!justBought && side.IndexOf(fighter.get()) >= 0) ReleaseSkill(run, *fighter, trigger);
    }
  }
}

bool MayAnswer(Fighter& fighter, ConditionType condition) {
  using enum ConditionType;
  // The first death is answered whatever the life and is marked at once. A later one is answered
  // only by a fighter with life left.
  if (condition == Die) return !std::exchange(fighter.dieConditionCaused, true) || fighter.GetLife() > 0;
  // Prepare passes even without a listener, because the summon buff is granted on that path.
  if (condition != Prepare && !Listens(fighter, condition)) return false;
  return condition == AfterAttack || condition == BeforeDie || fighter.GetLife() > 0;
}

void GrantSummonBuff(CloudHandler& run, Fighter& fighter) {
  BattleCounters& battle = run.side(fighter.site).battle;
  // The temporary part is used up by the first to claim it. With a buff of 2 and a temporary 3,
  // the first grant is 5 and the next is 2.
  const int bonus = Sum(battle.summonBuff, std::exchange(battle.tempSummonBuff, 0));
  if (bonus <= 0) return;
  for (const ActType type : {ActType::AddFixAttack, ActType::AddFixLife}) {
    Act(run,
        {&fighter, nullptr, nullptr, BuiltAct(type, ActObject::Self, bonus, ConditionType::Prepare), fighter.site});
  }
}

// `shown` tells whether the fighter's activation has been recorded yet.
void PerformOwnActs(CloudHandler& run, Fighter& fighter, Trigger trigger, bool& shown) {
  const ItemPtr card = fighter.fighterDetails;  // an act may dress the fighter in another
  // The budget is asked before every act, so a long program stops midway once it is exhausted.
  for (int i = 0; i < ProgramSize(*card) && !run.budget.exhausted(); ++i) {
    ActionUnit& act = ActAt(*card, i);
    // Each act of a fighter's card passes its own gate, so one that fails does not hold back the
    // rest.
    if (!IsDue(act, trigger.condition) || !PassFighterGate(run, fighter, act.conditionPara, trigger)) continue;
    const ActionUnit decoded = DecodeAct(run, act, &fighter, nullptr, fighter.site);
    // Marked before it is performed: if the act brings about the same condition again, one that
    // acts only once is not repeated.
    act.acted = true;
    if (!std::exchange(shown, true)) AddConditionActivateAnim(run, &fighter, nullptr, trigger.condition);
    Act(run, {&fighter, nullptr, nullptr, decoded, fighter.site});
  }
}

}  // namespace

void SlotsReleaseSkill(CloudHandler& run, bool site, std::initializer_list<Trigger> triggers) {
  const Side& side = run.side(site);
  if (AnyListens(side.bagSlots, triggers)) ReleaseOnBag(run, side, triggers);
  // Checked only after the bag has answered, so a listener that the bag's acts brought in is
  // noticed.
  if (AnyListens(side.fighters, triggers)) ReleaseOnFighters(run, side, triggers);
}

void FightersReleaseSkill(CloudHandler& run, bool site, ConditionType condition) {
  const Side& side = run.side(site);
  // An earlier fighter's act may kill one further on, or take it off the side (boiled, sold): it has no turn then.
  for (Fighter* fighter : side.LivingFighters()) {
    if (fighter->alive && side.IndexOf(fighter) >= 0) ReleaseSkill(run, *fighter, condition);
  }
}

void ReleaseSkill(CloudHandler& run, Fighter& fighter, Trigger trigger, Equipment equipment) {
  if (!MayAnswer(fighter, trigger.condition)) return;
  bool shown = false;
  if (equipment == Equipment::Included) {
    // `|=` does not short-circuit, so every slot gets its turn. If any piece fired, `shown` is
    // already true and the fighter's own card records no second activation.
    for (Slot& slot : fighter.equipSlots) shown |= ReleaseSkill(run, slot, slot.GetSlotItem(), &fighter, trigger);
  }
  // Only the summon buff and the fighter's own acts are repeated; the equipment above has answered
  // once.
  run.budget.Repeat(FighterRepetitions(run, fighter, trigger.condition), [&] {
    if (trigger.condition == ConditionType::Prepare) GrantSummonBuff(run, fighter);
    PerformOwnActs(run, fighter, trigger, shown);
  });
}

bool ReleaseSkill(CloudHandler& run, Slot& slot, ItemPtr item, Fighter* fighter, Trigger trigger) {
  // A maximum of 0 means no limit. With a maximum of 2, the third answer is refused; an answer
  // counts once, however many acts it has.
  if (!item || (item->resultTimesMax > 0 && item->turnResultTimes >= item->resultTimesMax)) return false;
  // A card does not answer its own purchase.
  if (trigger.condition == ConditionType::BuyItem && item == run.latest.lastBuyItem) return false;
  WaitingActs pieces;
  GetItemConditionAct(run, slot, item, fighter, trigger, pieces);
  if (pieces.empty()) return false;
  // Counted before the acts run, so conditions they set off already see the new count.
  Raise(item->turnResultTimes, 1);
  AddConditionActivateAnim(run, fighter, &slot, trigger.condition);
  ActAll(run, pieces);
  return true;
}

void GetItemConditionAct(CloudHandler& run, Slot& slot, const ItemPtr& item, Fighter* fighter, Trigger trigger,
                         WaitingActs& waiting) {
  if (!item || run.budget.exhausted()) return;
  // The order matters: the activation count moves only for a card that has an act for this
  // condition. It moves before the gate is asked, so a closed gate does not give the count back.
  if (!IfItemContainActOfCondition(*item, trigger.condition) || !CountActivation(*item)) return;
  Fighter* actor = slot.owner ? slot.owner : fighter;
  // Reading act 0 is valid because the check above found at least one act. A card that starts by
  // destroying itself gets no extra repetitions.
  const bool repeatable = ActAt(*item, 0).actionType != ActType::Destroy;
  bool gatePassed = false;
  for (int i = 0; i < ProgramSize(*item); ++i) {
    ActionUnit& act = ActAt(*item, i);
    if (!IsDue(act, trigger.condition)) continue;
    // Only the first due act asks the gate, and a refusal ends the card's whole answer. A gate
    // result of 2 is the starting count for that act alone; later ones start from 1.
    int count = gatePassed ? 1 : PassItemGate(run, slot, *item, act.conditionPara, trigger);
    if (count < 1) return;
    gatePassed = true;
    if (repeatable) count = ItemRepetitions(run, slot, trigger.condition, count);
    // One act more than the budget allows is enough to exhaust it.
    for (; count > 0 && Count(waiting) <= WorkBudget::kMaxPerformances; --count) {
      // Decoded now, so every waiting act reflects the state before any of them is performed.
      waiting.push_back({actor, &slot, item, DecodeAct(run, act, actor, item.get(), slot.site), slot.site});
      act.acted = true;
    }
  }
}

}  // namespace lantern
