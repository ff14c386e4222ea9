#pragma once

#include <vector>

#include "game/prepare/select_item_layout.h"
#include "game/services/singleton.h"

namespace lantern::game {

// The pick-one panel. It shows up to three cards, keeps the preparation screen locked while it is open, and sends the
// position of the card that is clicked. The player may fold it away to look at the board first.
class SelectItemUI : public Singleton<SelectItemUI> {
 public:
  SelectItemUI();

  void OpenSelectItemPage(const std::vector<int>& choices);
  // Only the first call after an opening counts.
  void SelectItem(const ItemTip& card);
  void CloseSelectPage();
  void HideOrShow();
  bool isOpen() const { return ui_.content.IsActive(); }

 private:
  void OnEnable() override;

  void ShowBody(bool show, float seconds);
  Routine OfferFolding();
  Routine FadeAndClose();

  SelectItemLayout ui_ = BuildSelectItem(GetNode());
  bool inputEnable_ = false;
};

}  // namespace lantern::game
