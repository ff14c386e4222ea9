/*
 * Runs the preparation screen: it builds the layout, ties buttons to actions and listens to the
 * event bus while enabled. Actions send commands to CommandCenter, and the results come back as
 * records through UpdateDisplayEvent, which the display methods turn into widgets and sounds. The
 * flag inputEnable holds back most actions; EndTurn clears it, and the start of the player's turn
 * or an error sets it again. Update handles clicks on empty ground and Escape, and LateUpdate then
 * tidies up and redraws the drag in progress.
 */
#include "game/prepare/prepare_ui.h"

#include <charconv>

#include "engine/engine.h"
#include "engine/text/text_input.h"
#include "game/prepare/help_page_ui.h"
#include "game/prepare/prepare_layout.h"
#include "game/prepare/select_item_ui.h"
#include "game/prepare/slot_commands.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/command_center.h"
#include "game/services/event_handler.h"
#include "game/services/resource_manager.h"
#include "game/shell/settings_ui.h"
#include "game/stage/fighter_control.h"
#include "game/stage/fighter_ui.h"
#include "game/story/event_board_ui.h"
#include "game/story/event_note_ui.h"
#include "game/widgets/slot_ui.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

// Connects and hangs up again at once, merely to learn whether the server can be reached before a
// turn is ended.
bool ServerAnswers() {
  net::ServerClient& server = ClientManager::Instance()->Server();
  if (!server.TryConnect()) return false;
  server.CloseConnect();
  return true;
}

void SendTypedItem(const TextInput& input, Command command) {
  const std::string text = input.Text();
  const char* const end = text.data() + text.size();
  int itemID = 0;
  // The whole text has to be a number. "12a" stops at the letter, an empty field gives an error,
  // and so does a number too large for an int; all of them send nothing.
  if (const auto [stop, error] = std::from_chars(text.data(), end, itemID); error != std::errc() || stop != end) return;
  if (ResourceManager::Instance()->GetItemDetails(itemID)) {
    CommandCenter::Instance()->TransferCommand(command, itemID);
  } else {
    WriteLog(LogLevel::Info, "不存在该id");
  }
}

}  // namespace

PrepareUI::PrepareUI(const Config& config, Node& panels)
    : ui_(std::make_unique<PrepareLayout>(BuildPrepare(GetNode(), panels))) {
  ui_->debug.root.SetActive(config.showDebugInput);
  // Nothing is selected yet. SetStandbySlot enables the button for a card that can be sold, and
  // CancelStandbySlot disables it again.
  ui_->stall.sellItemBt.SetInteractable(false);
  BindButtons();
}

// Defined here, where PrepareLayout is a complete type, as unique_ptr needs that to delete it.
PrepareUI::~PrepareUI() = default;

void PrepareUI::BindButtons() {
  const auto bind = [this](Button& button, void (PrepareUI::*action)()) {
    button.OnClick([this, action] { (this->*action)(); });
  };
  bind(ui_->endTurnButton, &PrepareUI::EndTurn);
  bind(ui_->stall.refreshBt, &PrepareUI::ManualRefreshMarket);
  bind(ui_->stall.sellItemBt, &PrepareUI::ClickSellItemBt);
  bind(ui_->stall.lockItemBt, &PrepareUI::ClickLockItemBt);
  bind(ui_->topBar.catalogueBt, &PrepareUI::OpenHelpPage);
  bind(ui_->topBar.menuBt, &PrepareUI::OpenEscToMainMenu);
  bind(ui_->escToMainMenu.dialog.close, &PrepareUI::CloseEscToMainMenu);
  bind(ui_->escToMainMenu.resumeBt, &PrepareUI::CloseEscToMainMenu);
  bind(ui_->escToMainMenu.settingsBt, &PrepareUI::OpenSettingsUI);
  bind(ui_->escToMainMenu.leaveBt, &PrepareUI::EscToMainMenu);
  bind(ui_->debug.toMarketBt, &PrepareUI::AddInputItemIntoMarket);
  bind(ui_->debug.toBagBt, &PrepareUI::AddInputItemIntoBag);

  // A selection left standing would keep the cards in these windows from answering the pointer.
  for (Button* opener : {&ui_->notebookBt, &ui_->boardBt, &ui_->topBar.catalogueBt, &ui_->topBar.menuBt}) {
    bind(*opener, &PrepareUI::OnClickEmptyEvent);
  }
  // Added after the handler that clears the selection, so a button can carry more than one action.
  ui_->notebookBt.OnClick([] { EventNoteUI::Instance()->OpenEventNoteUI(); });
  ui_->boardBt.OnClick([] { EventBoardUI::Instance()->OpenEventBoard(); });
}

void PrepareUI::OnEnable() {
  using Bus = EventHandler;
  Bus::CallSetAnimSpeedEvent(1);
  WhileEnabled(Bus::UpdateDisplayEvent.Add(std::bind_front(&PrepareUI::OnUpdateDisplayEvent, this)));
  WhileEnabled(Bus::SlotBehaviourEvent.Add(std::bind_front(&PrepareUI::OnSlotBehaviourEvent, this)));
  WhileEnabled(Bus::ShowFighterBasesEvent.Add([this] { ShowAllFighterBases(); }));
  WhileEnabled(Bus::HideFighterBaseEvent.Add([this](int index) { HideFighterBase(index); }));
  // Sets only the flag and leaves the end-turn and refresh buttons as they look. Their handlers
  // check inputEnable themselves.
  WhileEnabled(Bus::GameStateEvent.Add([this](Gamestate state) { inputEnable = state == Gamestate::Play; }));
  WhileEnabled(Bus::ClickEmptyUIEvent.Add([this] { OnClickEmptyEvent(); }));
  WhileEnabled(Bus::LanguageChangedEvent.Add([this] { SetMode(); }));
  FighterControl::Instance()->SetFightersActive(true);
}

