#pragma once

#include "rules/cloud_handler.h"

namespace lantern::autoplay {

// Guesses what a card is worth to the run as it stands, in points of attack or life. It reads the card's program and
// knows no card by name, so new cards need no change here unless they use an act that it has never met.
class Appraiser {
 public:
  Appraiser(const CloudHandler& run, Site focus) : run_(run), focus_(focus) {}

  // Worn, eaten or kept in the bag, as suits the card.
  double Worth(const ItemDetails& card) const;
  // What an ordinary purchase brings at the player's level.
  double Typical() const;
  // What a food gives when eaten now.
  double Meal(const ItemDetails& food) const;

 private:
  double Numbers(const ItemDetails& card) const;
  double Passives(const ItemDetails& card) const;
  double ActWorth(const ActionUnit& act, const ItemDetails& card) const;
  double LastingYield(const ActionUnit& act, const ItemDetails& card) const;
  double BattleYield(const ActionUnit& act, const ItemDetails& card) const;
  double Produce(int itemID) const;
  double Estimate(const FuncNumber& formula) const;
  double Rate(const ActionUnit& act) const;
  double Reach(ActObject target) const;
  double Horizon() const;
  double Coin() const;
  double CountHeld(ActType type) const;
  double SpareSummons(const ItemDetails& card) const;

  const CloudHandler& run_;
  Site focus_;
};

inline bool IsEquipment(const ItemDetails& card) {
  return card.IsType(ItemType::Weapon) || card.IsType(ItemType::Helmet);
}

// Whether the act brings an animal out of the bag, other than the card that it stands on.
bool SummonsFromBag(const ActionUnit& act);
// Whether this is an animal that fights only when another card summons it.
bool WaitsForSummons(const ItemDetails& card);

}  // namespace lantern::autoplay
