/*
 * Fills the catalogue from the item table with slots borrowed from the pool. HelpPageUI makes its
 * rows once; at each opening every row gives back its old slots and takes new ones for the cards
 * that fit the sites. Opening, closing and a click beside the cards all drop the selection, which
 * is held by the prepare screen.
 */
#include "game/prepare/help_page_ui.h"

#include <algorithm>

#include "engine/widgets/scroll_view.h"
#include "game/prepare/prepare_ui.h"
#include "game/services/event_handler.h"
#include "game/services/resource_manager.h"
#include "game/stage/pool_manager.h"
#include "game/widgets/slot_ui.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

constexpr int kLevelText = 100000033;
constexpr int kCharactersText = 110000521;

// The characters are the cards of level 0. The keyword entries of the table lie below it, and so in no row.
constexpr int kCharacterLevel = 0;
// One more than the entries of the list: 4 entries would give a top level of 5, and so six rows,
// from 0 to 5.
constexpr int kTopLevel = Settings::levelUpExpList.size() + 1;

void DropSelection() {
  PrepareUI::Instance()->CancelStandbySlot();
  ToolTipUI::Instance()->HideAllTips();
}

}  // namespace

void LevelItemData::SetLevelData(int level, const std::vector<Site>& sites) {
  PoolManager& pool = *PoolManager::Instance();
  for (SlotUI* slot : itemSlots_) {
    // The slot goes back for use elsewhere, so the placement it had in this row is undone first.
    slot->GetNode().Anchored(kCenter).At(0, 0);
    pool.DestroySlot(*slot);
  }
  itemSlots_.clear();
  ui_.levelText.SetText(std::to_string(level));
  ui_.caption.SetLanguageID(level == kCharacterLevel ? kCharactersText : kLevelText);

  for (const ItemDetails& item : ResourceManager::Instance()->itemDataList()) {
    if (item.level != level) continue;
    // A card without a site fits any run, and the others need theirs among the given ones. Empty
    // sites thus leave only the cards without one.
    if (item.site != Site::None && std::find(sites.begin(), sites.end(), item.site) == sites.end()) continue;
    SlotUI& slot = *itemSlots_.emplace_back(&pool.GetSlot());
    slot.GetNode().SetParent(ui_.slots).Scaled(1);
    slot.InitializeSlot(SlotType::Collection);
    slot.SetCollectionSlot(item.itemID);
  }
  GetNode().SetActive(!itemSlots_.empty());
}

bool LevelItemData::ShowsNotForSale() const {
  return std::ranges::any_of(itemSlots_, [](const SlotUI* slot) {
    const ItemDetails* item = ResourceManager::Instance()->GetItemDetails(slot->itemID);
    // A slot whose item is not found counts as unmarked.
    return item && !item->isShopItem;
  });
}

HelpPageUI::HelpPageUI() {
  for (int level = kCharacterLevel; level <= kTopLevel; ++level) {
    levelItemDatas_.push_back(&ui_.rows.Add(fmt::format("Level{}", level)).Attach<LevelItemData>());
  }
  ui_.closeBt.OnClick([this] { CloseHelpPage(); });
}

void HelpPageUI::OnEnable() {
  WhileEnabled(EventHandler::RunEndedEvent.Add([this] { CloseHelpPage(); }));
}

void HelpPageUI::OpenHelpPage(const std::vector<Site>& sites) {
  // First, since the selected slot may be one of those that go back to the pool.
  DropSelection();
  int level = kCharacterLevel;
  for (LevelItemData* row : levelItemDatas_) row->SetLevelData(level++, sites);
  // Comes after the rows are filled, since it looks at the slots they have just taken.
  ui_.ShowLegend(std::ranges::any_of(levelItemDatas_, &LevelItemData::ShowsNotForSale));
  ui_.scroll.ScrollTo(0);
  ui_.content.Show();
}

void HelpPageUI::CloseHelpPage() {
  ui_.content.Hide();
  DropSelection();
}

void HelpPageUI::OnPointerClick(const PointerEvent&) { DropSelection(); }

}  // namespace lantern::game
