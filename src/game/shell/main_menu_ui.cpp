/*
 * Runs the main menu: binds its buttons, moves between the front and the story selection, and
 * opens the ranking, name and story layers over it. Each time it is enabled it listens for user,
 * language and run-end events, fetches the user and shows the front. NewStory and ShowFront are
 * counterparts, so what one hides or turns off the other has to restore. Refresh redraws whatever
 * depends on the user or the language.
 */
#include "game/shell/main_menu_ui.h"

#include "engine/engine.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/shell/edit_name_ui.h"
#include "game/shell/ranking_list_ui.h"
#include "game/shell/scene_manager.h"
#include "game/shell/select_story_ui.h"
#include "game/shell/settings_ui.h"
#include "game/shell/shell_kit.h"
#include "game/shell/shell_texts.h"
#include "game/stage/audio_manager.h"
#include "game/stage/fighter_control.h"
#include "game/story/character_story_board.h"
#include "game/widgets/scenery_motion.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

constexpr float kChangeSeconds = 0.3f;

// The sound of the menu's things being set down, each time they appear.
class MainMenuItemsUI : public Component {
 private:
  void OnEnable() override { PlaySound(SoundName::Luggage); }
};

// The layer is hidden before its component is attached, so building the menu does not open it.
Node& AddHiddenLayer(Node& parent, std::string name) { return parent.Add(std::move(name)).Stretched().Hide(); }

}  // namespace

MainMenuUI::MainMenuUI(const Config& config)
    : hasChatGroup_(!config.chatGroupLink.empty()),
      selectStoryUI_(AddHiddenLayer(GetNode(), "SelectStory").With<SelectStoryUI>()),
      rankingList_(AddHiddenLayer(GetNode(), "Ranking").Attach<RankingListUI>()),
      editNameWindow_(AddHiddenLayer(GetNode(), "NameWindow").Attach<EditNameUI>()),
      storyBoard_(AddHiddenLayer(GetNode(), "StoryBoard").With<HitArea>().Attach<CharacterStoryBoard>()) {
  // Sits on the button group, so the sound follows that group's being shown rather than the menu
  // as a whole.
  ui_.btGroup.Attach<MainMenuItemsUI>();
  ui_.dataBaseBt.GetNode().SetActive(config.showDatabaseButton);
  BindButtons();
  BindLinks(config);
}

void MainMenuUI::BindButtons() {
  // The scroll and the button at its foot do the same thing.
  for (Button* button : {&ui_.story.scroll, &ui_.story.play}) button->OnClick([this] { NewStory(); });
  for (Button* button : {&ui_.ranked.scroll, &ui_.ranked.play}) button->OnClick([this] { NewCampaign(); });
  ui_.user.editNameBt.OnClick([this] { OpenEditNameWindow(); });
  ui_.rankingListBt.OnClick([this] { OpenRankingList(); });
  ui_.dataBaseBt.OnClick([] { CampaignManager::Instance()->CheckDatabase(); });
  ui_.settingsBt.OnClick([] { SettingsUI::Instance()->OpenSettingsUI(); });
  ui_.exitBt.OnClick([] { SceneManager::Instance()->ExitGame(); });
}

void MainMenuUI::BindLinks(const Config& config) {
  const auto bind = [this](Button& button, const std::string& address) {
    // The address is copied into the handler, which outlives this call. A button without an
    // address is hidden.
    button.OnClick([this, address] { OpenOutsidePage(GetEngine(), address); }).GetNode().SetActive(!address.empty());
  };
  bind(ui_.QQBt, config.chatGroupLink);
  bind(ui_.feedbackBt, config.feedbackLink);
  // Every platform other than TapTap gets the Steam page.
  bind(ui_.storePageBt, config.platform == GamePlatform::TapTap ? config.tapStoreLink : config.steamStoreLink);
}

void MainMenuUI::OnEnable() {
  WhileEnabled(EventHandler::UpdateUserDataEvent.Add([this] { FetchUser(); }));
  WhileEnabled(EventHandler::LanguageChangedEvent.Add([this] { Refresh(); }));
  // The store can end a run that has only just started, before this view has gone.
  WhileEnabled(EventHandler::RunEndedEvent.Add([this] { ShowFront(); }));
  FetchUser();
  FighterControl::Instance()->SetFightersActive(false);
  // Set to transparent first, so that the fog fades in anew at each opening.
  Fade(ui_.fogGroup.SetAlpha(0), 1, kChangeSeconds);
  ShowFront();
}

