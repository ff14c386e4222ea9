#pragma once

// What story events and the money and gamble houses do to a run.

#include <vector>

#include "model/enums.h"

namespace lantern {

class CloudHandler;
class Slot;

// Pick-one offers.
void EventSelectItem(CloudHandler& run, const std::vector<ItemType>& types);
void EventSelectAdvancedItem(CloudHandler& run);

void EventAddMoney(CloudHandler& run, int amount);
void EventAddExp(CloudHandler& run, int amount);
// Deposits a fixed sum. The caller has tested the money.
void EventSaveMoney(CloudHandler& run);
// Pays out as much of the balance as the money cap leaves room for.
void WithdrawEventSaveMoney(CloudHandler& run);
// The upper half of the die pays twice the stake.
void DealBetResult(CloudHandler& run, int die);
void ClickDialogOption(CloudHandler& run, int dialogId, int optionIndex);

// The caller has tested the money. In a full team the recruit waits for `SubstituteFighter`.
void EventBuyFighter(CloudHandler& run, int itemID);
void SubstituteFighter(CloudHandler& run, int teammateIndex);

// These do nothing for a null slot.
void EventDestroyItem(CloudHandler& run, Slot* slot);
// Turns the whole stack into one card of the next level that shares a type with it, when the pool has one.
void EventUpgradeItem(CloudHandler& run, Slot* slot);
// Hands a card in, to be returned or lost later.
void EventAddUpgradeItem(CloudHandler& run, Slot* slot);
void EventDestroyUpgradeItem(CloudHandler& run);
void EventReturnUpgradeItem(CloudHandler& run);

}  // namespace lantern
