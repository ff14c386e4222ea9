#pragma once

// Finding room for a card that a side gains.

#include "model/item_details.h"

namespace lantern {

class CloudHandler;
class Slot;

// Whether a gained card is one of the market pool's copies.
enum class Source { Pool, Gift };

// Gives a card to a side, which may turn it to wine or eat it at once. Returns where it went: null when it overflowed,
// and for a null card.
Slot* GetItem(CloudHandler& run, ItemPtr item, Source source, bool site);

// The first free bag slot; failing that, for equipment, a free equipment slot beside no equipment of its kind.
Slot* GetEmptySlotForItem(const CloudHandler& run, const ItemDetails& item, bool site);
// A bag stack of that card that can take one more; failing that, the same as above.
Slot* GetStackOrEmptySlot(const CloudHandler& run, const ItemDetails& item, bool site);
// Whether the card can join the slot's stack.
bool CanStack(const Slot& slot, const ItemDetails& item);

// The wine that a side makes of a card it gains, or null.
ItemPtr WineOf(const CloudHandler& run, const ItemDetails& item, bool site);

// The card found no room. What becomes of it is up to the acts that this fires.
void Overflow(CloudHandler& run, ItemPtr item, bool site);

void AddBagSlots(CloudHandler& run, int count, bool site);

}  // namespace lantern
