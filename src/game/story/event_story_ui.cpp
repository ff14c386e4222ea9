/*
 * Runs a visit to one of two houses: the keeper speaks a dialog piece, its options come up, and a
 * click may lead to another piece. ShowDialog makes a piece current and starts DialogCoroutine on
 * it; ClickOption reports the choice to CommandCenter and then follows the option's next piece.
 * currentDialog_ is null between visits. optionsAreUp_ tells how far the routine has come:
 * OnEnable starts an unfinished piece again, and RenewOptions refreshes the buttons of a finished
 * one. Closing folds the panel by a tween that ends in CloseAtOnce.
 */
#include "game/story/event_story_ui.h"

#include "engine/random.h"
#include "engine/widgets/pictures_ahead.h"
#include "game/services/command_center.h"
#include "game/services/display_texts.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/stage/view_manager.h"
#include "game/story/house_layout.h"

namespace lantern::game {
namespace {

constexpr int kDieFaces = 6;
constexpr int kLeaveOption = 2;
constexpr float kPause = 0.3f;
constexpr float kUnaffordableAlpha = 0.3f;
constexpr float kMostSecondsForRoom = 1;
constexpr std::string_view kGambleResult = "[describeGambleResult]";

// By its first action, and by the counters on screen.
bool IsAffordable(const std::vector<ActionUnit>& actions) {
  if (actions.empty()) return true;
  const PropertyData& shown = ViewManager::Instance()->lastPropertyData();
  // Having exactly the amount is enough: a bet of 50 can be paid with 50 but not with 49. A
  // withdrawal needs only a balance above zero, whatever its amount.
  switch (actions.front().actionType) {
    case ActType::SaveMoney:
    case ActType::Bet: return shown.playerMoney >= actions.front().funcAmount.baseAmount;
    case ActType::WithdrawMoney: return shown.bankMoney > 0;
    default: return true;
  }
}

}  // namespace

EventStoryUI::EventStoryUI() : ui_(std::make_unique<HouseLayout>(BuildHouseLayout(GetNode()))) {
  ui_->hideOrShowBt.GetButton().OnClick([this] { HideOrShow(); });
  for (int index = 0; index < DialogPiece::kOptions; ++index)
    ui_->optionBts[index]->OnClick([this, index] { ClickOption(index); });
}

// Defined here, where HouseLayout is complete; the header only declares it, and unique_ptr cannot
// delete an incomplete type.
EventStoryUI::~EventStoryUI() = default;

void EventStoryUI::OnEnable() {
  WhileEnabled(EventHandler::RunEndedEvent.Add([this] { CloseAtOnce(); }));
  // The player may fold a house away and end the turn while its keeper is in mid-sentence.
  if (currentDialog_ && !optionsAreUp_) ShowDialog(currentDialog_->dialogId);
}

void EventStoryUI::OpenEventStory(Reply reply, int dialogId) {
  // Any other reply is ignored before anything is closed, so a visit under way goes on.
  if (reply != Reply::EnterGambleHouse && reply != Reply::EnterMoneyHouse) return;
  // Clears the earlier visit and hides both rooms, so that only the one chosen below is seen.
  CloseAtOnce();
  if (reply == Reply::EnterGambleHouse) {
    diceResult_ = RandomInt(0, kDieFaces - 1);
    // The result counts from 0 and the pictures from 1: a result of 0 shows ui/die_1.
    ui_->diceImg.SetSprite(fmt::format("ui/die_{}", diceResult_ + 1));
  }
  currentStoryAnim_ = reply == Reply::EnterGambleHouse ? &ui_->gambleHouseAnim : &ui_->moneyHouseAnim;
  currentStoryAnim_->GetNode().Show();
  // The room's backdrop is large, and the room comes in once it is decoded rather than bare.
  RevealWithPictures(GetEngine(), currentStoryAnim_->GetNode(), kMostSecondsForRoom);
  // A fold from the last close may still be running. Left alone, it would shrink the new visit's
  // panel and then close it through its OnComplete.
  KillTweens(ui_->contentWithoutBg.Scaled(1));
  ui_->hideOrShowBt.GetNode().Show();
  // No piece is current yet, so this leaves the options alone; they come up with the piece started
  // next.
  SetShown(true);
  ShowDialog(dialogId);
  currentStoryAnim_->PlayDefault();
}

// The panel folds away by a tween rather than a routine: leaving the preparation screen meanwhile would stop a routine
// and leave the dimmer up, over nothing, for the next return.
void EventStoryUI::CloseEventStory() {
  StopAllRoutines();
  // Cleared at the start of the fold, so that a click on an option during its 0.2 seconds does
  // nothing.
  currentDialog_ = nullptr;
  ui_->hideOrShowBt.GetNode().Hide();
  Scale(ui_->contentWithoutBg, {0.9f, 0}, 0.2f).Eased(Ease::InOutSine).OnComplete([this] { CloseAtOnce(); });
}

void EventStoryUI::CloseAtOnce() {
  StopAllRoutines();
  currentDialog_ = nullptr;
  for (Node* node :
       {&ui_->content, &ui_->hideOrShowBt.GetNode(), &ui_->moneyHouseAnim.GetNode(), &ui_->gambleHouseAnim.GetNode()})
    node->Hide();
}

void EventStoryUI::HideOrShow() { SetShown(!IsShowing()); }

bool EventStoryUI::IsShowing() const { return ui_->content.IsActive(); }

void EventStoryUI::SetShown(bool show) {
  ui_->content.SetActive(show);
  ui_->hideOrShowBt.SetPanelShown(show);
  if (show) RenewOptions();
}

// While the house was folded away the player may have bought or sold, so what can be paid is decided again.
void EventStoryUI::RenewOptions() {
  if (currentDialog_ && optionsAreUp_) SetOptions(*currentDialog_);
}

void EventStoryUI::ClickOption(int index) {
  if (!currentDialog_) return;
  // Taken before the command is sent, because its handling may close the house and so clear
  // currentDialog_, which is not read again afterwards.
  const std::optional<DialogPiece::Option> option = currentDialog_->GetOption(index);
  CommandCenter::Instance()->TransferCommand(Command::ClickDialogOption, currentDialog_->dialogId, index);
  if (!option) return;
  // Leaving does not set the abacus or the cup in motion.
  if (index != kLeaveOption && currentStoryAnim_) currentStoryAnim_->PlayAct1Anim();
  // A next identifier of 0 or less means that nothing follows, and the piece stays current.
  if (option->nextTextId > 0) ShowDialog(option->nextTextId);
}

void EventStoryUI::ShowDialog(int dialogID) {
  currentDialog_ = ResourceManager::Instance()->GetContent().dialogData.GetDialogPiece(dialogID);
  if (!currentDialog_) return;
  // Breaks off the piece being told, so that its routine does not go on writing to the bubble and
  // buttons the new one uses.
  StopAllRoutines();
  StartRoutine(DialogCoroutine(currentDialog_));
}

Routine EventStoryUI::DialogCoroutine(const DialogPiece* piece) {
  optionsAreUp_ = false;
  for (Button* button : ui_->optionBts) button->GetNode().Hide();
  ui_->bubble.GetNode().Hide();
  // A negative delay counts as none, so the shortest wait is 0.3 seconds; a delay of 1.2 makes
  // 1.5.
  co_await Seconds(std::max(piece->delay, 0.f) + kPause);

  ui_->bubble.SetContent(TranslateDialogText(LocalText(piece->contentId)));
  ui_->bubble.GetNode().Show();
  co_await Seconds(kPause);

  SetOptions(*piece);
  optionsAreUp_ = true;
  // The raw text is searched, since the translated one has the marker replaced. No wait lies
  // between raising optionsAreUp_ and this command: a piece broken off earlier is told again and
  // then deals the bet, while one that has dealt it is not restarted by OnEnable.
  if (LocalText(piece->contentId).find(kGambleResult) != std::string::npos) {
    CommandCenter::Instance()->TransferCommand(Command::DealBetResult, diceResult_);
  }
}

void EventStoryUI::SetOptions(const DialogPiece& piece) {
  // The dereference relies on the piece giving an option for each index below kOptions, even for
  // one that has no text.
  for (int index = 0; index < DialogPiece::kOptions; ++index) SetOption(index, *piece.GetOption(index));
}

void EventStoryUI::SetOption(int index, const DialogPiece::Option& option) {
  // An option without text keeps its button hidden, as DialogCoroutine left it.
  if (option.textId <= 0) return;
  Button& button = *ui_->optionBts[index];
  Label& label = *button.GetNode().GetInChildren<Label>();
  // An option out of reach is still shown, but faded to 0.3 and closed to clicks.
  const bool affordable = IsAffordable(option.result);
  label.SetText(TranslateDialogText(LocalText(option.textId))).GetNode().SetAlpha(affordable ? 1 : kUnaffordableAlpha);
  button.SetInteractable(affordable);
  button.GetNode().Show();
}

std::string EventStoryUI::TranslateDialogText(std::string text) const {
  text = Replace(std::move(text), "[bankMoney]", std::to_string(ViewManager::Instance()->lastPropertyData().bankMoney));
  return Replace(std::move(text), kGambleResult, Enums::GetGambleResultText(diceResult_));
}

}  // namespace lantern::game
