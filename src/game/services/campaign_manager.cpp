/*
 * Starts and ends runs, and remembers which kind of run is on. Both ways of starting pass their
 * checks before the run is marked as on, then hand the sites to the command dispatcher. Finishing
 * and abandoning meet in EndCampaign, which announces the end to the rest of the game. The story
 * fields are also read by the name, head and hard level methods, so they have to match the mode
 * flag.
 */
#include "game/services/campaign_manager.h"

#include "game/services/client_manager.h"
#include "game/services/command_center.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/shell/scene_manager.h"
#include "game/shell/tap_tap_verify.h"
#include "game/stage/view_manager.h"
#include "game/story/story_event_manager.h"

namespace lantern::game {

void CampaignManager::NewCampaign() {
  // A second start during a run is ignored, so the current one must end first.
  if (campaignIsOn_ || !TapTapVerify::Instance()->PlayAllowed()) return;
  ResourceManager::Instance()->InitializeTeamData();

  ClientManager& client = *ClientManager::Instance();
  if (!client.Server().TryConnect()) return;
  // The connection was opened just to learn whether the server can be reached, so it is closed
  // again at once.
  client.Server().CloseConnect();
  if (!client.Server().CheckVersion()) return;
  // Without user data the story panel is loaded instead of a game. campaignIsOn_ is still false
  // here, so a later call can try again.
  if (!client.Saves().ExistUserData()) {
    StartRoutine(SceneManager::Instance()->LoadStoryPanel());
    return;
  }

  campaignIsOn_ = true;
  isStoryMode_ = false;
  sites_ = {Site::Eat, Site::Gold, Site::Death};
  CommandCenter::Instance()->Dispatcher().NewGame(GameMode::Ranked, sites_);
}

void CampaignManager::NewStoryGame(int characterStoryIndex, int level) {
  ResourceManager& resources = *ResourceManager::Instance();
  // The index is checked against the list before anything is stored, so a bad one leaves the
  // fields of the previous story as they were.
  if (campaignIsOn_ || !TapTapVerify::Instance()->PlayAllowed() || characterStoryIndex < 0 ||
      characterStoryIndex >= std::ssize(resources.characterStoryList()))
    return;
  resources.InitializeTeamData();

  // Kept for FinishCurrentStoryHardLevel, which records the level under this story.
  storyIndex_ = characterStoryIndex;
  hardLevel_ = level;
  campaignIsOn_ = true;
  isStoryMode_ = true;
  currentCharacterStory_ = resources.characterStoryList()[characterStoryIndex];
  sites_ = currentCharacterStory_.siteList;

  CommandDispatcher& dispatcher = CommandCenter::Instance()->Dispatcher();
  // The team data and the story events are switched to this story first, so that NewGame begins
  // with both in place.
  dispatcher.SwitchCurrentTeamData(characterStoryIndex, level);
  StoryEventManager::Instance()->NewStory(currentCharacterStory_);
  dispatcher.NewGame(GameMode::Story, sites_, currentCharacterStory_.characterID);
}

void CampaignManager::DealCampaignFinish(bool win) {
  // A repeated finish does nothing, so the end is announced once and the menu is not loaded again.
  if (!campaignIsOn_) return;
  EndCampaign(win);
  SceneManager::Instance()->LoadMainMenu();
}

void CampaignManager::AbandonCampaign() {
  // This also stops a story panel load that NewCampaign has started, which can be under way with
  // no run on.
  StopAllRoutines();
  // Giving up counts as a loss. Unlike a normal finish, the main menu is not loaded here, and the
  // clearing below happens even without a run.
  if (campaignIsOn_) EndCampaign(false);
  // Also what a screen without a run, such as the team database, had still to show.
  ViewManager::Instance()->DropRecords();
  ClientManager::Instance()->Server().DiscardPrefetch();
}

void CampaignManager::EndCampaign(bool win) {
  // Cleared before the event, so a listener that reports a finish in turn is stopped by the check
  // in DealCampaignFinish. isStoryMode_ keeps its value, and the methods below still answer for
  // the run that just ended.
  campaignIsOn_ = false;
  WriteLog(LogLevel::Info, win ? "win!" : "lose!");
  EventHandler::CallRunEndedEvent();
}

void CampaignManager::FinishCurrentStoryHardLevel() {
  if (isStoryMode_) ClientManager::Instance()->Saves().ChangeFinishStoryHardLevelSettings(storyIndex_, hardLevel_);
}

void CampaignManager::CheckDatabase() { SceneManager::Instance()->LoadDatabaseScene(); }

const ItemDetails* CampaignManager::GetItemDetails(int id) const {
  return ResourceManager::Instance()->GetItemDetails(id);
}

std::string CampaignManager::PlayerTeamName() const {
  // A story run goes by the story's own team name, looked up as a text ID, and a ranked run by the
  // saved user name.
  return isStoryMode_ ? LocalText(currentCharacterStory_.teamNameTextID)
                      : ClientManager::Instance()->Saves().GetUserName();
}

Sprite CampaignManager::PlayerTeamHead() const {
  return isStoryMode_ ? ResourceManager::Instance()->GetItemIcon(currentCharacterStory_.characterID)
                      : ClientManager::Instance()->GetUserHead();
}

}  // namespace lantern::game
