#pragma once

#include <cstdint>
#include <optional>

#include "game/services/config.h"
#include "game/services/event.h"
#include "game/services/singleton.h"
#include "rules/command_dispatcher.h"

namespace lantern::game {

// The screens' door to the rules, and the rules' way back out: to the reply player, the notices and the server.
class CommandCenter : public Singleton<CommandCenter>, private RulesHost {
 public:
  // Loads the packaged opponents, and throws `DataError`. Only tests and tools give a seed.
  CommandCenter(const Config& config, std::optional<std::uint64_t> seed);

  void TransferCommand(Command command, int para1 = 0, int para2 = 0);
  // Everything that is no command: new games, opponent picks, story events and the upkeep of the team lists.
  CommandDispatcher& Dispatcher() { return dispatcher_; }

  // Raised with each command before the rules take it.
  Event<Command, int, int> commandSent;

 private:
  void TransferReply(std::vector<ViewData> records) override;
  void ShowNotice(NoticeType notice) override;
  void Log(std::string_view line) override;
  RulesSwitches GetSwitches() const override { return switches_; }
  bool IsTutorialFinished() const override;
  const UserData* GetUserData() const override;
  void SaveTeamData(const TeamData& team, bool upLoad) override;
  int ReportBattleResult(int turn, int wins) override;
  void PrefetchTeamData(int turn, int heartNum) override;
  void HoldTeamData(const TeamData& team) override;
  std::optional<TeamData> ClaimTeamData() override;
  std::optional<TeamData> GetTeamData(int turn, int heartNum) override;

  RulesSwitches switches_;
  Random random_;
  CommandDispatcher dispatcher_;
};

}  // namespace lantern::game
