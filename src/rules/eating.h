#pragma once

// Eating: a food's acts without a condition run through a food slot, between the eater's own conditions.

#include <vector>

#include "model/item_details.h"

namespace lantern {

class CloudHandler;
class Fighter;
class Slot;

// Whether the player gave the food by hand, or a card did. They look different.
enum class Serving { ByHand, Fed };

// Each food goes back to the pool. The first of the turn can come to be shared by the whole team.
void EatFood(CloudHandler& run, Fighter& fighter, const std::vector<ItemPtr>& foods, Serving serving);

// A card eats where it lies: what would raise a fighter raises the card.
void EatInSlot(CloudHandler& run, Slot& slot, const ItemPtr& eater, const ItemPtr& food);

}  // namespace lantern
