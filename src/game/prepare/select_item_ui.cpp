/*
 * Runs one choice from opening to closing. Opening locks the game state, fills and arranges the
 * cards, fades the panel in and offers the fold button a second later. The first accepted click
 * sends the card's position, then a fade leads to CloseSelectPage, which sets the state back to
 * Play. The end of a run closes an open panel at once. Routines and tweens may outlast the step
 * that began them, so both opening and closing stop the routines first.
 */
#include "game/prepare/select_item_ui.h"

#include "engine/animator.h"
#include "engine/widgets/button.h"
#include "game/services/command_center.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/widgets/general_button.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

constexpr int kHideText = 110000511;
constexpr int kShowText = 110000512;

constexpr float kFadeSeconds = 0.3f;
constexpr float kFoldSeconds = 0.2f;

}  // namespace

SelectItemUI::SelectItemUI() {
  ui_.hideOrShowBt.OnClick([this] { HideOrShow(); });
}

void SelectItemUI::OnEnable() {
  WhileEnabled(EventHandler::RunEndedEvent.Add([this] {
    // The check matters because closing also sets the game state to Play, which a panel that is
    // not open has no business changing.
    if (isOpen()) CloseSelectPage();
  }));
}

void SelectItemUI::OpenSelectItemPage(const std::vector<int>& choices) {
  // One choice may lead straight to the next, which the fading of the first must not close.
  StopAllRoutines();
  ToolTipUI::Instance()->HideAllTips();
  EventHandler::UpdateGameStateEvent(Gamestate::LockControl);

  for (std::size_t i = 0; i < ui_.itemChoices.size(); ++i) {
    ItemTip& card = *ui_.itemChoices[i];
    // Cards are reused between openings, so each is hidden first and those beyond the number of
    // choices stay so.
    card.GetNode().Hide();
    if (i >= choices.size()) continue;
    if (const ItemDetails* item = ResourceManager::Instance()->GetItemDetails(choices[i])) {
      card.SetRawItemToolTip(*item, true);
    }
    card.interactable = true;
    card.index = static_cast<int>(i);
    card.GetNode().Show();
  }
  // This needs the final visibility and content of the cards, and ShowBody below needs the tray
  // size it sets.
  ui_.ArrangeCards();

  inputEnable_ = true;
  ui_.hideOrShowBt.GetNode().Hide();
  // A panel that was folded when it last closed would otherwise open folded. Zero seconds leaves
  // no movement to see.
  ShowBody(true, 0);
  Fade(ui_.content.Show(), 1, kFadeSeconds);
  ui_.selectPanelAnim.SetTrigger("pop");
  StartRoutine(OfferFolding());
}

Routine SelectItemUI::OfferFolding() {
  co_await Seconds(1);
  ui_.hideOrShowBt.GetNode().Show();
}

void SelectItemUI::SelectItem(const ItemTip& card) {
  if (!inputEnable_) return;
  // The panel stays visible for the 0.3 seconds of the fade, and a second click in that time must
  // not send another command.
  inputEnable_ = false;
  CommandCenter::Instance()->TransferCommand(Command::FinishSelect, card.index);
  StartRoutine(FadeAndClose());
}

Routine SelectItemUI::FadeAndClose() {
  Fade(ui_.content, 0, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  CloseSelectPage();
}

void SelectItemUI::CloseSelectPage() {
  StopAllRoutines();
  // A fade still under way could otherwise go on changing the alpha after it is set to 0 here.
  KillTweens(ui_.content);
  ui_.content.SetAlpha(0).Hide();
  EventHandler::UpdateGameStateEvent(Gamestate::Play);
}

void SelectItemUI::HideOrShow() {
  // The visibility of the body is itself the fold state, so there is no separate flag to keep in
  // step.
  const bool show = !ui_.bgPanel.IsActive();
  ShowBody(show, kFoldSeconds);
  if (show) EventHandler::CallClickEmptyUIEvent();
}

void SelectItemUI::ShowBody(bool show, float seconds) {
  ui_.bgPanel.SetActive(show);
  ui_.MoveTray(!show, seconds);
  const Node& button = ui_.hideOrShowBt.GetNode();
  button.Get<GeneralButton>()->SetIcon(show ? "ui/icon_eye_shut" : "ui/icon_eye_open");
  button.GetInChildren<LocalizationText>()->SetLanguageID(show ? kHideText : kShowText);
}

}  // namespace lantern::game
