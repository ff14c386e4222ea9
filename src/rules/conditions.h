#pragma once

// What sets one condition apart from another: its gate, its repetitions and its animation.

#include "rules/triggers.h"

namespace lantern {

// How often an item's first matching act fires, moving the condition's counter. 0 shuts out all its acts.
int PassItemGate(const CloudHandler& run, const Slot& slot, ItemDetails& item, int conditionPara, Trigger trigger);
// Whether one act of a fighter's own card fires, moving the condition's counter.
bool PassFighterGate(const CloudHandler& run, const Fighter& fighter, int conditionPara, Trigger trigger);

// `count`, with the repetitions that the buffs grant.
int ItemRepetitions(const CloudHandler& run, const Slot& slot, ConditionType condition, int count);
int FighterRepetitions(const CloudHandler& run, const Fighter& fighter, ConditionType condition);

// `None` for a condition that shows nothing.
AnimType ActivationOf(ConditionType condition);

}  // namespace lantern
