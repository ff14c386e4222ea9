#pragma once

#include "game/common.h"
#include "model/view_data.h"

namespace lantern::game {

enum class SlotState { None, Selected, Standby };

// The widget of one card slot. It builds its look on its own node and sizes that in InitializeSlot.
class SlotUI : public Component {
 public:
  static constexpr Vec2 kSize{250, 250};
  // Of a character or task offer.
  static constexpr Vec2 kCardSize{255, 400};

  SlotType slotType = SlotType::None;
  SlotState state = SlotState::None;
  int itemID = 0;
  int amount = 0;
  int slotIndex = 0;

  void InitializeSlot(SlotType type) {
    slotType = type;
    GetNode().Sized(type == SlotType::Character || type == SlotType::Task ? kCardSize : kSize);
  }
  void UpdateSlot(const SlotAnimPiece&, SlotType) {}
  void SetCollectionSlot(int /*itemID*/) {}
  void SetState(SlotState) {}
  void SetEnable(bool) {}
  void SetHide(bool) {}
  void SetDied(bool) {}
  void SetAmountDisplay(int) {}
  // For the card that is being dragged out. SetState(None) restores it.
  void DimIcon() {}
};

}  // namespace lantern::game