void MainMenuUI::Update(float) {
  if (!GetEngine().GetInput().WasPressed(Key::Escape)) return;
  // One press closes one window at most, in this order: ranking, name, settings. Escape does not
  // leave the story selection here.
  if (rankingList_.GetNode().IsActive()) {
    CloseRankingList();
  } else if (editNameWindow_.GetNode().IsActive()) {
    CloseEditNameWindow();
  } else if (SettingsUI::Instance()->isOpen()) {
    SettingsUI::Instance()->CloseSettingsUI();
  }
}

// Brings the front back from any state: at opening, after the story selection and when a run ends.
// It may run while the front is already showing, in which case the buttons simply fade in again.
void MainMenuUI::ShowFront() {
  CloseCharacterStory();
  selectStoryUI_.Hide();
  EventHandler::CallZoomEvent(ZoomScene::kMenu, kChangeSeconds);
  // NewStory made the group ignore the pointer; unless that is undone here, the buttons would show
  // but not respond.
  Fade(ui_.btGroup.Show().IgnorePointer(false).SetAlpha(0), 1, kChangeSeconds);
  ui_.socialmediaObj.Show();
  ui_.settingsBt.GetNode().Show();
}

void MainMenuUI::FetchUser() {
  ClientManager::Instance()->Server().UpdateUserData();
  // Shows what the saves hold at this moment, right after the update has been asked for.
  Refresh();
}

void MainMenuUI::Refresh() {
  ClientManager& client = *ClientManager::Instance();
  const std::optional<UserData>& user = client.Saves().GetUserData();
  // Without user data the whole panel is hidden and the old name, head and score stay in it
  // unseen.
  ui_.user.root.SetActive(user.has_value());
  // Without a user the chat-group button stays as it was.
  if (!user) return;
  ui_.user.head.SetSprite(client.GetUserHead());
  ui_.user.userNameText.SetText(user->userName);
  // This text is put together from a word and a number, so it has to be rebuilt here when the
  // language changes.
  ui_.user.scoreText.SetText(fmt::format("{} {}", LocalText(shell_text::kScore), user->score));
  const Language language = LocalizationManager::Instance()->currentLanguage();
  // Needs both a configured link and Simplified Chinese; with the link set and English in use, the
  // button is hidden.
  ui_.QQBt.GetNode().SetActive(hasChatGroup_ && language == Language::ChineseSimplified);
}

void MainMenuUI::NewCampaign() { CampaignManager::Instance()->NewCampaign(); }

void MainMenuUI::NewStory() {
  selectStoryUI_.Show();
  ui_.socialmediaObj.Hide();
  EventHandler::CallZoomEvent(ZoomScene::kStorySelection, kChangeSeconds);
  // The group is faded out but stays active, so it must ignore the pointer or its invisible
  // buttons could still be pressed.
  Fade(ui_.btGroup.IgnorePointer(), 0, kChangeSeconds);
  ui_.settingsBt.GetNode().Hide();
}

// After NewStory the group is transparent yet still active, and showing it again would not enable
// MainMenuItemsUI to play its sound; hiding it first does.
void MainMenuUI::ExitStoryUI() {
  ui_.btGroup.Hide();  // So that it makes its entrance again.
  ShowFront();
}

void MainMenuUI::NullFunc() { ToolTipUI::Instance()->ShowNotice(NoticeType::UnfinishedFunction); }

void MainMenuUI::OpenRankingList() { rankingList_.GetNode().Show(); }
void MainMenuUI::CloseRankingList() { rankingList_.CloseRankingList(); }
void MainMenuUI::OpenEditNameWindow() { editNameWindow_.GetNode().Show(); }
void MainMenuUI::CloseEditNameWindow() { editNameWindow_.Close(); }

void MainMenuUI::OpenCharacterStory(int index, bool play) {
  storyBoard_.GetNode().Show();
  // The routine is started on the board rather than on the menu, so it belongs to the component
  // that plays the story.
  storyBoard_.StartRoutine(storyBoard_.PlayStory(index, play));
}

void MainMenuUI::CloseCharacterStory() { storyBoard_.GetNode().Hide(); }

// Closes the ranking and name windows if they are open; the settings, the story selection and the
// story board are left as they are.
void MainMenuUI::CloseWindows() {
  if (rankingList_.GetNode().IsActive()) CloseRankingList();
  if (editNameWindow_.GetNode().IsActive()) CloseEditNameWindow();
}

}  // namespace lantern::game
