#pragma once

// The three rows of offers: items, characters and tasks.

#include "model/item_details.h"

namespace lantern {

class CloudHandler;

int GetRefreshPrice(const CloudHandler& run);

// Redraws every offer that is not locked, and fires the refresh conditions. Writes no record of its own.
void RefreshMarket(CloudHandler& run, bool manual);
// Pays for a refresh, or records the refusal.
void ManualRefreshMarket(CloudHandler& run);
void LockItem(CloudHandler& run, int index, SlotType slotType);

// Puts a locked offer in the first gap, else at the end, else over an offer that is neither locked nor free.
// A null item adds nothing.
void AddItemInMarket(CloudHandler& run, ItemPtr item, bool free = false);
bool MarketContainItemType(const CloudHandler& run, ItemType type);
// Replaces an unlocked offer when none is of that type.
void PromiseItemTypeInMarket(CloudHandler& run, ItemType type);
void FreeRandomShopItems(CloudHandler& run, int count);

// For developers: puts that card in the first offer.
void TestAddMarketItem(CloudHandler& run, int itemID);

}  // namespace lantern
