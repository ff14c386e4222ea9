#pragma once

// Reading and editing a card's program in place: its initial acts, then those it gained in this battle.

#include "model/item_details.h"

namespace lantern {

inline int ProgramSize(const ItemDetails& card) {
  return static_cast<int>(card.initialPlayResult.size() + card.tempPlayResult.size());
}

// Performing an act can rewrite the program, so walk it by index and keep no reference across a performance.
inline ActionUnit& ActAt(ItemDetails& card, int index) {
  const int initial = static_cast<int>(card.initialPlayResult.size());
  return index < initial ? card.initialPlayResult[index] : card.tempPlayResult[index - initial];
}

// Visits the acts without a condition: what a food does when eaten, and a task when burnt.
template <typename Visit>
void ForEachPlainAct(ItemDetails& card, Visit visit) {
  for (int i = 0; i < ProgramSize(card); ++i) {
    if (const ActionUnit& act = ActAt(card, i); act.conditionType == ConditionType::None) visit(act);
  }
}

// The first act whose `field` has that value, or null.
template <typename Card, typename Value>
auto FindAct(Card& card, Value ActionUnit::*field, Value value) -> decltype(card.initialPlayResult.data()) {
  for (auto* acts : {&card.initialPlayResult, &card.tempPlayResult}) {
    for (auto& act : *acts) {
      if (act.*field == value) return &act;
    }
  }
  return nullptr;
}

inline bool IfItemContainActOfCondition(const ItemDetails& card, ConditionType condition) {
  return FindAct(card, &ActionUnit::conditionType, condition) != nullptr;
}

// The parameter of the first act with that condition; 0 without one.
int GetItemConditionPara(const ItemDetails& card, ConditionType condition);

enum class Operator { None, Add, Subtract, Multiply, Divide };

// Edits the amount of the card's first act of that type; `None` sets it. False without such an act.
bool EditItemActNumber(ItemDetails& card, ActType type, int amount, Operator operation);

// Applies `AddItemAttack`, `AddItemLife`, `ItemAttack`, `ItemLife`, `MultiplyGetAttack` or `MultiplyGetLife`.
// False when the amount is 0 or the edit does not suit the card.
bool EditItemFunction(ItemDetails& card, ActType type, int amount);

// A food's act, as it applies to an animal that eats in its slot.
ActionUnit TranslateAnimalFoodFunc(ActionUnit act);

}  // namespace lantern
