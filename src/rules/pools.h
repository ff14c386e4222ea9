#pragma once

// The three pools of a run, and every draw of cards.
//
// The market pool counts the copies that are not in the player's hands. Offers are never taken out of it, so a draw
// discounts the ones on show. The character and task pools never change.

#include <optional>
#include <vector>

#include "rules/cloud_handler.h"

namespace lantern {

// What a draw may give.
struct ItemFilter {
  int lowestLevel = 1;
  int highestLevel = kMaxLevel;
  std::optional<std::vector<ItemType>> types;
  std::vector<int> excluded;
};

inline ItemFilter OfLevel(int level, std::optional<std::vector<ItemType>> types = std::nullopt) {
  return {level, level, std::move(types)};
}

inline ItemFilter UpToLevel(int level, std::optional<std::vector<ItemType>> types = std::nullopt) {
  return {1, level, std::move(types)};
}

inline ItemFilter UpToLevel(int level, ItemType type) { return UpToLevel(level, std::vector{type}); }

void InitPool(CloudHandler& run);

// Gives one copy of a shop item back, but never above the number that the run began with.
void ReturnItemToPool(CloudHandler& run, const ItemDetails& item);
void TakeItemFromPool(CloudHandler& run, int itemID);
int GetInventoryItemNum(const std::vector<InventoryItem>& inventory, int itemID);

// Up to `count` copies, so an identifier can come twice. A card needs any one of the filter's types; an empty list of
// types asks for cards that have none.
std::vector<int> GetItemIDsFromMarketPool(const CloudHandler& run, int count, const ItemFilter& filter);
// A fresh card from such a draw, or null. The pool is left as it is.
ItemPtr DrawFromMarketPool(const CloudHandler& run, const ItemFilter& filter);
// Any row of the run's sites, shop item or not, that has all the filter's types; 0 when there is none.
int GetItemIDFromDic(const CloudHandler& run, const ItemFilter& filter);
// Different characters that are neither on offer nor in the team.
std::vector<int> GetRandomFighterChoices(const CloudHandler& run, int count);
std::vector<int> GetRandomTaskChoices(const CloudHandler& run, int count);

// Up to `count` different entries, in the order drawn.
template <typename T>
std::vector<T> DrawSome(const CloudHandler& run, const std::vector<T>& candidates, int count) {
  std::vector<T> drawn;
  for (const int index : DataAnalysis::GetRandomObjs(run.random, count, static_cast<int>(candidates.size()))) {
    drawn.push_back(candidates[index]);
  }
  return drawn;
}

// Zero or null when there is no candidate.
template <typename T>
T DrawOne(const CloudHandler& run, const std::vector<T>& candidates) {
  return candidates.empty() ? T{} : candidates[run.random.Index(candidates)];
}

inline bool FlipCoin(const CloudHandler& run) { return run.random.Range(0, 2) == 1; }

}  // namespace lantern
