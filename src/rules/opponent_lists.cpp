// The packaged opponents of `CommandDispatcher`: choosing among them, and their upkeep.

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "model/settings.h"
#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/command_dispatcher.h"
#include "rules/team_records.h"

namespace lantern {
namespace {

constexpr int kDefaultOpponentID = 101;
constexpr std::string_view kPlaceholderName = "Test";

// As a template it gives a const or a changeable list, to match its caller. Levels other than 0
// read the hard1 lists, and a story outside the lists gives null.
template <typename Lists>
auto* FindList(Lists& lists, int story, int hardLevel) {
  auto& stories = hardLevel == 0 ? lists.storyTeamDataList_hard0 : lists.storyTeamDataList_hard1;
  return HasIndex(stories, story) ? &stories[story] : nullptr;
}

// The teams of that turn or, when it has none, of the latest turn before it that has some.
std::vector<const TeamData*> TeamsUpTo(const TeamData_SO& list, int turn) {
  std::vector<const TeamData*> teams;
  for (const TeamData& team : list.teamDataList) {
    // For a turn of 1 or more, teams below turn 1 are left out; a request for turn 0 or less
    // matches that exact turn.
    if (team.turn > turn || team.turn < std::min(turn, 1)) continue;
    // Asked for turn 5 with teams of turns 2, 4, 3, 4: the first 4 drops the 2, the 3 is passed
    // over, and both fours remain.
    if (!teams.empty() && team.turn > teams.front()->turn) teams.clear();
    if (teams.empty() || team.turn == teams.front()->turn) teams.push_back(&team);
  }
  return teams;
}

}  // namespace

const TeamData_SO& CommandDispatcher::GetStoryTeamDataList(int storyCharacterIndex, int hardLevel) const {
  const TeamData_SO* list = FindList(opponents_, storyCharacterIndex, hardLevel);
  return list ? *list : noTeams_;
}

void CommandDispatcher::SwitchCurrentTeamData(int storyCharacterIndex, int hardLevel) {
  TeamData_SO* list = FindList(opponents_, storyCharacterIndex, hardLevel);
  // Falls back to the empty list, so the functions that work on the current list need no null
  // check after a switch.
  currentTeamData_ = list ? list : &noTeams_;
}

bool CommandDispatcher::IsPackagedTeamName(std::string_view name) const {
  for (const auto* stories : {&opponents_.storyTeamDataList_hard0, &opponents_.storyTeamDataList_hard1}) {
    for (const TeamData_SO& list : *stories) {
      if (std::ranges::any_of(list.teamDataList, [&](const TeamData& team) { return team.userName == name; })) {
        return true;
      }
    }
  }
  return false;
}

const TeamData& CommandDispatcher::PickEnemy() { return PickEnemy(cloudHandler_ ? cloudHandler_->counters.turn : 1); }

const TeamData& CommandDispatcher::PickEnemy(int turn) {
  const std::vector<const TeamData*> teams = TeamsUpTo(*currentTeamData_, turn);
  // Until the tutorial is finished the choice is fixed: the first of the teams found.
  if (!teams.empty()) return *teams[host_.IsTutorialFinished() ? random_.Index(teams) : 0];

  const ItemDetails* card = content_.items.Find(kDefaultOpponentID);
  // Kept in a member because a reference to it is returned; the next fallback overwrites it. It
  // bears the run's current turn, if there is a run, rather than the one asked for.
  defaultOpponent_ = {.fighter0 = card ? card->Copy() : nullptr,
                      .items_fighter0 = {nullptr, nullptr},
                      .turn = cloudHandler_ ? cloudHandler_->counters.turn : turn};
  return defaultOpponent_;
}

const TeamData* CommandDispatcher::PickEnemyById(int id) const {
  const std::vector<TeamData>& teams = currentTeamData_->teamDataList;
  const auto found = std::ranges::find(teams, id, &TeamData::teamDataID);
  return id > 0 && found != teams.end() ? &*found : nullptr;
}

const TeamData* CommandDispatcher::GetTeamDataByIndex(int index) const {
  const std::vector<TeamData>& teams = currentTeamData_->teamDataList;
  return HasIndex(teams, index) ? &teams[index] : nullptr;
}

void CommandDispatcher::DeleteTeamData(int index) {
  std::vector<TeamData>& teams = currentTeamData_->teamDataList;
  // Later teams move down one index, and pointers given out to this team or to those after it no
  // longer hold.
  if (HasIndex(teams, index)) teams.erase(teams.begin() + index);
}

void CommandDispatcher::RefreshTeamDataScore() {
  std::map<int, std::vector<TeamData*>> byTurn;
  // Both levels of story 0 are pooled by turn, whatever the current list is, so their teams fight
  // one another. Teams below turn 1 keep their old scores.
  for (const int hardLevel : {0, 1}) {
    TeamData_SO* list = FindList(opponents_, 0, hardLevel);
    if (!list) continue;
    for (TeamData& team : list->teamDataList) {
      if (team.turn >= 1) byTurn[team.turn].push_back(&team);
    }
  }
  const std::vector<Site> sites = ValueAt(content_.characterStoryData.characterStoryList, 0).siteList;
  for (const auto& [turn, group] : byTurn) ScoreGroup(group, sites);
}

// Every pair fights twice, once from each side.
void CommandDispatcher::ScoreGroup(const std::vector<TeamData*>& group, const std::vector<Site>& siteList) {
  for (TeamData* team : group) team->score = 0;
  for (int i = 0; i < Count(group); ++i) {
    for (int j = 0; j < Count(group); ++j) {
      if (i == j) continue;
      const int result = GetTeamDataBattleResult(*group[i], *group[j], siteList);
      // If the first battle gives 1 and the return battle -1, team 0 ends at 2 and team 1 at -2;
      // the scores of a group add up to 0.
      group[i]->score += result;
      group[j]->score -= result;
      host_.Log(fmt::format("Turn:{}   {} vs {}   result:{}", group[i]->turn, i, j, result));
    }
  }
}

void CommandDispatcher::DeleteInvalidData() {
  std::vector<TeamData>& teams = currentTeamData_->teamDataList;
  std::erase_if(teams, [](const TeamData& team) { return team.turn <= 0; });
  for (TeamData& team : teams) {
    if (team.userName == kPlaceholderName) team.userName = kNamelessTeam;
    // A head index of 0 counts as unset and is worked out from the first fighter's icon, if that
    // fighter has a card with a positive ID.
    if (team.userHeadIndex == 0 && team.fighter0 && team.fighter0->itemID > 0) {
      team.userHeadIndex = Difference(team.fighter0->iconIndex, Settings::kHeadIconBase);
    }
  }
}

}  // namespace lantern
