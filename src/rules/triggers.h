#pragma once

// Firing conditions: which acts of which cards answer an event, through which gates, and how often.

#include <initializer_list>

#include "rules/pieces.h"

namespace lantern {

class CloudHandler;

// A condition that has come about.
struct Trigger {
  // Converts, since few conditions need a parameter.
  constexpr Trigger(ConditionType condition, int parameter = 0) : condition(condition), parameter(parameter) {}

  ConditionType condition;
  int parameter;  // the money spent, or the identifier of the card bought or sold
};

enum class Equipment { Included, Excluded };

// Fires on every bag item of the side, then on every fighter with its equipment. Each answers all the triggers before
// the next has its turn.
void SlotsReleaseSkill(CloudHandler& run, bool site, std::initializer_list<Trigger> triggers);
inline void SlotsReleaseSkill(CloudHandler& run, bool site, Trigger trigger) {
  SlotsReleaseSkill(run, site, {trigger});
}

// Fires on the side's living fighters, with their equipment.
void FightersReleaseSkill(CloudHandler& run, bool site, ConditionType condition);

// Fires on a fighter's equipment, then on its own card. One without life left answers only its death.
void ReleaseSkill(CloudHandler& run, Fighter& fighter, Trigger trigger, Equipment equipment = Equipment::Included);

// Fires on one card, which acts from `slot`. True when it performed an act.
bool ReleaseSkill(CloudHandler& run, Slot& slot, ItemPtr item, Fighter* fighter, Trigger trigger);

// Appends the card's answer to `waiting`, moving its counters but performing nothing. The slot's owner is the actor,
// or `fighter` when it has none. A null card has no answer.
void GetItemConditionAct(CloudHandler& run, Slot& slot, const ItemPtr& item, Fighter* fighter, Trigger trigger,
                         WaitingActs& waiting);

}  // namespace lantern
