#pragma once

// Some members of the four vocabularies exist only as names. These tell them from the ones a card can use.

#include "model/vocabulary.h"

namespace lantern {

// It changes something on at least one kind of target.
bool HasEffect(ActType type);
// It changes something on that kind of target: the side as a whole, slots or fighters.
bool HasEffect(ActType type, ActObject object);
// It can select something.
bool HasEffect(ActObject object);
// An act with this condition can come to be performed. True for `None`: food, tasks and dialogs perform those.
bool HasEffect(ConditionType condition);
// It reads something that can change. True for `None`, the constant formula.
bool HasEffect(Variable variable);

}  // namespace lantern
