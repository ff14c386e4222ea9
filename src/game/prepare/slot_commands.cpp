/*
 * Translates a drop or a button press into one command for the command center. The source slot's
 * type and the kind of widget under the pointer choose the command, and the indexes of both travel
 * as its two numbers. DropSlot sorts out the target and hands over to the move, sell and lock
 * functions, which the buttons can also call directly. Nothing here changes a slot or a fighter: a
 * true result means that a command was sent, not what came of it.
 */
#include "game/prepare/slot_commands.h"

#include <algorithm>

#include "game/prepare/fighter_base.h"
#include "game/prepare/merchant.h"
#include "game/prepare/prepare_layout.h"
#include "game/services/command_center.h"
#include "game/stage/fighter_coll.h"
#include "game/stage/fighter_control.h"
#include "game/widgets/slot_ui.h"

namespace lantern::game {
namespace {

using enum Command;

// Stands in a command's number where there is no slot or teammate to name.
constexpr int kNobody = -1;

// The constant true lets callers return the call directly or put it at the end of an && chain,
// where it runs after the conditions before it have passed.
bool Send(Command command, int para1, int para2 = 0) {
  CommandCenter::Instance()->TransferCommand(command, para1, para2);
  return true;
}

// The position in the teammates list is what commands carry. A fighter outside that list gives
// kNobody.
int TeammateIndex(const FighterUI* fighter) {
  const std::vector<FighterUI*>& teammates = FighterControl::Instance()->teammates();
  const auto found = std::find(teammates.begin(), teammates.end(), fighter);
  return found == teammates.end() ? kNobody : static_cast<int>(found - teammates.begin());
}

// The pointer may have met any part of the widget.
template <class Widget>
Widget* As(const Node* target) {
  return target ? target->GetInParents<Widget>() : nullptr;
}

bool IsOffer(const SlotUI& slot) {
  return slot.slotType == SlotType::Market || slot.slotType == SlotType::Character || slot.slotType == SlotType::Task;
}

bool DropTask(const SlotUI& task, const Node* target) {
  // Released over nothing, a task is burned without an item: task 1 sends BurnTask with 1 and -1.
  if (!target) return Send(BurnTask, task.slotIndex, kNobody);
  const SlotUI* toSlot = As<SlotUI>(target);
  // A target that is no slot is treated like a slot of type None, so dropping a task on a fighter
  // or a button sends nothing.
  switch (toSlot ? toSlot->slotType : SlotType::None) {
    case SlotType::PlayerBag: return Send(BurnTaskWithBagItem, task.slotIndex, toSlot->slotIndex);
    case SlotType::Equipment: return Send(BurnTaskWithEquipItem, task.slotIndex, toSlot->slotIndex);
    default: return false;
  }
}

}  // namespace

bool MoveSlotItem(const SlotUI& fromSlot, const SlotUI& toSlot, bool single) {
  const bool toBag = toSlot.slotType == SlotType::PlayerBag;
  // Item ID 0 marks an empty slot. A card put back on its own slot is no move, and offers cannot
  // receive cards.
  if (fromSlot.itemID == 0 || &fromSlot == &toSlot || !(toBag || toSlot.slotType == SlotType::Equipment)) return false;
  const auto send = [&](Command intoBag, Command intoEquipment) {
    return Send(toBag ? intoBag : intoEquipment, fromSlot.slotIndex, toSlot.slotIndex);
  };
  switch (fromSlot.slotType) {
    // One card of a stack can be split off into another bag slot, but equipping ignores `single`.
    // From bag slot 2 to bag slot 5, a single card sends RightClickBagToBag with 2 and 5.
    case SlotType::PlayerBag: return send(single ? RightClickBagToBag : BagToBag, BagToEquip);
    case SlotType::Market: return send(BuyToBag, BuyToEquip);
    case SlotType::Equipment: return send(EquipToBag, EquipToEquip);
    default: return false;
  }
}

bool MoveSlotItem(const SlotUI& fromSlot, const FighterUI& fighter, bool single) {
  const int teammate = TeammateIndex(&fighter);
  // A fighter that is not a teammate takes no cards, so this also turns away drops on other
  // figures.
  if (fromSlot.itemID == 0 || teammate == kNobody) return false;
  switch (fromSlot.slotType) {
    case SlotType::PlayerBag: return Send(single ? RightClickBagToFighter : BagToFighter, fromSlot.slotIndex, teammate);
    case SlotType::Market: return Send(BuyToFighter, fromSlot.slotIndex, teammate);
    case SlotType::Equipment: return Send(EquipToFighter, fromSlot.slotIndex, teammate);
    // A character offer can go to a teammate here, while the overload for slots refuses it.
    case SlotType::Character: return Send(RecruitToFighter, fromSlot.slotIndex, teammate);
    default: return false;
  }
}

bool CanSell(const SlotUI& slot) {
  return slot.itemID != 0 && (slot.slotType == SlotType::PlayerBag || slot.slotType == SlotType::Equipment);
}

bool SellItem(const SlotUI& slot, bool single) {
  if (!CanSell(slot)) return false;
  // Equipment has no command for a part of a stack, so `single` is dropped here.
  if (slot.slotType == SlotType::Equipment) return Send(EquipSell, slot.slotIndex);
  return Send(single ? RightClickBagSell : BagSell, slot.slotIndex);
}

bool LockItem(const SlotUI& slot) {
  // The slot type goes along because an index alone does not tell which row of offers is meant.
  return slot.itemID != 0 && IsOffer(slot) && Send(Lock, slot.slotIndex, static_cast<int>(slot.slotType));
}

bool DropSlot(const SlotUI& fromSlot, const Node* target, bool single) {
  // Tasks come before the null check, because for them an empty target is a valid drop.
  if (fromSlot.slotType == SlotType::Task) return DropTask(fromSlot, target);
  if (!target) return false;
  if (const SlotUI* toSlot = As<SlotUI>(target)) return MoveSlotItem(fromSlot, *toSlot, single);
  if (const FighterColl* figure = As<FighterColl>(target)) return MoveSlotItem(fromSlot, *figure->fighter, single);
  // The tag is read from the very node that was hit, whereas As also searches its parents.
  if (target->Tag() == kSellTag) return SellItem(fromSlot, single);
  if (target->Tag() == kLockTag) return LockItem(fromSlot);
  if (Merchant* merchant = As<Merchant>(target)) {
    // The merchant takes a drop two ways: an offer is locked, and a card the player owns is sold.
    if (IsOffer(fromSlot)) return LockItem(fromSlot);
    merchant->SellItem();
    return SellItem(fromSlot, single);
  }
  const FighterBase* stand = As<FighterBase>(target);
  // A fighter stand accepts character offers and nothing else. The command carries the offer's
  // index and the stand's.
  return stand && fromSlot.slotType == SlotType::Character &&
         Send(RecruitTeammate, fromSlot.slotIndex, stand->baseIndex);
}

void DropFighter(const FighterUI& fighter, const Node* target) {
  const int teammate = TeammateIndex(&fighter);
  // A figure is looked for before a stand, so a drop that meets a figure exchanges the two even if
  // a stand is also among its parents.
  if (const FighterColl* other = As<FighterColl>(target)) {
    Send(ExchangeFighter, teammate, TeammateIndex(other->fighter));
  } else if (const FighterBase* stand = As<FighterBase>(target)) {
    Send(MoveTeammate, teammate, stand->baseIndex);
  } else if (As<Merchant>(target)) {
    Send(SellTeammate, teammate);
  } else {
    // A drop that fits no case still sends a command, with kNobody in both places, so each fighter
    // drag ends in exactly one command.
    Send(ExchangeFighter, kNobody, kNobody);
  }
}

}  // namespace lantern::game
