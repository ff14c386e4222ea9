// The geometry half of targets.h.

#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/targets.h"

namespace lantern {
namespace {

// GetSlotsOfSameColumn tries this many rows, and rows that the bag lacks drop out as nulls.
constexpr int kColumnHeight = 3;  // bag rows

Slot* EquipmentAt(const Side& side, int position) {
  // Neighbour lookups pass positions one past either end, such as -1 for the left of position 0.
  // They get null here without a search.
  if (position < 0 || position >= kBagRowSize) return nullptr;
  for (Slot* slot : side.equipSlots) {
    // Matches the position that the slot reports, not its place in the list, which can differ when
    // a position has no slot.
    if (slot->GetEquipSlotsIndex() == position) return slot;
  }
  return nullptr;
}

Slot* NeighbourOfEquipment(const Side& side, int position, Direction direction) {
  switch (direction) {
    case Direction::Up:
    // Equipment position 2 lies under bag index 2, in the first bag row, so both directions lead
    // to the same slot.
    case Direction::Top: return PointerAt(side.bagSlots, position);
    case Direction::Left: return EquipmentAt(side, position - 1);
    // A position of -1 plus 1 would name the first piece of equipment, so negative positions are
    // refused. To the left they only get lower, and EquipmentAt turns them down.
    case Direction::Right: return position < 0 ? nullptr : EquipmentAt(side, position + 1);
    default: return nullptr;
  }
}

Slot* NeighbourInBag(const Side& side, int index, Direction direction) {
  switch (direction) {
    // Equipment is found only below the first bag row: an index of kBagRowSize or more is out of
    // range for EquipmentAt.
    case Direction::Down: return EquipmentAt(side, index);
    case Direction::Left: return PointerAt(side.bagSlots, index - 1);
    case Direction::Right: return PointerAt(side.bagSlots, index + 1);
    case Direction::Top: return PointerAt(side.bagSlots, index);
    default: return nullptr;
  }
}

// The index of a slot that is on the board; -1 for any other.
int BoardIndex(const CloudHandler& run, const Slot* slot) {
  // Market slots do have an index in GetSlotIndex, but no neighbours, row or column, so they are
  // turned away here.
  return slot && slot->slotType != SlotType::Market ? GetSlotIndex(run, slot) : -1;
}

}  // namespace

int GetSlotIndex(const CloudHandler& run, const Slot* slot) {
  // A null slot is treated like type None and gives -1. The other types are searched by address,
  // so a slot that has left its list gives -1 too.
  switch (slot ? slot->slotType : SlotType::None) {
    case SlotType::PlayerBag: return PositionOf(run.side(slot->site).bagSlots, slot);
    case SlotType::Equipment: return PositionOf(run.side(slot->site).equipSlots, slot);
    case SlotType::Market: return PositionOf(run.offers.marketSlots, slot);
    default: return -1;
  }
}

Slot* GetSlot(const CloudHandler& run, const Slot* slot, Direction direction) {
  const int index = BoardIndex(run, slot);
  if (index < 0) return nullptr;
  const Side& side = run.side(slot->site);
  // For equipment, `index` only proves that the slot is on the board. The neighbour is found from
  // the reported position.
  return slot->slotType == SlotType::Equipment ? NeighbourOfEquipment(side, slot->GetEquipSlotsIndex(), direction)
                                               : NeighbourInBag(side, index, direction);
}

std::vector<Slot*> GetSlotsOfSameRow(const CloudHandler& run, const Slot* slot) {
  if (BoardIndex(run, slot) < 0) return {};
  const Side& side = run.side(slot->site);
  if (slot->slotType == SlotType::Equipment) return side.equipSlots;
  std::vector<Slot*> bag;
  for (const auto& bagSlot : side.bagSlots) bag.push_back(bagSlot.get());
  return bag;
}

std::vector<Slot*> GetSlotsOfSameColumn(const CloudHandler& run, const Slot* slot) {
  const int index = BoardIndex(run, slot);
  if (index < 0) return {};
  const Side& side = run.side(slot->site);
  // The bag is one flat list, row after row: index kBagRowSize + 2 is in column 2. Equipment is a
  // single row, so its list index is the column.
  const int column = slot->slotType == SlotType::Equipment ? index : index % kBagRowSize;
  std::vector<Slot*> slots;
  slots.reserve(kColumnHeight + 1);
  for (int row = 0; row < kColumnHeight; ++row) slots.push_back(PointerAt(side.bagSlots, column + row * kBagRowSize));
  // Equipment comes after the bag rows, and the slot that was asked about is itself part of the
  // result.
  slots.push_back(PointerAt(side.equipSlots, column));
  std::erase(slots, nullptr);
  return slots;
}

}  // namespace lantern
