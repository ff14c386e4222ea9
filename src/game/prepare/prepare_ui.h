#pragma once

#include <vector>

#include "game/services/config.h"
#include "game/services/singleton.h"
#include "model/view_data.h"

namespace lantern::game {

class FighterUI;
class SlotUI;

// The preparation screen: turns gestures into commands and redraws from each record.
class PrepareUI : public Singleton<PrepareUI> {
 public:
  // `panels` is the layer above the world that is shown along with this screen.
  PrepareUI(const Config&, Node& /*panels*/) {}

  bool inputEnable = false;
  bool SelectMode = false;

  bool ExistStandByUnit() const { return false; }
  void CancelStandbySlot() {}
  void UpdateSlotList(std::vector<SlotUI*>& /*slots*/, const std::vector<SlotAnimPiece>& /*pieces*/, SlotType) {}
  void HighlightItemType(ItemType) {}
  void HighlightAllItems() {}
  void DealBeginDragEvent(FighterUI&) {}
  void DealEndDragFighterEvent(FighterUI&, Node* /*target*/) {}
  void DealClickFighterEvent(FighterUI&) {}
  void EscToMainMenu() {}
};

}  // namespace lantern::game
