#pragma once

// Turns formulas into numbers. A formula that reads itself, directly or through other cards, reads 0 there.

#include "model/item_details.h"
#include "model/settings.h"

namespace lantern {

class CloudHandler;
class Fighter;

constexpr int CapProperty(int value) { return value < Settings::propertyMax ? value : Settings::propertyMax; }

// A formula that follows no variable.
constexpr FuncNumber Flat(int base) { return {.baseAmount = base}; }

// An act that the rules make themselves, ready to be performed once.
constexpr ActionUnit BuiltAct(ActType type, ActObject object, int amount,
                              ConditionType condition = ConditionType::None) {
  return {type, object, Flat(amount), Flat(1), condition, 0, amount, 1, 1};
}

// A copy of the act with its bounds worked out, and its `amount` and `times` drawn between them.
ActionUnit DecodeAct(const CloudHandler& run, const ActionUnit& act, const Fighter* fighter, const ItemDetails* item,
                     bool site);

// The card's formula, plus its ratio times `extraProperty` and its side's buffs, rounded up and capped.
int GetDecodeAttack(const CloudHandler& run, const ItemDetails& item, const Fighter* fighter, bool site,
                    SlotType slotType, int extraProperty);
int GetDecodeLife(const CloudHandler& run, const ItemDetails& item, const Fighter* fighter, bool site,
                  SlotType slotType, int extraProperty);

// An extra-property formula, whose product is cut toward zero instead of rounded up.
int DecodeSimpleFuncNum(const CloudHandler& run, const FuncNumber& formula, bool site);

// The most that the card's first act of that type can amount to; 0 without one.
int GetItemActNumber(const CloudHandler& run, const ItemDetails& item, ActType type, const Fighter* fighter, bool site);

}  // namespace lantern
