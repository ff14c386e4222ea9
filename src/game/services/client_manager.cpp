/*
 * Joins the save files and the server link to the running game. The link is built on the save
 * files, and waking has it update the user data before the record is logged. The methods below
 * need ResourceManager for pictures and raise an event once a new name is accepted.
 */
#include "game/services/client_manager.h"

#include "engine/scene.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

// The first exchange comes before any screen is up to show a notice on.
void ShowNotice(NoticeType notice) {
  ToolTipUI* tips = ToolTipUI::Instance();
  // At scene time 0 the notice is dropped, not kept for later.
  if (tips && tips->GetNode().GetScene().Time() > 0) tips->ShowNotice(notice);
}

}  // namespace

// The link is handed saves_, so saves_ must stay declared before server_.
ClientManager::ClientManager(const Config& config)
    : platform(config.platform),
      saves_(config.dataFolder, LocalizationManager::GetDefaultLanguage(),
             {config.clearUserData, config.clearTutorialFinish, config.clearFinishStory}),
      server_({.connectServer = config.connectServer, .serverIp = config.serverIp, .serverPort = config.serverPort},
              saves_, net::SensitiveWords::Load(ResourceManager::Instance()->DataFolder()), ShowNotice) {}

void ClientManager::Awake() {
  Singleton::Awake();
  server_.UpdateUserData();
  if (const std::optional<UserData>& user = saves_.userData)
    LogInfo("{} {} {} {}", user->userName, user->uid, user->score, user->registerTime);
}

Sprite ClientManager::GetUserHead() const {
  return ResourceManager::Instance()->LoadIcon(saves_.GetUserHeadIconIndex());
}

// A refusal returns before the event, so listeners redraw only for an accepted name.
bool ClientManager::EditUserName(std::string_view name) {
  if (!server_.EditUserName(name)) return false;
  EventHandler::CallUpdateUserDataEvent();
  return true;
}

}  // namespace lantern::game
