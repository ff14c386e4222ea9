/*
 * Fills the three pools of a run and draws cards from them or straight from the content tables.
 * `InitPool` has to run before any draw that reads a pool. Copies then leave through
 * `TakeItemFromPool` and come back through `ReturnItemToPool`, while the draws take a constant run
 * and leave every count as it is.
 */
#include "rules/pools.h"

#include <array>

#include "model/settings.h"
#include "rules/arithmetic.h"

namespace lantern {
namespace {

// Indexed by level, with entry 0 as padding: level 1 gives 13 copies, level 6 gives 5.
int GetShopItemMaxNumber(int level) {
  static constexpr std::array kCopies{0, 13, 12, 10, 9, 7, 5};
  return ValueAt(kCopies, level);
}

bool IsUnlocked(const CloudHandler& run, const ItemDetails& row) {
  return row.site == Site::None || Contains(run.siteList, row.site);
}

// Types are left to the callers, which read them differently: a market draw needs one shared tag,
// `GetItemIDFromDic` needs them all.
bool FitsApartFromTypes(const ItemDetails& row, const ItemFilter& filter) {
  return row.level >= filter.lowestLevel && row.level <= filter.highestLevel && !Contains(filter.excluded, row.itemID);
}

bool SharesATag(const ItemDetails& row, const std::vector<ItemType>& types) {
  if (types.empty()) return row.itemTypeTags.empty();
  return std::ranges::any_of(types, [&](ItemType type) { return Contains(row.itemTypeTags, type); });
}

int CountOnOffer(const SlotList& row, int itemID) {
  return static_cast<int>(std::ranges::count(row, itemID, &Slot::itemID));
}

void AddInventoryItem(std::vector<InventoryItem>& inventory, int itemID) {
  const auto entry = std::ranges::find(inventory, itemID, &InventoryItem::itemID);
  if (entry == inventory.end()) {
    inventory.push_back({itemID});
  } else {
    ++entry->amount;
  }
}

void RemoveInventoryItem(std::vector<InventoryItem>& inventory, int itemID) {
  const auto entry = std::ranges::find(inventory, itemID, &InventoryItem::itemID);
  if (entry != inventory.end() && --entry->amount <= 0) inventory.erase(entry);
}

// An identifier of zero or below, an unknown one and a card that is no shop item are dropped
// silently, so a caller need not check what it hands back.
void AddPoolItem(CloudHandler& run, int itemID) {
  const ItemDetails* row = itemID > 0 ? run.GetItemDetails(itemID) : nullptr;
  if (!row || !row->isShopItem) return;
  std::vector<InventoryItem>& pool = run.offers.marketPool;
  if (GetInventoryItemNum(pool, itemID) < GetShopItemMaxNumber(row->level)) AddInventoryItem(pool, itemID);
}

}  // namespace

// Appends without clearing, so the pools must be empty beforehand. One row can enter several
// pools.
void InitPool(CloudHandler& run) {
  Offers& offers = run.offers;
  for (const ItemDetails& row : run.content.items.Rows()) {
    if (!IsUnlocked(run, row)) continue;
    if (row.isShopItem) offers.marketPool.push_back({row.itemID, GetShopItemMaxNumber(row.level)});
    if (row.isCharacter) offers.characterPool.push_back(row.itemID);
    if (row.IsType(ItemType::Task)) offers.taskPool.push_back(row.itemID);
  }
}

void ReturnItemToPool(CloudHandler& run, const ItemDetails& item) { AddPoolItem(run, item.itemID); }

void TakeItemFromPool(CloudHandler& run, int itemID) { RemoveInventoryItem(run.offers.marketPool, itemID); }

int GetInventoryItemNum(const std::vector<InventoryItem>& inventory, int itemID) {
  int copies = 0;
  for (const InventoryItem& entry : inventory) copies += entry.itemID == itemID ? entry.amount : 0;
  return copies;
}

std::vector<int> GetItemIDsFromMarketPool(const CloudHandler& run, int count, const ItemFilter& filter) {
  std::vector<int> copies;
  for (const InventoryItem& entry : run.offers.marketPool) {
    const ItemDetails* row = run.GetItemDetails(entry.itemID);
    if (!row || !row->isShopItem || !FitsApartFromTypes(*row, filter)) continue;
    if (filter.types && !SharesATag(*row, *filter.types)) continue;
    const int left = entry.amount - CountOnOffer(run.offers.marketSlots, entry.itemID);
    // One entry for each copy makes plentiful cards likelier: 13 in the pool with 2 on show gives
    // 11 entries. A negative count would become a huge size in `insert`, hence the floor of 0.
    copies.insert(copies.end(), std::max(left, 0), entry.itemID);
  }
  return DrawSome(run, copies, count);
}

ItemPtr DrawFromMarketPool(const CloudHandler& run, const ItemFilter& filter) {
  return run.NewItem(ValueAt(GetItemIDsFromMarketPool(run, 1, filter), 0));
}

int GetItemIDFromDic(const CloudHandler& run, const ItemFilter& filter) {
  std::vector<int> candidates;
  for (const ItemDetails& row : run.content.items.Rows()) {
    if (!FitsApartFromTypes(row, filter) || !IsUnlocked(run, row)) continue;
    // An empty list lets every row pass here, whereas in the market draw it asks for cards without
    // tags.
    if (filter.types && !std::ranges::all_of(*filter.types, [&](ItemType type) { return row.IsType(type); })) continue;
    candidates.push_back(row.itemID);
  }
  return DrawOne(run, candidates);
}

std::vector<int> GetRandomFighterChoices(const CloudHandler& run, int count) {
  // A copy, since the erasures below must not reach the pool.
  std::vector<int> candidates = run.offers.characterPool;
  for (const auto& offer : run.offers.characterSlots) std::erase(candidates, offer->itemID());
  for (const FighterPtr& teammate : run.player.fighters) std::erase(candidates, teammate->fighterDetails->itemID);
  if (run.counters.hasAddHeart) std::erase(candidates, Settings::AddHeartCharacterID);
  return DrawSome(run, candidates, count);
}

std::vector<int> GetRandomTaskChoices(const CloudHandler& run, int count) {
  return DrawSome(run, run.offers.taskPool, count);
}

}  // namespace lantern