// Nothing that was picked or opened here follows the player into a battle or the next run.
void PrepareUI::OnDisable() {
  OnClickEmptyEvent();
  inputEnable = false;
  ui_->escToMainMenu.dialog.root.Hide();
}

void PrepareUI::Update(float) {
  if (!inputEnable) return;
  const Input& input = GetEngine().GetInput();
  // Presses on the interface are left to the widgets, which would otherwise lose the selection
  // before they could act on it.
  if (ExistStandByUnit() && input.WasPressed(MouseButton::Left) && !input.IsPointerOverInterface()) OnClickEmptyEvent();
  if (input.WasPressed(Key::Escape)) OnEscape();
}

void PrepareUI::LateUpdate(float) {
  // Must come before ShowDrag, which reads standbySlot_ during a card drag. A record may have
  // taken that card away since the last frame.
  DropStaleGestures();
  ShowDrag();
}

void PrepareUI::SetInputEnable(bool enable) {
  inputEnable = enable;
  ui_->endTurnButton.SetInteractable(enable);
  ui_->stall.refreshBt.SetInteractable(enable);
}

void PrepareUI::EndTurn() {
  if (!inputEnable) return;
  // Clears the selection and any drag even if one of the checks below then stops the turn from
  // ending.
  OnClickEmptyEvent();
  if (SelectItemUI::Instance()->isOpen()) return ToolTipUI::Instance()->ShowNotice(NoticeType::UnfinishedSelection);
  // Outside story mode the server has to answer first. In story mode an open event note holds the
  // turn back instead.
  if (!CampaignManager::Instance()->isStoryMode()) {
    if (!ServerAnswers()) return;
  } else if (EventNoteUI::Instance()->isOpen()) {
    return ToolTipUI::Instance()->ShowNotice(NoticeType::UnfinishedEvent);
  }
  // Locked before the command goes out, so a second press sends nothing. If the answer came within
  // the call, locking afterwards would undo the unlock it brings.
  SetInputEnable(false);
  CommandCenter::Instance()->TransferCommand(Command::EndTurn);
}

void PrepareUI::ManualRefreshMarket() {
  if (!inputEnable) return;
  CancelStandbySlot();
  CommandCenter::Instance()->TransferCommand(Command::ManualRefreshMarket);
}

void PrepareUI::ClickSellItemBt() {
  // The sale needs the slot, so the selection is cancelled only afterwards.
  if (standbySlot_) SellItem(*standbySlot_, false);
  CancelStandbySlot();
}

void PrepareUI::ClickLockItemBt() {
  if (standbySlot_) LockItem(*standbySlot_);
  CancelStandbySlot();
}

bool PrepareUI::IsEscapeMenuOpen() const { return ui_->escToMainMenu.dialog.root.IsActive(); }

Rect PrepareUI::BagRackBounds() const { return ui_->playerBagTrans.Parent()->ScreenBounds(); }

// One press closes one window, and the first match wins. An open event note or item selection
// swallows the key, so neither it nor the board is closed and the menu stays shut.
void PrepareUI::OnEscape() {
  if (HelpPageUI::Instance()->isOpen()) return HelpPageUI::Instance()->CloseHelpPage();
  if (IsEscapeMenuOpen()) return CloseEscToMainMenu();
  if (SettingsUI::Instance()->isOpen()) return SettingsUI::Instance()->CloseSettingsUI();
  if (EventNoteUI::Instance()->isOpen() || SelectItemUI::Instance()->isOpen()) return;
  if (EventBoardUI::Instance()->isOpen()) return EventBoardUI::Instance()->CloseEventBoard();
  OpenEscToMainMenu();
}

void PrepareUI::OpenEscToMainMenu() {
  OnClickEmptyEvent();
  ToolTipUI::Instance()->HideAllTips();
  // The menu button can be clicked while the input is locked. The selection and tips are then
  // cleared, but the menu does not open.
  if (inputEnable) ui_->escToMainMenu.dialog.root.Show();
}

void PrepareUI::CloseEscToMainMenu() {
  CancelStandbySlot();
  ToolTipUI::Instance()->HideAllTips();
  ui_->escToMainMenu.dialog.root.Hide();
}

void PrepareUI::EscToMainMenu() {
  // The menu is closed before the campaign is ended, so it is not left open over whatever comes
  // next.
  CloseEscToMainMenu();
  CampaignManager::Instance()->DealCampaignFinish(false);
}

void PrepareUI::OpenSettingsUI() {
  // OnEscape looks at the menu before the settings, so a menu left open would take the Escape
  // meant for the settings window.
  CloseEscToMainMenu();
  SettingsUI::Instance()->OpenSettingsUI();
}

void PrepareUI::OpenHelpPage() { HelpPageUI::Instance()->OpenHelpPage(CampaignManager::Instance()->sites()); }

void PrepareUI::AddInputItemIntoMarket() { SendTypedItem(ui_->debug.itemIDInput, Command::TestAddMarketItem); }

void PrepareUI::AddInputItemIntoBag() { SendTypedItem(ui_->debug.itemIDInput, Command::TestAddBagItem); }

}  // namespace lantern::game
