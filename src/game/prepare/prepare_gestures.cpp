// The selection and the drags of the preparation screen.

#include "engine/engine.h"
#include "game/prepare/cursor_manager.h"
#include "game/prepare/fighter_base.h"
#include "game/prepare/prepare_layout.h"
#include "game/prepare/prepare_ui.h"
#include "game/prepare/slot_commands.h"
#include "game/prepare/targeting_arrow.h"
#include "game/services/event_handler.h"
#include "game/services/resource_manager.h"
#include "game/stage/fighter_control.h"
#include "game/stage/fighter_ui.h"
#include "game/widgets/slot_ui.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

// In place of an item type, for a task that takes any card.
constexpr int kAnyItemType = 100;
constexpr int kRightButton = 1;
constexpr float kSettleSeconds = 0.2f;

const ItemDetails* ItemOf(const SlotUI& slot) { return ResourceManager::Instance()->GetItemDetails(slot.itemID); }

// An item ID without details, such as that of an empty slot, counts as holding no type at all.
bool Holds(const SlotUI& slot, ItemType type) {
  const ItemDetails* item = ItemOf(slot);
  return item && item->IsType(type);
}

}  // namespace

// A snapshot of which card a slot shows. The amount is not part of it, so a stack that merely
// grows or shrinks keeps its selection in DropStaleGestures.
PrepareUI::ShownCard PrepareUI::ShownCard::Of(const SlotUI& slot) {
  return {slot.slotType, slot.slotIndex, slot.itemID};
}

// --- Slots

void PrepareUI::OnSlotBehaviourEvent(SlotUI& slot, UIBehaviour behaviour, int para, Node* target) {
  switch (behaviour) {
    case UIBehaviour::Click: return DealClickSlotEvent(slot, para == kRightButton);
    case UIBehaviour::Enter: return DealPointerEnterSlotEvent(slot);
    case UIBehaviour::Exit: return DealPointerExitSlotEvent(slot);
    case UIBehaviour::BeginDrag: return DealBeginDragEvent(slot, para == kRightButton);
    case UIBehaviour::EndDrag: return DealEndDragEvent(slot, target);
  }
}

void PrepareUI::DealPointerEnterSlotEvent(SlotUI& slot) {
  // While a card is selected, hovering marks places it could go: any bag slot, and equipment slots
  // only for a weapon or helmet. The tip stays with the selected card. Without a selection, empty
  // slots do not react.
  if (standbySlot_) {
    const bool wearable = Holds(*standbySlot_, ItemType::Weapon) || Holds(*standbySlot_, ItemType::Helmet);
    if (slot.slotType == SlotType::PlayerBag || (slot.slotType == SlotType::Equipment && wearable)) {
      slot.SetState(SlotState::Selected);
    }
  } else if (slot.itemID != 0) {
    slot.SetState(SlotState::Selected);
    ToolTipUI::Instance()->ShowItemToolTip(slot, false);
  }
}

void PrepareUI::DealPointerExitSlotEvent(SlotUI& slot) {
  // The selected slot keeps its standby look when the pointer leaves it, and its tip stays open as
  // well.
  if (standbySlot_ != &slot) slot.SetState(SlotState::None);
  if (!ExistStandByUnit()) ToolTipUI::Instance()->HideToolTip();
}

void PrepareUI::DealClickSlotEvent(SlotUI& slot, bool rightButton) {
  if (SelectMode) {
    if (!rightButton && slot.itemID != 0) ToolTipUI::Instance()->SetItemsHighlight(false);
  } else if (rightButton) {
    if (!inputEnable) return;
    LockItem(slot);
    CancelStandbySlot();
  } else {
    const bool owned = slot.slotType == SlotType::PlayerBag || slot.slotType == SlotType::Equipment;
    // Worked out before CancelStandbySlot clears the selection, because the last line still needs
    // to know whether this click was a move. With the input locked a click moves nothing and just
    // selects the card.
    const bool moves = standbySlot_ && owned && inputEnable;
    if (moves) MoveSlotItem(*standbySlot_, slot, true);
    // SetStandbySlot does not reset an earlier slot, so the old selection is cancelled before a
    // new one is made.
    CancelStandbySlot();
    if (!moves && slot.itemID != 0) SetStandbySlot(slot);
  }
}

