#pragma once

// Prices, buying and selling.

#include "model/item_details.h"
#include "rules/command.h"

namespace lantern {

class CloudHandler;
class Slot;

// A free card stays free. A character costs no more than the side's cap, and anything else its trade fee more.
int GetBuyPrice(const CloudHandler& run, const ItemDetails& item, bool site);
// Whether the player has the money for an offer. A refusal is recorded.
bool CheckMoney(CloudHandler& run, const ItemDetails& item, bool isFree);

struct Purchase {
  ItemPtr item;
  Slot* target = nullptr;  // empty, or a stack that the card can join; null for food that is eaten at once
  bool isFree = false;
  bool duplicate = false;  // the extra copy of the turn's first purchase
};

// Pays for the offer in `source`, places it and fires the buying conditions. A duplicate finds its own place when the
// target is taken, and overflows when there is none.
void Buy(CloudHandler& run, Slot& source, const Purchase& purchase);

// Sells up to `amount` cards of a stack. Only the player's side is paid.
void Sell(CloudHandler& run, Slot& slot, int amount, bool site);

// Buys a task card and performs its acts. One that names an item type consumes such an item from `target`.
void BurnTask(CloudHandler& run, int taskIndex, Slot* target);

}  // namespace lantern
