/*
 * Runs a meal, either for fighters or for a card lying in a slot. Both ways serve the food into a
 * food slot, decode its acts without a condition one by one, perform them, and fire `EatHappen` on
 * the side's slots. `EatFood` settles who eats each food and returns it to the pool afterwards,
 * while `Eat` wraps the acts of one eater in that fighter's own triggers.
 */
#include "rules/eating.h"

#include "rules/acts.h"
#include "rules/arithmetic.h"
#include "rules/card_program.h"
#include "rules/cloud_handler.h"
#include "rules/formulas.h"
#include "rules/pools.h"
#include "rules/triggers.h"

namespace lantern {
namespace {

void Eat(CloudHandler& run, Fighter& eater, const ItemPtr& food, Serving serving) {
  using enum ConditionType;
  const auto perform = [&](const ActionUnit& act) { Act(run, {&eater, &eater.foodSlot, food, act, eater.site}); };

  run.AddAnim(serving == Serving::Fed ? SimpleAnimPiece{AnimType::Feed, food->itemID, &eater}
                                      : SimpleAnimPiece{AnimType::Eat, 0, &eater});
  // Cleared before the triggers below, so that rounds they grant survive into the loop.
  eater.extraEatResultTimes = 0;
  // Raised before the triggers, so the first meal is the one that finds 1.
  Raise(eater.eatNumInTurn, 1);
  ReleaseSkill(run, eater, TurnEatTimesLessThan);
  ReleaseSkill(run, eater, BeforeEat);
  if (eater.eatNumInTurn == 1) ReleaseSkill(run, eater, FirstEatFood);

  eater.foodSlot.Serve(food);
  // The food's own acts may add rounds.
  for (int round = 0; round <= eater.extraEatResultTimes && run.budget.Allows(round); ++round) {
    // Each act is decoded just before it is performed, in every round, so its numbers reflect what
    // earlier acts changed. With `extraEatResultTimes` at 2 there are three rounds, and
    // `EatHappen` fires in each.
    ForEachPlainAct(*food, [&](const ActionUnit& act) { perform(DecodeAct(run, act, &eater, nullptr, eater.site)); });
    SlotsReleaseSkill(run, eater.site, EatHappen);
  }
  ReleaseSkill(run, eater, ConditionType::EatFood);
  ReleaseSkill(run, eater, EatMedicineMultiple);

  // Granted once per meal, however many rounds ran: a bonus of 3 performs one attack act and one
  // life act of 3.
  if (const int bonus = run.side(eater.site).globalBuffs.eatGetExtraProperty; bonus > 0) {
    perform(BuiltAct(ActType::GetAttack, ActObject::Self, bonus));
    perform(BuiltAct(ActType::GetLife, ActObject::Self, bonus));
  }
}

}  // namespace

void EatFood(CloudHandler& run, Fighter& fighter, const std::vector<ItemPtr>& foods, Serving serving) {
  run.latest.shareMedicine = false;
  // Owning pointers in a list of its own: triggers may remove fighters from the team while the
  // loop runs.
  std::vector<FighterPtr> eaters{fighter.shared_from_this()};
  for (const ItemPtr& food : foods) {
    run.latest.lastFood = food;
    if (run.thisTurn.turnEatFoodNum == 0) SlotsReleaseSkill(run, kPlayer, ConditionType::BeforeEatFirstMedicine);
    // The flag is cleared only at the start, so once a trigger sets it, later foods of this call
    // are shared as well, by the team as it then stands.
    if (run.latest.shareMedicine) eaters = run.player.fighters;
    for (const FighterPtr& eater : eaters) Eat(run, *eater, food, serving);
    // Counted per food, not per eater, and only after everyone has eaten.
    Raise(run.thisTurn.turnEatFoodNum, 1);
    ReturnItemToPool(run, *food);
  }
}

// There is no fighter here, so the acts get a null one and the card itself. The food has a single
// round, and `EatHappen` fires once after all its acts.
void EatInSlot(CloudHandler& run, Slot& slot, const ItemPtr& eater, const ItemPtr& food) {
  Raise(eater->turnEatCount, 1);
  Slot& foodSlot = slot.tempSlot();
  foodSlot.Serve(food);
  ForEachPlainAct(*food, [&](const ActionUnit& act) {
    const ActionUnit decoded = DecodeAct(run, TranslateAnimalFoodFunc(act), nullptr, eater.get(), slot.site);
    Act(run, {nullptr, &foodSlot, eater, decoded, slot.site});
  });
  SlotsReleaseSkill(run, slot.site, ConditionType::EatHappen);
}

}  // namespace lantern
