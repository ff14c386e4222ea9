/*
 * On hover, fetches the localized text, fills in the money counters as they stand at that moment
 * and hands it to the shared ToolTipUI; leaving hides the tip.
 */
#include "game/widgets/show_dialog_tip.h"

#include "game/services/localization.h"
#include "game/stage/view_manager.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {

std::string ShowDialogTip::TranslateDialogTip(std::string text) {
  const PropertyData& counters = ViewManager::Instance()->lastPropertyData();
  // The closing bracket is part of the key, so this does not match inside "[MONEYNEXTTURN]".
  text = Replace(std::move(text), "[MONEY]", std::to_string(counters.playerMoney));
  return Replace(std::move(text), "[MONEYNEXTTURN]", std::to_string(counters.moneyNextTurn));
}

void ShowDialogTip::OnPointerEnter(const PointerEvent&) {
  ToolTipUI::Instance()->ShowDialogTip(TranslateDialogTip(LocalText(textID_)), GetNode().WorldPosition(), showFromLeft_,
                                       showFromUp_);
}

void ShowDialogTip::OnPointerExit(const PointerEvent&) { ToolTipUI::Instance()->HideDialogTip(); }

}  // namespace lantern::game
