#pragma once

#include <memory>
#include <vector>

#include "model/item_details.h"

namespace lantern {

class CloudHandler;
class Fighter;

// One place that holds a stack of cards: in a bag, on offer, on a fighter, or under food that is being eaten.
// A slot belongs to its list or its fighter, and no act destroys one, so a command may refer to it by plain pointer.
class Slot {
 public:
  Slot(CloudHandler& run, bool site, SlotType slotType, Fighter* owner = nullptr)
      : site(site), slotType(slotType), owner(owner), run_(run) {}
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

  const std::vector<ItemPtr>& items() const { return itemDetailsList_; }
  bool empty() const { return itemDetailsList_.empty(); }
  int itemAmount() const { return static_cast<int>(itemDetailsList_.size()); }
  // Null past the end. Keeps the card alive whatever happens to the slot.
  ItemPtr GetSlotItem(int index = 0) const;
  // The first card of a slot that is not empty, for a use that fires no trigger.
  ItemDetails& front() const { return *itemDetailsList_.front(); }
  // 0 for an empty slot.
  int itemID() const { return empty() ? 0 : front().itemID; }
  bool Holds(const ItemDetails& item) const;
  bool ContainItemType(ItemType type) const { return !empty() && front().IsType(type); }
  bool ContainEquip() const { return ContainItemType(ItemType::Weapon) || ContainItemType(ItemType::Helmet); }
  bool isFree() const { return !empty() && front().buyPrice == 0; }

  // On a fighter's slot these four restore the fighter's life and fire its `Equip` acts.

  // A card of another identifier than the stack's is refused.
  void AddSlotItem(ItemPtr item);
  void SetSlotItems(const std::vector<ItemPtr>& items);
  void ClearSlot();
  void RemoveItem(const ItemDetails& item);

  // Puts `item` in the place of the card at `index`. Nothing fires.
  void ReplaceItem(int index, ItemPtr item);
  // Makes `food` the only card of a food slot. Nothing fires.
  void Serve(ItemPtr food) {
    itemDetailsList_.clear();
    itemDetailsList_.push_back(std::move(food));
  }
  // Makes a single card free; a stack keeps its price.
  void SetFree();

  // A stack of several cards has neither attack nor life.
  int GetItemAttack() const;
  int GetItemLife() const;
  // The main value: a weapon's attack, a helmet's life, otherwise 0.
  int GetDecodeNumber() const;
  // The position in the equipment row, counted by stands; -1 without an owner.
  int GetEquipSlotsIndex() const;

  // The food slot through which this slot's card eats.
  Slot& tempSlot();
  // For such a food slot, the slot it belongs to.
  Slot* ownerSlot() const { return ownerSlot_; }

  const bool site;
  const SlotType slotType;
  Fighter* const owner;

  ItemPtr takeUpItem;  // the card that fills the slot or is on its way into it
  bool locked = false;
  bool summoned = false;  // its animal has entered this battle
  bool died = false;      // and has died in it

  // Kept by the global buffs.
  bool attackCoverSecondEnemy = false;
  int extraTurnStartBuff = 0;
  int extraTurnEndBuff = 0;

 private:
  void PrimeBreakValues(ItemDetails& item) const;
  void NotifyOwner() const;
  int ExtraProperty() const;

  CloudHandler& run_;
  std::vector<ItemPtr> itemDetailsList_;
  std::unique_ptr<Slot> tempSlot_;
  Slot* ownerSlot_ = nullptr;
};

// A row that owns its slots.
using SlotList = std::vector<std::unique_ptr<Slot>>;

}  // namespace lantern