void PrepareUI::DealBeginDragEvent(SlotUI& slot, bool rightButton) {
  if (SelectMode) return;
  rightClickDrag_ = rightButton;
  if (standbySlot_ != &slot) CancelStandbySlot();
  const ItemDetails* item = ItemOf(slot);
  if (!item) return;
  SetStandbySlot(slot);

  // A task that names the cards it takes is aimed with an arrow and stays in place. Everything
  // else is carried by the cursor.
  if (slot.slotType == SlotType::Task && !item->appointedValues.empty()) {
    const int wanted = item->appointedValues.front();
    drag_ = Drag::Arrow;
    TargetingArrow::Instance()->EnableArrow(slot.GetNode());
    ToolTipUI::Instance()->SetItemsHighlight(true, wanted != kAnyItemType, static_cast<ItemType>(wanted));
  } else {
    drag_ = Drag::Card;
    // The right button takes a single card and the left one the whole stack: from a stack of 5 the
    // cursor carries 1 or 5.
    CursorManager::Instance()->SetDragItem(*item, rightClickDrag_ ? 1 : slot.amount);
    ShowDrag();
  }
}

void PrepareUI::DealEndDragEvent(SlotUI& fromSlot, Node* target) {
  // A drag that never began, or that has been called off, drops nothing.
  if (drag_ == Drag::None || standbySlot_ != &fromSlot) return;
  // Kept aside because StopDrag resets rightClickDrag_, while DropSlot still has to know how many
  // cards were carried.
  const bool single = rightClickDrag_;
  StopDrag();
  CancelStandbySlot();
  if (!DropSlot(fromSlot, target, single)) Scale(fromSlot.GetNode(), 1, kSettleSeconds);
}

// --- Teammates

void PrepareUI::DealClickFighterEvent(FighterUI& fighter) {
  if (SelectMode) return;
  // With a card selected, a click on a teammate gives the card to them; otherwise it selects the
  // teammate.
  if (standbySlot_) {
    MoveSlotItem(*standbySlot_, fighter, true);
    CancelStandbySlot();
  } else {
    SetStandbyFighter(fighter);
  }
}

void PrepareUI::DealBeginDragEvent(FighterUI& fighter) {
  // A teammate's fighterID is looked up like an item ID, and the cursor shows that item during the
  // drag. Without such an item no drag starts.
  const ItemDetails* card = ResourceManager::Instance()->GetItemDetails(fighter.fighterID);
  if (SelectMode || !card) return;
  // Has to come before drag_ is set, since it calls StopDrag and would end the new drag at once.
  OnClickEmptyEvent();
  fighter.HideFighterDetails();
  drag_ = Drag::Fighter;
  CursorManager::Instance()->SetDragItem(*card, 1);
  ShowDrag();
}

void PrepareUI::DealEndDragFighterEvent(FighterUI& fighter, Node* target) {
  // A drag that was called off has already set drag_ to None, so its late end drops nobody.
  if (drag_ != Drag::Fighter) return;
  StopDrag();
  DropFighter(fighter, target);
}

// --- The selection

void PrepareUI::SetStandbySlot(SlotUI& slot) {
  // Slot and teammate are not selected together: a new slot drops the teammate, and a click on a
  // teammate uses up the selected slot.
  CancelStandbyFighter();
  slot.SetState(SlotState::Standby);
  standbySlot_ = slot;
  standbyCard_ = ShownCard::Of(slot);
  ToolTipUI::Instance()->ShowItemToolTip(slot, true);
  ui_->stall.sellItemBt.SetInteractable(CanSell(slot));
}

// Does nothing without a selected slot, so callers need not check. For the same reason it cannot
// end a teammate's drag, which has no slot.
void PrepareUI::CancelStandbySlot() {
  if (!standbySlot_) return;
  // Comes before standbySlot_ is cleared, because StopDrag uses it to restore the amount shown on
  // the slot.
  StopDrag();
  SlotUI& slot = *std::exchange(standbySlot_, nullptr);
  slot.SetState(SlotState::None);
  slot.GetNode().Scaled(1);
  ui_->stall.sellItemBt.SetInteractable(false);
  ToolTipUI::Instance()->HideToolTip();
}

