/*
 * Changes the numbers on a card, either its own attack and life or the amounts in its program's
 * acts. EditItemFunction turns an act type into one of these edits, using SetBase for the card's
 * values and EditItemActNumber for an act. Each edit reports whether it found something to change.
 */
#include "rules/card_program.h"

#include "rules/arithmetic.h"
#include "rules/formulas.h"

namespace lantern {
namespace {

// Animals have both values; otherwise only a weapon has attack and only a helmet life.
bool SetBase(const ItemDetails& card, ItemType equipment, FuncNumber& formula, int base) {
  if (!card.IsType(equipment) && !card.IsType(ItemType::Animal)) return false;
  formula.baseAmount = CapProperty(base);
  return true;
}

}  // namespace

int GetItemConditionPara(const ItemDetails& card, ConditionType condition) {
  const ActionUnit* act = FindAct(card, &ActionUnit::conditionType, condition);
  return act ? act->conditionPara : 0;
}

bool EditItemActNumber(ItemDetails& card, ActType type, int amount, Operator operation) {
  ActionUnit* act = FindAct(card, &ActionUnit::actionType, type);
  if (!act) return false;
  int& base = act->funcAmount.baseAmount;
  switch (operation) {
    // Setting also replaces `maxAmount`. The other operations move the base alone and leave the
    // maximum as it was.
    case Operator::None: base = act->funcAmount.maxAmount = amount; break;
    case Operator::Add: Raise(base, amount); break;
    case Operator::Subtract: Lower(base, amount); break;
    case Operator::Multiply: base = Product(base, amount); break;
    // Dividing by 0 gives 0. The division is done in 64 bits because the lowest int divided by -1
    // does not fit an int, and it then saturates. Fractions are dropped: 7 / 2 gives 3.
    case Operator::Divide: base = amount == 0 ? 0 : Saturate(std::int64_t{base} / amount); break;
  }
  return true;
}

bool EditItemFunction(ItemDetails& card, ActType type, int amount) {
  using enum ActType;
  // Applies to setting and multiplying as well, so no value can be set to 0 or multiplied by 0
  // through this function.
  if (amount == 0) return false;
  switch (type) {
    // With a base of 3 and an amount of 2, adding gives 5, while ItemAttack below sets 2. SetBase
    // passes either through CapProperty.
    case AddItemAttack: return SetBase(card, ItemType::Weapon, card.attack, Sum(card.attack.baseAmount, amount));
    case AddItemLife: return SetBase(card, ItemType::Helmet, card.life, Sum(card.life.baseAmount, amount));
    case ItemAttack: return SetBase(card, ItemType::Weapon, card.attack, amount);
    case ItemLife: return SetBase(card, ItemType::Helmet, card.life, amount);
    // Changes the first GetAttack act in the program, not the card's own attack.
    case MultiplyGetAttack: return EditItemActNumber(card, GetAttack, amount, Operator::Multiply);
    case MultiplyGetLife: return EditItemActNumber(card, GetLife, amount, Operator::Multiply);
    default: return false;
  }
}

// Works on its own copy, so the food's program stays as it was. Type and object are translated
// independently: GetAttack on Self becomes AddItemAttack on SelfItem, and anything else passes
// through unchanged.
ActionUnit TranslateAnimalFoodFunc(ActionUnit act) {
  if (act.actionType == ActType::GetAttack) act.actionType = ActType::AddItemAttack;
  if (act.actionType == ActType::GetLife) act.actionType = ActType::AddItemLife;
  if (act.actionObject == ActObject::Self) act.actionObject = ActObject::SelfItem;
  return act;
}

}  // namespace lantern
