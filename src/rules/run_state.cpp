/*
 * Answers questions about one side's slots and fighters without changing the side; the pointers it
 * hands out own nothing.
 */
#include "rules/run_state.h"

#include "rules/arithmetic.h"

namespace lantern {

std::vector<Slot*> Side::GetAllMySlots() const {
  std::vector<Slot*> slots;
  slots.reserve(bagSlots.size() + fighters.size() * Fighter::kEquipSlots);
  ForEachSlot([&](Slot& slot) { slots.push_back(&slot); });
  return slots;
}

// The dead stay in `fighters` until the battle ends, so they are filtered out here, with stand
// order kept.
std::vector<Fighter*> Side::LivingFighters() const {
  std::vector<Fighter*> living;
  living.reserve(fighters.size());
  for (const FighterPtr& fighter : fighters) {
    if (fighter->alive) living.push_back(fighter.get());
  }
  return living;
}

int Side::CountLiving() const {
  return static_cast<int>(std::ranges::count_if(fighters, [](const FighterPtr& fighter) { return fighter->alive; }));
}

int Side::IndexOf(const Fighter* fighter) const { return PositionOf(fighters, fighter); }

}  // namespace lantern
