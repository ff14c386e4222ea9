/*
 * Fills and changes the three rows of offers. A refresh counts the vacancies that a row's locked
 * offers leave at the player's level, draws for that many, and rebuilds the row around the locked
 * ones; once the rows stand, it fires the refresh conditions. The other functions change offers in
 * place, and pointers to unlocked offers die when their row is rebuilt.
 */
#include "rules/market.h"

#include <array>

#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/pools.h"
#include "rules/trade.h"
#include "rules/triggers.h"
#include "rules/turns.h"

namespace lantern {
namespace {

constexpr int kNormalRefreshPrice = 1;

// Offers by the player's level, from 1.
using Capacities = std::array<int, kMaxLevel>;
// A player of level 3 reads index 2: four items, two characters and one task. The last item count
// also limits how far RoomInMarket lets the row grow.
constexpr Capacities kMarketOffers{3, 4, 4, 5, 5, 5};
constexpr Capacities kCharacterOffers{1, 1, 2, 2, 2, 2};
constexpr Capacities kTaskOffers{1, 1, 1, 2, 2, 2};

// The tutorial's market, by turn from 1, and its recruit in the second turn.
constexpr std::array<std::array<int, 3>, 2> kTutorialMarkets{{{1001, 2009, 2019}, {3001, 2001, 6001}}};
constexpr int kTutorialRecruit = 116;

int GetCapacity(const Capacities& capacities, int level) {
  // Level 1 is index 0. A level outside the table, even one below 1, gets the last entry.
  const int index = Difference(level, 1);
  return HasIndex(capacities, index) ? capacities[index] : capacities.back();
}

// How many new offers a row takes; 0 when its locked ones fill it.
int Vacancies(const CloudHandler& run, const SlotList& row, const Capacities& capacities) {
  const auto locked = static_cast<int>(std::ranges::count(row, true, &Slot::locked));
  return std::max(GetCapacity(capacities, run.player.level) - locked, 0);
}

// Locked offers keep their places as far as there are new ones before them. An empty draw leaves the row alone.
void RefreshSlotList(CloudHandler& run, SlotList& row, const std::vector<int>& itemIDs, SlotType slotType) {
  if (itemIDs.empty()) return;
  SlotList fresh;
  for (const int itemID : itemIDs) {
    fresh.emplace_back(std::make_unique<Slot>(run, kPlayer, slotType))->AddSlotItem(run.NewItem(itemID));
  }
  for (int i = 0; i < Count(row); ++i) {
    // Going from left to right lets earlier insertions count. With new offers X and Y, a lock at
    // index 1 gives X, lock, Y, while one at index 4 goes to the end. The moved slots leave nulls
    // in the old row, which is replaced just below.
    if (row[i]->locked) fresh.insert(fresh.begin() + std::min(i, Count(fresh)), std::move(row[i]));
  }
  row = std::move(fresh);
}

void DealTutorialOffers(CloudHandler& run) {
  Offers& offers = run.offers;
  for (SlotList* row : {&offers.marketSlots, &offers.characterSlots}) {
    // Without this, a locked offer would stay among the fixed ones.
    for (const auto& offer : *row) offer->locked = false;
  }
  const auto& market = kTutorialMarkets[run.counters.turn - 1];
  RefreshSlotList(run, offers.marketSlots, {market.begin(), market.end()}, SlotType::Market);
  if (run.counters.turn > 1) RefreshSlotList(run, offers.characterSlots, {kTutorialRecruit}, SlotType::Character);
}

void DrawOffers(CloudHandler& run) {
  Offers& offers = run.offers;
  const int items = Vacancies(run, offers.marketSlots, kMarketOffers);
  RefreshSlotList(run, offers.marketSlots, GetItemIDsFromMarketPool(run, items, UpToLevel(run.player.level)),
                  SlotType::Market);
  // A manual refresh in the tutorial's first turn redraws the items but brings no characters.
  if (run.isTutorial && run.counters.turn == 1) return;
  const int characters = Vacancies(run, offers.characterSlots, kCharacterOffers);
  RefreshSlotList(run, offers.characterSlots, GetRandomFighterChoices(run, characters), SlotType::Character);
}

template <typename Test>
std::vector<Slot*> MarketOffers(const CloudHandler& run, Test test) {
  std::vector<Slot*> offers;
  for (const auto& offer : run.offers.marketSlots) {
    if (test(*offer)) offers.push_back(offer.get());
  }
  return offers;
}

Slot* RoomInMarket(CloudHandler& run) {
  SlotList& market = run.offers.marketSlots;
  if (Slot* gap = PointerAt(MarketOffers(run, [](const Slot& offer) { return offer.empty(); }), 0)) return gap;
  // The row may grow past the count for the player's level: at level 1, a fourth and a fifth offer
  // still fit beside the usual three.
  if (Count(market) < kMarketOffers.back()) {
    return market.emplace_back(std::make_unique<Slot>(run, kPlayer, SlotType::Market)).get();
  }
  return PointerAt(MarketOffers(run, [](const Slot& offer) { return !offer.locked && !offer.isFree(); }), 0);
}

}  // namespace

int GetRefreshPrice(const CloudHandler& run) { return Sum(kNormalRefreshPrice, run.player.globalBuffs.tradeFee); }

void RefreshMarket(CloudHandler& run, bool manual) {
  // Manual refreshes and tutorial turns beyond the table draw as in a normal run; tasks are drawn
  // either way.
  if (run.isTutorial && !manual && HasIndex(kTutorialMarkets, run.counters.turn - 1)) {
    DealTutorialOffers(run);
  } else {
    DrawOffers(run);
  }
  SlotList& tasks = run.offers.taskSlots;
  RefreshSlotList(run, tasks, GetRandomTaskChoices(run, Vacancies(run, tasks, kTaskOffers)), SlotType::Task);

  const auto isNewFruit = [](const auto& offer) { return !offer->locked && offer->ContainItemType(ItemType::Fruit); };
  // Checked after the row is rebuilt; a fruit kept by its lock does not count as new.
  if (std::ranges::any_of(run.offers.marketSlots, isNewFruit)) {
    SlotsReleaseSkill(run, kPlayer, ConditionType::RefreshFruit);
  }
  SlotsReleaseSkill(run, kPlayer, ConditionType::RefreshCount);
  SlotsReleaseSkill(run, kPlayer, ConditionType::Refresh);
}

void ManualRefreshMarket(CloudHandler& run) {
  // Free refreshes are used up first, whatever money there is. A price is paid before the redraw,
  // so the conditions fired by it meet the money already spent.
  if (run.counters.freeRefreshTimes > 0) {
    --run.counters.freeRefreshTimes;
  } else if (const int price = GetRefreshPrice(run); run.counters.playerMoney >= price) {
    SpendMoney(run, price);
  } else {
    run.AddAnim(Reply::ManualRefreshMarket, kNotEnoughMoney);
    return;
  }
  RefreshMarket(run, true);
  run.AddAnim(Reply::ManualRefreshMarket);
}

void LockItem(CloudHandler& run, int index, SlotType slotType) {
  for (const SlotList* row : {&run.offers.marketSlots, &run.offers.characterSlots, &run.offers.taskSlots}) {
    Slot* offer = PointerAt(*row, index);
    // The type picks the row, since the same index may exist in all three. When nothing matches,
    // no lock changes but the record is still written.
    if (offer && offer->slotType == slotType) offer->locked = !offer->locked;
  }
  run.AddAnim();
}

void AddItemInMarket(CloudHandler& run, ItemPtr item, bool free) {
  // A null item must not reach RoomInMarket, which may add an empty offer to the row.
  Slot* offer = item ? RoomInMarket(run) : nullptr;
  if (!offer) return;
  offer->SetSlotItems({std::move(item)});
  offer->locked = true;
  if (free) offer->SetFree();
}

bool MarketContainItemType(const CloudHandler& run, ItemType type) {
  return std::ranges::any_of(run.offers.marketSlots, [&](const auto& offer) { return offer->ContainItemType(type); });
}

void PromiseItemTypeInMarket(CloudHandler& run, ItemType type) {
  if (MarketContainItemType(run, type)) return;
  // The offer is chosen first, so no card is drawn from the pool when there is no unlocked offer
  // to hold it.
  Slot* offer = DrawOne(run, MarketOffers(run, [](const Slot& candidate) { return !candidate.locked; }));
  if (ItemPtr item = offer ? DrawFromMarketPool(run, UpToLevel(run.player.level, type)) : nullptr) {
    offer->SetSlotItems({std::move(item)});
  }
}

void FreeRandomShopItems(CloudHandler& run, int count) {
  const std::vector<Slot*> offers = MarketOffers(run, [](const Slot& offer) { return !offer.empty(); });
  if (count <= 0 || offers.empty()) return;
  for (Slot* offer : DrawSome(run, offers, count)) offer->SetFree();
  run.AddAnim();
}

void TestAddMarketItem(CloudHandler& run, int itemID) {
  const ItemPtr item = run.NewItem(itemID);
  if (!item) return;
  if (Slot* offer = PointerAt(run.offers.marketSlots, 0)) offer->SetSlotItems({item});
  run.AddAnim();
}

}  // namespace lantern
