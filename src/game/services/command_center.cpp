/*
 * Hands each command to the dispatcher and answers what the dispatcher asks of its host, by
 * passing the request on to the view, the tool tip, the log or ClientManager. An opponent's team
 * travels through the server link: it is put or fetched there first and then copied out for the
 * rules. The other managers are looked up at each call, so they must exist by the time a command
 * runs.
 */
#include "game/services/command_center.h"

#include "game/services/client_manager.h"
#include "game/services/resource_manager.h"
#include "game/stage/view_manager.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

OpponentLists LoadOpponents() {
  const ResourceManager& resources = *ResourceManager::Instance();
  return LoadOpponentLists(resources.DataFolder(), resources.GetContent().characterStoryData);
}

net::ServerClient& Server() { return ClientManager::Instance()->Server(); }

// The copy gives the rules a team of their own, apart from the one the link shares. A null pointer
// becomes an empty optional.
std::optional<TeamData> ReceivedTeam() {
  const std::shared_ptr<TeamData> team = Server().TeamDataFromServer();
  return team ? std::optional(*team) : std::nullopt;
}

}  // namespace

// The dispatcher is given random_, so random_ must stay declared before it. The switches are
// copied, and later changes to the config do not reach them.
CommandCenter::CommandCenter(const Config& config, std::optional<std::uint64_t> seed)
    : switches_{.useLocalData = config.useLocalData,
                .upLoadData = config.upLoadData,
                .saveIntoLocalFile = config.saveIntoLocalFile},
      random_(seed ? Random(*seed) : Random()),
      dispatcher_(ResourceManager::Instance()->GetContent(), LoadOpponents(), *this, random_) {}

void CommandCenter::TransferCommand(Command command, int para1, int para2) {
  // Handlers run to their end here, so they still see the state from before the command.
  commandSent.Raise(command, para1, para2);
  dispatcher_.TransferCommand(command, para1, para2);
}

void CommandCenter::TransferReply(std::vector<ViewData> records) {
  ViewManager::Instance()->TransferReply(std::move(records));
}

void CommandCenter::ShowNotice(NoticeType notice) { ToolTipUI::Instance()->ShowNotice(notice); }

void CommandCenter::Log(std::string_view line) { WriteLog(LogLevel::Info, line); }

bool CommandCenter::IsTutorialFinished() const { return ClientManager::Instance()->userSettings().finishTutorial; }

// The pointer leads into the saved record itself, so it must not be kept past a change that
// removes that record. Null means there is no user yet.
const UserData* CommandCenter::GetUserData() const {
  const std::optional<UserData>& user = ClientManager::Instance()->Saves().userData;
  return user ? &*user : nullptr;
}

void CommandCenter::SaveTeamData(const TeamData& team, bool upLoad) {
  if (upLoad) Server().UploadTeamData(team);
}

int CommandCenter::ReportBattleResult(int turn, int wins) { return Server().ReportBattleResult(turn, wins); }

void CommandCenter::PrefetchTeamData(int turn, int heartNum) { Server().PrefetchTeamData(turn, heartNum); }

void CommandCenter::HoldTeamData(const TeamData& team) {
  Server().SetTeamDataFromServer(std::make_shared<TeamData>(team));
}

// Requests no team, unlike GetTeamData: it drops the prefetch, then reads what the link holds.
std::optional<TeamData> CommandCenter::ClaimTeamData() {
  Server().DiscardPrefetch();
  return ReceivedTeam();
}

std::optional<TeamData> CommandCenter::GetTeamData(int turn, int heartNum) {
  Server().GetTeamData(turn, heartNum);
  return ReceivedTeam();
}

}  // namespace lantern::game
