/*
 * Works out formulas, in which a factor times a variable is added to a base or to a pair of
 * bounds. The public functions gather the fighter, the card and the side into a Reading, which is
 * handed down to GetVariable. A variable can lead back into further formulas, so nested calls
 * share the stack and the counter in run.openFormulas, which change even though the run is const.
 * DecodeAct settles both bounds before it draws between them, while attack and life first add the
 * side's bonus and then go through the same arithmetic.
 */
#include "rules/formulas.h"

#include <optional>

#include "rules/arithmetic.h"
#include "rules/card_program.h"
#include "rules/cloud_handler.h"
#include "rules/global_buffs.h"
#include "rules/variables.h"

namespace lantern {
namespace {

// The factor times the variable; nothing for a formula that is already being read, which is 0 there. Past the bound
// on readings the variable reads 0, as it does past the command's budget, and the formula gives its base.
std::optional<float> VariablePart(const CloudHandler& run, const FuncNumber& formula, const Reading& reading) {
  OpenFormulas& open = run.openFormulas;
  // An empty stack means that this is the outermost formula, so the bound on readings covers it
  // together with everything nested in it.
  if (open.stack.empty()) open.readings = 0;
  // Compares addresses, so a copy of a formula counts as a different one. Without this test, a
  // formula that reads itself would recurse until the bound stops it.
  if (Contains(open.stack, &formula)) return std::nullopt;
  if (++open.readings > OpenFormulas::kMaxReadings) return 0.0f;
  // Pushed after the early returns, and popped as soon as the variable is read, so the stack is
  // balanced on every path.
  open.stack.push_back(&formula);
  const int value = GetVariable(run, formula.x, reading);
  open.stack.pop_back();
  return formula.factor * static_cast<float>(value);
}

// The bound joins before multiplying and rounding. A factor of 0.5, a variable of 3 and a bound of
// 2 make 3.5, which gives 4 with multiplier 1 and 7 with multiplier 2.
int DecodeActNum(const CloudHandler& run, const FuncNumber& formula, int bound, int multiplier,
                 const Reading& reading) {
  // A formula without a factor stays in whole numbers and does not count as a reading.
  if (formula.factor == 0) return Product(bound, multiplier);
  const std::optional<float> part = VariablePart(run, formula, reading);
  // A formula met again while open gives 0 without its bound, unlike one past the limit on
  // readings, which still gives the bound.
  return part ? DataAnalysis::GetInt((*part + static_cast<float>(bound)) * static_cast<float>(multiplier), true) : 0;
}

// Each bound reads the variable anew, so a random one is drawn twice.
FuncNumber DecodeBounds(const CloudHandler& run, const FuncNumber& formula, int multiplier, const Reading& reading) {
  return {DecodeActNum(run, formula, formula.baseAmount, multiplier, reading),
          DecodeActNum(run, formula, formula.maxAmount, multiplier, reading), formula.factor, formula.x};
}

FuncNumber DecodeAmountBounds(const CloudHandler& run, const ActionUnit& act, const Reading& reading) {
  // The card's multiplier applies to Attack acts alone. The card may be null here, and a
  // multiplier of 0 or less counts as 1.
  const bool multiplied = act.actionType == ActType::Attack && reading.item && reading.item->multipleAttack > 0;
  return DecodeBounds(run, act.funcAmount, multiplied ? reading.item->multipleAttack : 1, reading);
}

int DrawBetween(Random& random, const FuncNumber& bounds) {
  // Bounds of 2 and 0 give 2 without drawing a random number. Bounds of 2 and 4 can give 2, 3 or
  // 4, since the 1 added below brings the maximum into the range.
  if (bounds.baseAmount >= bounds.maxAmount) return bounds.baseAmount;
  return random.Range(bounds.baseAmount, Sum(bounds.maxAmount, 1));
}

// Needs a card in the reading, as its ratio is used unchecked. A base of 3, an extra of 2 and a
// ratio of 2 make 7 before the variable part is added.
int DecodeProperty(const CloudHandler& run, const FuncNumber& formula, int extra, const Reading& reading) {
  const int fixedPart = Sum(formula.baseAmount, Product(extra, reading.item->getPropertyRatio));
  return CapProperty(DecodeActNum(run, formula, fixedPart, 1, reading));
}

}  // namespace

ActionUnit DecodeAct(const CloudHandler& run, const ActionUnit& act, const Fighter* fighter, const ItemDetails* item,
                     bool site) {
  const Reading reading{fighter, item, site, act.conditionPara};
  ActionUnit decoded = act;
  decoded.funcAmount = DecodeAmountBounds(run, act, reading);
  decoded.funcTimes = DecodeBounds(run, act.funcTimes, 1, reading);
  // The amount is drawn before the times. Both use the run's one generator, so swapping them would
  // change which number each receives.
  decoded.amount = DrawBetween(run.random, decoded.funcAmount);
  decoded.times = DrawBetween(run.random, decoded.funcTimes);
  return decoded;
}

int GetDecodeAttack(const CloudHandler& run, const ItemDetails& item, const Fighter* fighter, bool site,
                    SlotType slotType, int extraProperty) {
  const Bonus buff = GetGlobalPropertyBuff(run, site, item.itemID, slotType == SlotType::Market);
  return DecodeProperty(run, item.attack, Sum(extraProperty, buff.attack), {fighter, &item, site});
}

int GetDecodeLife(const CloudHandler& run, const ItemDetails& item, const Fighter* fighter, bool site,
                  SlotType slotType, int extraProperty) {
  const Bonus buff = GetGlobalPropertyBuff(run, site, item.itemID, slotType == SlotType::Market);
  return DecodeProperty(run, item.life, Sum(extraProperty, buff.life), {fighter, &item, site});
}

int DecodeSimpleFuncNum(const CloudHandler& run, const FuncNumber& formula, bool site) {
  if (formula.factor == 0) return formula.baseAmount;
  const std::optional<float> part = VariablePart(run, formula, {.site = site});
  // Rounds up for a negative product and down for a positive one: 1.5 on a base of 4 gives 5, and
  // -1.5 gives 3.
  return part ? Sum(DataAnalysis::GetInt(*part, *part < 0), formula.baseAmount) : 0;
}

int GetItemActNumber(const CloudHandler& run, const ItemDetails& item, ActType type, const Fighter* fighter,
                     bool site) {
  const ActionUnit* act = FindAct(item, &ActionUnit::actionType, type);
  if (!act) return 0;
  const FuncNumber bounds = DecodeAmountBounds(run, *act, {fighter, &item, site, act->conditionPara});
  // The larger of the two, because a formula's maximum may lie below its base. Nothing is drawn
  // between the bounds here.
  return std::max(bounds.baseAmount, bounds.maxAmount);
}

}  // namespace lantern
