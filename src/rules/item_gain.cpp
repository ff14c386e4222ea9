/*
 * Brings a new item into a side's possession. GetItem first lets the side's effects turn the item
 * into wine or feed it straight to a fighter, then looks for a stack, a free bag slot or a fitting
 * equipment slot, and hands what fits nowhere to Overflow. Storing and overflowing both fire
 * triggers that may gain further items, so a slot is claimed through takeUpItem before they run,
 * and the side's buffs are recomputed afterwards.
 */
#include "rules/item_gain.h"

#include "model/settings.h"
#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/eating.h"
#include "rules/global_buffs.h"
#include "rules/pools.h"
#include "rules/triggers.h"

namespace lantern {
namespace {

// Every record carries every slot, so a stranger's card must not grow a bag without end.
constexpr int kMaxBagSlots = 6 * kBagRowSize;

void PutInto(CloudHandler& run, Slot& target, const ItemPtr& item, Source source) {
  if (source == Source::Pool) TakeItemFromPool(run, item->itemID);
  target.takeUpItem = item;  // or a card gained by the trigger below could take the slot
  if (item->IsType(ItemType::Food)) SlotsReleaseSkill(run, target.site, ConditionType::GetMedicine);
  target.AddSlotItem(item);
  run.AddAnim(SimpleAnimPiece{.animType = AnimType::GetItem, .s = &target});
  // Comes after the item is in its slot, since the item itself may carry a bonus for the side.
  UpdateGlobalBuffData(run);
}

}  // namespace

// Returns the slot that received the item, or null when there was no item or it overflowed.
Slot* GetItem(CloudHandler& run, ItemPtr item, Source source, bool site) {
  if (!item) return nullptr;
  if (ItemPtr wine = WineOf(run, *item, site)) {
    item = std::move(wine);
    // The wine is newly made, so PutInto must not take it out of the pool.
    source = Source::Gift;
  }
  // Tested after the exchange above, so it is the wine that counts as food or not. The local
  // shared pointer keeps the eater alive even if eating replaces the side's buffs.
  if (const FighterPtr eater = run.side(site).globalBuffs.eatGetItem; eater && item->IsType(ItemType::Food)) {
    EatFood(run, *eater, {item}, Serving::Fed);
    return &eater->foodSlot;
  }
  Slot* target = GetStackOrEmptySlot(run, *item, site);
  if (target) {
    PutInto(run, *target, item, source);
  } else {
    Overflow(run, std::move(item), site);
  }
  return target;
}

// Bag slots come first, and weapons and helmets may then go straight onto a fighter. A slot counts
// as free by takeUpItem, so one that is merely claimed is passed over.
Slot* GetEmptySlotForItem(const CloudHandler& run, const ItemDetails& item, bool site) {
  const Side& side = run.side(site);
  for (const auto& slot : side.bagSlots) {
    if (!slot->takeUpItem) return slot.get();
  }
  const bool weapon = item.IsType(ItemType::Weapon);
  if (!weapon && !item.IsType(ItemType::Helmet)) return nullptr;
  for (int i = 0; i < std::min(Count(side.equipSlots), kStands * Fighter::kEquipSlots); ++i) {
    Slot* slot = side.equipSlots[i];
    const Slot* partner = slot->owner->GetTheOtherEquipSlot(*slot);
    // A fighter holds at most one of each kind this way: a weapon fits beside a helmet or an empty
    // slot, but not beside another weapon.
    if (!slot->takeUpItem && (!partner->takeUpItem || partner->ContainItemType(ItemType::Weapon) != weapon)) {
      return slot;
    }
  }
  return nullptr;
}

// An existing stack is preferred to an empty slot. Only the bag is searched for stacks.
Slot* GetStackOrEmptySlot(const CloudHandler& run, const ItemDetails& item, bool site) {
  for (const auto& slot : run.side(site).bagSlots) {
    if (CanStack(*slot, item)) return slot.get();
  }
  return GetEmptySlotForItem(run, item, site);
}

bool CanStack(const Slot& slot, const ItemDetails& item) {
  return item.canOverlap && !slot.empty() && slot.itemID() == item.itemID &&
         slot.itemAmount() < Settings::ItemOverlapMax;
}

// Null when the side has no such effect or no wine could be made, and GetItem then goes on with
// the original item.
ItemPtr WineOf(const CloudHandler& run, const ItemDetails& item, bool site) {
  return run.side(site).globalBuffs.getItemBeWine ? run.NewItem(item.wineID) : nullptr;
}

void Overflow(CloudHandler& run, ItemPtr item, bool site) {
  // Set before the triggers, so that their acts can find the item that did not fit.
  run.latest.overflowItem = std::move(item);
  SlotsReleaseSkill(run, site, {ConditionType::ItemOverFlow, ConditionType::ItemOverFlowAndEquip});
  UpdateGlobalBuffData(run);
}

void AddBagSlots(CloudHandler& run, int count, bool site) {
  SlotList& bag = run.side(site).bagSlots;
  // Stops quietly at the limit, so fewer slots than asked may be added. Each slot is allocated on
  // its own, so pointers to existing slots stay valid as the bag grows.
  for (int i = 0; i < count && Count(bag) < kMaxBagSlots; ++i) {
    bag.push_back(std::make_unique<Slot>(run, site, SlotType::PlayerBag));
  }
}

}  // namespace lantern
