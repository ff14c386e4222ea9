/*
 * Moves cards in and out of a slot and works out the attack and life that its card shows. Adding,
 * setting and clearing end in `NotifyOwner`, while `ReplaceItem` and `SetFree` skip it. The
 * readings add up the card's fixed bonus, the shop's character bonus and `ExtraProperty`, then
 * pass the sum to the decoding formulas.
 */
#include "rules/slot.h"

#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/formulas.h"
#include "rules/targets.h"

namespace lantern {

ItemPtr Slot::GetSlotItem(int index) const { return ValueAt(itemDetailsList_, index); }

bool Slot::Holds(const ItemDetails& item) const { return PositionOf(itemDetailsList_, &item) >= 0; }

void Slot::AddSlotItem(ItemPtr item) {
  if (!item || (!empty() && item->itemID != itemID())) return;
  PrimeBreakValues(*item);
  takeUpItem = item;
  // A card that has just arrived may be sent into battle even if an earlier one from this slot
  // already was.
  summoned = false;
  itemDetailsList_.push_back(std::move(item));
  NotifyOwner();
}

// `items` must not be this slot's own list, which is emptied first. The owner is notified for each
// card added and once more at the end, so three cards of one identifier make four calls.
void Slot::SetSlotItems(const std::vector<ItemPtr>& items) {
  itemDetailsList_.clear();
  for (const ItemPtr& item : items) AddSlotItem(item);
  takeUpItem = GetSlotItem();
  NotifyOwner();
}

void Slot::ClearSlot() {
  itemDetailsList_.clear();
  takeUpItem = nullptr;
  locked = false;
  summoned = false;
  NotifyOwner();
}

void Slot::RemoveItem(const ItemDetails& item) {
  if (const int index = PositionOf(itemDetailsList_, &item); index >= 0) {
    itemDetailsList_.erase(itemDetailsList_.begin() + index);
  }
  if (empty()) ClearSlot();
}

void Slot::ReplaceItem(int index, ItemPtr item) {
  // The identifier is not compared, which lets `ReplaceStack` turn a stack over card by card.
  // `item` must not be null, and `at` throws when `index` is past the end.
  PrimeBreakValues(*item);
  itemDetailsList_.at(index) = std::move(item);
}

void Slot::SetFree() {
  if (itemAmount() == 1) front().buyPrice = 0;
}

int Slot::GetItemAttack() const {
  if (itemAmount() != 1) return 0;
  const ItemDetails& item = front();
  if (!item.IsType(ItemType::Weapon) && !item.IsType(ItemType::Animal) && !item.IsType(ItemType::Character)) return 0;
  const int shopBuff = slotType == SlotType::Character ? run_.offers.shopCharacterBuff.attack : 0;
  return GetDecodeAttack(run_, item, owner, site, slotType, Sum(shopBuff, item.fixAttack, ExtraProperty()));
}

int Slot::GetItemLife() const {
  if (itemAmount() != 1) return 0;
  const ItemDetails& item = front();
  if (!item.IsType(ItemType::Helmet) && !item.IsType(ItemType::Animal) && !item.IsType(ItemType::Character)) return 0;
  const int shopBuff = slotType == SlotType::Character ? run_.offers.shopCharacterBuff.life : 0;
  return GetDecodeLife(run_, item, owner, site, slotType, Sum(shopBuff, item.fixLife, ExtraProperty()));
}

int Slot::GetDecodeNumber() const {
  if (ContainItemType(ItemType::Weapon)) return GetItemAttack();
  return ContainItemType(ItemType::Helmet) ? GetItemLife() : 0;
}

int Slot::GetEquipSlotsIndex() const {
  if (!owner) return -1;
  // The second slot of a fighter whose `baseIndex` is 2 gives 2 * 2 + 1 = 5.
  return owner->baseIndex * Fighter::kEquipSlots + (this == &owner->equipSlots[1] ? 1 : 0);
}

Slot& Slot::tempSlot() {
  if (!tempSlot_) {
    tempSlot_ = std::make_unique<Slot>(run_, site, SlotType::FoodSlot);
    tempSlot_->ownerSlot_ = this;
  }
  return *tempSlot_;
}

// An egg starts out promising the plain values of what it hatches into.
void Slot::PrimeBreakValues(ItemDetails& item) const {
  // If either value is already set, both are kept, so an egg that was raised does not lose its
  // gains when it moves to another slot.
  if (item.breakID <= 0 || item.breakAttack != 0 || item.breakLife != 0) return;
  if (const ItemDetails* hatched = run_.GetItemDetails(item.breakID)) {
    item.breakAttack = hatched->attack.baseAmount;
    item.breakLife = hatched->life.baseAmount;
  }
}

void Slot::NotifyOwner() const {
  if (owner) owner->UpdateEquip();
}

// What the card adds to its attack and its life alike.
int Slot::ExtraProperty() const {
  const ItemDetails& item = front();
  int extra = DecodeSimpleFuncNum(run_, item.extraProperty, site);
  // The slot above may add its own upper neighbour in the same way, so a column of such cards adds
  // up.
  if (const Slot* above = item.getUpEquipProperty ? GetSlot(run_, this, Direction::Up) : nullptr) {
    Raise(extra, above->GetDecodeNumber());
  }
  if (item.getItemsSellPriceProperty && slotType != SlotType::Market) {
    const Side& side = run_.side(site);
    side.ForEachSlot([&](const Slot& slot) {
      // Each card of a stack counts: sell prices of 1 and 2 with a trade fee of 1 give 2 + 3 = 5.
      for (const ItemPtr& held : slot.items()) extra = Sum(extra, held->sellPrice, side.globalBuffs.tradeFee);
    });
  }
  return extra;
}

}  // namespace lantern
