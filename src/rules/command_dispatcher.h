#pragma once

#include <memory>
#include <vector>

#include "model/chance.h"
#include "model/content.h"
#include "rules/command.h"
#include "rules/rules_host.h"

namespace lantern {

class CloudHandler;

enum class GameMode { Ranked, Story };

// The door to the rules, for the game, the tests and the tools alike. It makes the `CloudHandler` of each run, turns
// commands into its operations, and keeps the packaged opponents. What comes of a command goes to the `RulesHost`.
// Until there is a run, whatever needs one does nothing.
class CommandDispatcher {
 public:
  // `content`, `host` and `random` must outlive the dispatcher. The content may be reloaded in place between runs.
  CommandDispatcher(const Content& content, OpponentLists opponents, RulesHost& host, Random& random);
  ~CommandDispatcher();

  // Replaces the run by a new one. A `startCharacter` above 0 is the first teammate.
  void NewGame(GameMode mode, const std::vector<Site>& siteList, int startCharacter = 0);
  // Finishes the command at once. A value that is no command, or an index that names nothing, does nothing.
  void TransferCommand(Command command, int para1 = 0, int para2 = 0);
  // Picks the turn's opponent, fights the battle, and starts the next turn unless the run is over.
  void EndTurn();

  // The state of the run, to read; null before the first.
  const CloudHandler* cloudHandler() const { return cloudHandler_.get(); }

  // The packaged opponents. References and pointers to teams last until their list changes.

  // An empty list for a story that does not exist.
  const TeamData_SO& GetStoryTeamDataList(int storyCharacterIndex, int hardLevel) const;
  void SwitchCurrentTeamData(int storyCharacterIndex, int hardLevel);
  // The list in use: at first that of story 0 at hard level 0.
  const TeamData_SO& currentTeamData() const { return *currentTeamData_; }
  // A team of that turn, else of the latest earlier turn that has one, else a lone default fighter.
  const TeamData& PickEnemy(int turn);
  const TeamData& PickEnemy();
  const TeamData* PickEnemyById(int id) const;
  // Whether some packaged team of any story bears that name.
  bool IsPackagedTeamName(std::string_view name) const;

  // What story events ask of the run.

  void EventSaveMoney();
  int GetEventSaveMoney() const;
  void WithdrawEventSaveMoney();
  // The rules choose no target for any kind of event, so this is 0.
  int GetEventTarget(EventType type, const std::vector<int>& excludeIds) const;
  // The identifier 0 asks for any item.
  bool IfHasItem(int itemId) const;
  bool IfHasItem(ItemType type) const;
  bool IfHasMoney(int amount) const;
  void FreeRandomShopItems(int num);
  void EventSelectItem(const std::vector<ItemType>& types);
  void EventSelectAdvancedItem();
  // A battle that keeps the money in hand and returns to the same turn. No team, no battle.
  void LaunchEventBattle(const TeamData* enemyData);

  // Upkeep of the packaged lists, in memory only.

  const TeamData* GetTeamDataByIndex(int index) const;
  void DeleteTeamData(int index);
  // A battle that nobody sees: 1 when `team1` wins, -1 when it loses, 0 for a draw. It takes the place of a running
  // game.
  int GetTeamDataBattleResult(const TeamData& team1, const TeamData& team2, const std::vector<Site>& siteList);
  // Scores each team of the first story by its wins less its losses against the others of its turn.
  void RefreshTeamDataScore();
  // Drops the teams without a turn from the list in use, and fills in names and heads.
  void DeleteInvalidData();
  // The database screen has buttons for these, but teams are copied and edited in their files: they do nothing.
  void CopyTeamData(int /*index*/, int /*storyIndex*/, int /*hardLevel*/) {}
  void EditTeamDataFighter(int /*index*/, int /*fighterIndex*/, int /*attack*/, int /*life*/, int /*id*/) {}
  void EditTeamDataInfo(int /*index*/, int /*turn*/, std::string_view /*name*/, int /*headIndex*/) {}

 private:
  void NewCloudHandler();
  void ScoreGroup(const std::vector<TeamData*>& group, const std::vector<Site>& siteList);
  // Runs one operation on the run, when there is one, and hands its records over.
  template <typename Operation>
  void Perform(Operation operation);

  const Content& content_;
  RulesHost& host_;
  Random& random_;
  OpponentLists opponents_;
  TeamData_SO noTeams_;
  TeamData_SO* currentTeamData_ = &noTeams_;
  TeamData defaultOpponent_;
  std::unique_ptr<CloudHandler> cloudHandler_;
};

}  // namespace lantern
