#pragma once

#include "game/common.h"

// Which command a card or a teammate sends when it is put somewhere. Those that return a bool tell whether they sent
// one. `single` moves or sells one card of a bag stack instead of all of it.
namespace lantern::game {

class FighterUI;
class SlotUI;

bool MoveSlotItem(const SlotUI& fromSlot, const SlotUI& toSlot, bool single);
bool MoveSlotItem(const SlotUI& fromSlot, const FighterUI& fighter, bool single);
// Only the player's own cards are sold: those of the bag and the equipment, not the stall's offers.
bool CanSell(const SlotUI& slot);
bool SellItem(const SlotUI& slot, bool single);
bool LockItem(const SlotUI& slot);

// `target` is what lies under the pointer, or null for nothing.
bool DropSlot(const SlotUI& fromSlot, const Node* target, bool single);
void DropFighter(const FighterUI& fighter, const Node* target);

}  // namespace lantern::game
