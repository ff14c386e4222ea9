/*
 * Answers two questions for the tutorial by looking at the live screens. CanBeMet searches the
 * node tree of the preparation view for a card that passes the test of the condition, and
 * IsWindowOpen asks the window singletons in turn. Neither changes anything, so both can be asked
 * every frame.
 */
#include "game/tutorial/step_checks.h"

#include <algorithm>

#include "game/prepare/help_page_ui.h"
#include "game/prepare/prepare_ui.h"
#include "game/prepare/select_item_ui.h"
#include "game/services/resource_manager.h"
#include "game/shell/settings_ui.h"
#include "game/stage/fighter_control.h"
#include "game/stage/view_manager.h"
#include "game/story/event_board_ui.h"
#include "game/story/event_note_ui.h"
#include "game/story/event_story_ui.h"
#include "game/widgets/slot_ui.h"

namespace lantern::game {
namespace {

bool IsAffordableOffer(const SlotUI& slot, const ItemDetails&) {
  const bool offer = slot.slotType == SlotType::Market || slot.slotType == SlotType::Character;
  // A price equal to the player's money still counts as affordable.
  return offer && slot.buyPrice <= ViewManager::Instance()->lastPropertyData().playerMoney;
}

bool IsSpareGear(const SlotUI& slot, const ItemDetails& card) {
  return slot.slotType == SlotType::PlayerBag && (card.IsType(ItemType::Weapon) || card.IsType(ItemType::Helmet));
}

// Walks the tree depth first and stops at the first match. A hidden node rules out everything
// below it, and a node with a slot is judged by that slot alone, without a look at its children.
// An unknown itemID is no match. What has to lie in `reach` is the node's screen position, a
// single point, so a card may stick out of the rectangle.
bool ShowsCard(const Node& node, const Rect& reach, bool (*test)(const SlotUI&, const ItemDetails&)) {
  if (!node.IsShown()) return false;
  if (const SlotUI* slot = node.Get<SlotUI>()) {
    const ItemDetails* card = ResourceManager::Instance()->GetItemDetails(slot->itemID);
    return card && test(*slot, *card) && reach.Contains(node.ScreenPosition());
  }
  return std::ranges::any_of(node.Children(), [&](const Node* child) { return ShowsCard(*child, reach, test); });
}

}  // namespace

bool CanBeMet(TutorialFinishCondition condition, const Rect& reach) {
  const Node& screen = PrepareUI::Instance()->GetNode();
  switch (condition) {
    case TutorialFinishCondition::BuyItem: return ShowsCard(screen, reach, IsAffordableOffer);
    case TutorialFinishCondition::Equip:
      // Spare gear is of no use without a teammate to wear it, and the cheap test for one comes
      // before the search.
      return !FighterControl::Instance()->teammates().empty() && ShowsCard(screen, reach, IsSpareGear);
    default: return true;
  }
}

bool IsWindowOpen() {
  // A window of the preparation view that was left open when the view went is in nobody's way.
  if (!PrepareUI::Instance()->GetNode().IsShown()) return SettingsUI::Instance()->isOpen();
  return PrepareUI::Instance()->IsEscapeMenuOpen() || SettingsUI::Instance()->isOpen() ||
         SelectItemUI::Instance()->isOpen() || HelpPageUI::Instance()->isOpen() || EventNoteUI::Instance()->isOpen() ||
         EventBoardUI::Instance()->isOpen() || EventStoryUI::Instance()->IsShowing();
}

}  // namespace lantern::game