void PrepareUI::SetStandbyFighter(FighterUI& fighter) {
  CancelStandbyFighter();
  standbyFighter_ = fighter;
  fighter.standby = true;
  fighter.SetSelected(true);
  fighter.ShowFighterDetails();
}

void PrepareUI::CancelStandbyFighter() {
  if (!standbyFighter_) return;
  FighterUI& fighter = *std::exchange(standbyFighter_, nullptr);
  fighter.standby = false;
  fighter.SetSelected(false);
  fighter.HideFighterDetails();
}

void PrepareUI::OnClickEmptyEvent() {
  // Called directly as well as through CancelStandbySlot, to reach the drags of teammates.
  StopDrag();
  CancelStandbySlot();
  CancelStandbyFighter();
}

// --- The drag in progress

// A record resets the slots and the stands, so this is repeated in every frame of a drag.
void PrepareUI::ShowDrag() {
  if (drag_ == Drag::Card) {
    // Dragging one card out of 5 leaves 4 on the slot. Dragging the stack, or one card out of 1,
    // leaves 0 and dims the icon.
    const int staying = rightClickDrag_ ? standbySlot_->amount - 1 : 0;
    standbySlot_->SetAmountDisplay(staying);
    if (staying <= 0) standbySlot_->DimIcon();
  }
  // The stands light up for a teammate or a card from the character slots. The type is read only
  // for a card drag, as a teammate's drag has no standbySlot_.
  if (drag_ == Drag::Fighter || (drag_ == Drag::Card && standbySlot_->slotType == SlotType::Character)) {
    for (FighterBase* stand : ui_->fighterBases) stand->HighlightBase();
  }
}

void PrepareUI::StopDrag() {
  const Drag ended = std::exchange(drag_, Drag::None);
  // Leaving here keeps rightClickDrag_ as it is. DealBeginDragEvent sets that flag and may then
  // cancel an older selection, which would wipe it if the reset came first.
  if (ended == Drag::None) return;
  rightClickDrag_ = false;
  CursorManager::Instance()->CancelDragItem();
  for (FighterBase* stand : ui_->fighterBases) stand->CancelHighlightBase();
  if (ended == Drag::Card && standbySlot_) standbySlot_->SetAmountDisplay(standbySlot_->amount);
  if (ended == Drag::Arrow) {
    TargetingArrow::Instance()->DisableArrow();
    ToolTipUI::Instance()->SetItemsHighlight(false);
  }
}

// Widgets keep the end of a drag to themselves while the input is locked, and a record can take away what was picked.
void PrepareUI::DropStaleGestures() {
  // A locked input or a pointer that no longer drags ends the gesture along with any selection.
  if (drag_ != Drag::None && !(inputEnable && GetEngine().GetInput().IsDragging())) OnClickEmptyEvent();
  // The widget can stay on screen while a record puts another card in it, so being shown is not
  // enough: type, index and item must still match the snapshot.
  if (standbySlot_ && !(standbySlot_->GetNode().IsShown() && ShownCard::Of(*standbySlot_) == standbyCard_)) {
    CancelStandbySlot();
  }
  if (standbyFighter_ && !standbyFighter_->GetNode().IsShown()) CancelStandbyFighter();
}

// --- Select mode

std::vector<SlotUI*> PrepareUI::OwnedItemSlots() const {
  // A copy, so that adding the teammates' equipment slots leaves the bag's own list unchanged.
  std::vector<SlotUI*> slots = playerBagSlots_;
  for (const FighterUI* teammate : FighterControl::Instance()->teammates()) {
    slots.insert(slots.end(), teammate->equipSlots.begin(), teammate->equipSlots.end());
  }
  return slots;
}

// Only switches slots off, empty ones included. HighlightAllItems has to run before another type
// is highlighted, or slots dimmed earlier stay dimmed.
void PrepareUI::HighlightItemType(ItemType type) {
  for (SlotUI* slot : OwnedItemSlots()) {
    if (!Holds(*slot, type)) slot->SetEnable(false);
  }
}

void PrepareUI::HighlightAllItems() {
  for (SlotUI* slot : OwnedItemSlots()) slot->SetEnable(true);
}

}  // namespace lantern::game
