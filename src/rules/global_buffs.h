#pragma once

// What cards give their whole side merely by being held.

#include "rules/run_state.h"

namespace lantern {

// Recomputes both sides' `GlobalBuffs` and the buffs on slots and fighters, from scratch. It does nothing during a
// battle, where the values of the preparation hold.
void UpdateGlobalBuffData(CloudHandler& run);

// What one card gets: its blessing and, unless it is in the market, the bonus of its kind.
Bonus GetGlobalPropertyBuff(const CloudHandler& run, bool site, int itemID, bool shopItem);

}  // namespace lantern
