#pragma once

#include <vector>

#include "engine/input_events.h"
#include "game/prepare/help_page_layout.h"
#include "game/services/singleton.h"

namespace lantern::game {

class SlotUI;

// One row of the catalogue: the cards of one level. It hides while it has none.
class LevelItemData : public Component {
 public:
  void SetLevelData(int level, const std::vector<Site>& sites);
  // Whether a card of the row carries the not-for-sale mark.
  bool ShowsNotForSale() const;

 private:
  LevelRowLayout ui_ = BuildLevelRow(GetNode());
  std::vector<SlotUI*> itemSlots_;
};

// The catalogue: every card that a run with the given sites can meet, by level. It is filled anew at each opening.
class HelpPageUI : public Singleton<HelpPageUI>, public ClickHandler {
 public:
  HelpPageUI();

  void OpenHelpPage(const std::vector<Site>& sites);
  void CloseHelpPage();
  bool isOpen() const { return ui_.content.IsActive(); }

  // A click beside the cards lets go of the selected one.
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnEnable() override;

  HelpPageLayout ui_ = BuildHelpPage(GetNode());
  std::vector<LevelItemData*> levelItemDatas_;  // row i shows level i
};

}  // namespace lantern::game
