/*
 * Prepares a battle, has it fought and chooses how it is cleared up. LaunchBattle settles the
 * opponent through ExchangeTeams, builds it on the opponent's side, numbers everyone in LineUp and
 * calls FightBattle. Battles that count for the run then go to DealBattleFinish, and the others to
 * FinishReplay, which empties both sides. BattleSimulate first puts a stored team on the player's
 * side and then takes the same path.
 */
#include "rules/battle_launch.h"

#include "rules/battle.h"
#include "rules/battle_finish.h"
#include "rules/cloud_handler.h"
#include "rules/rules_host.h"
#include "rules/team_records.h"

namespace lantern {
namespace {

void SaveTeam(CloudHandler& run) {
  const RulesSwitches switches = run.host.GetSwitches();
  const UserData* user = run.host.GetUserData();
  if (switches.saveIntoLocalFile) run.host.SaveTeamData(CaptureTeam(run, user), false);
  // Story and tutorial runs stop after the local copy and are not uploaded.
  if (run.isStoryMode || run.isTutorial) return;
  // An upload needs user data, whereas a local copy is made with a null user too.
  if (switches.upLoadData && user) run.host.SaveTeamData(CaptureTeam(run, user), true);
  // A ranked team is kept once more, as it was sent.
  if (switches.saveIntoLocalFile) run.host.SaveTeamData(CaptureTeam(run, user), false);
}

// Deals with the server before a battle. Returns its team when that is the one to fight.
std::optional<TeamData> ExchangeTeams(CloudHandler& run, bool countsForRun) {
  RulesHost& host = run.host;
  // Claimed before the player's own team is saved. The claim is also made for a replay, where the
  // team is dropped below.
  std::optional<TeamData> team = run.isStoryMode ? std::nullopt : host.ClaimTeamData();
  if (countsForRun) SaveTeam(run);
  if (run.isStoryMode) return std::nullopt;

  const bool wanted = countsForRun && host.IsTutorialFinished();
  // The host is asked for a team of this turn and heart count only when the claim brought none.
  if (wanted && !team) team = host.GetTeamData(run.counters.turn, run.counters.heartNum);
  if (!team) {
    host.ShowNotice(NoticeType::NoCloudTeamData);
    host.Log("no data from server, use local data");
  }
  // Without a team from here, LaunchBattle keeps the `enemyData` it was given.
  if (!wanted) team.reset();
  return team;
}

void LineUp(CloudHandler& run) {
  run.latest.lastDieFighter = nullptr;
  run.counters.givenBattleFighterIdsNum = 1;
  for (Side* side : {&run.player, &run.opponent}) {
    side->battle = {};
    for (const FighterPtr& fighter : side->fighters) {
      // Numbers run on across the sides, the player's first: with three fighters there, they get 1
      // to 3 and the opponent starts at 4. ResetFighter sets them back to 0.
      fighter->battleFighterID = run.counters.givenBattleFighterIdsNum++;
      fighter->fighterDetails->diedInBattle = false;
    }
    side->ForEachSlot([](const Slot& slot) {
      for (const ItemPtr& item : slot.items()) item->diedInBattle = false;
    });
  }
}

void FinishReplay(CloudHandler& run, int result) {
  run.AddAnim(Reply::BattleFinish, result);
  // BattleSimulate reads its return value from here.
  run.counters.lastBattleResult = result;
  run.inBattle = false;
  // Runs while the teams are still in place, and both sides are emptied afterwards.
  ResetPropertyAfterBattle(run);
  for (const bool site : {kPlayer, kOpponent}) {
    run.DismissAll(site);
    run.side(site).bagSlots.clear();
  }
  run.AddAnim(Reply::LoadDataBase);
}

}  // namespace

void LaunchBattle(CloudHandler& run, const TeamData* enemyData, BattleKind kind) {
  const bool countsForRun = kind == BattleKind::Turn || kind == BattleKind::Event;
  // Replays and silent battles are not stopped by a finished run.
  if (countsForRun && run.IsOver()) return;
  const std::optional<TeamData> fromServer = ExchangeTeams(run, countsForRun);
  // Points into the local optional, which lives until the function returns and so outlasts every
  // use of the pointer.
  if (fromServer) enemyData = &*fromServer;
  if (!enemyData) {
    run.host.ShowNotice(NoticeType::NoTeamData);
    run.host.Log("enemyData == null");
    // Leaves before the money is cleared or the opponent's side is touched.
    return run.AddAnim(Reply::Error);
  }

  if (kind != BattleKind::Event) run.counters.playerMoney = 0;
  // The opponent is built without records. They are switched on again below, except for a silent
  // battle, so that the battle start is the first one shown.
  run.disableAddAnim = true;
  GenerateFightersByTeamData(run, *enemyData, kOpponent);
  run.disableAddAnim = kind == BattleKind::Silent;
  LineUp(run);
  run.AddAnim(Reply::BattleStart, enemyData->userHeadIndex, 0, enemyData->userName.value_or(""));

  run.inBattle = true;
  const int result = FightBattle(run);
  // Whatever the opponent's cards have used up, the player's next turn starts in full.
  run.budget.Renew();
  if (countsForRun) {
    DealBattleFinish(run, result, kind == BattleKind::Event);
  } else {
    FinishReplay(run, result);
  }
}

int BattleSimulate(CloudHandler& run, const TeamData& team1, const TeamData& team2, BattleKind kind) {
  run.disableAddAnim = kind == BattleKind::Silent;
  // Some cards count the turn, and at turn 0 they would be summoned without life.
  run.counters.turn = team1.turn;
  GenerateFightersByTeamData(run, team1, kPlayer);
  // The address of `team2` is never null, so the exit for a missing team is not taken.
  LaunchBattle(run, &team2, kind);
  return run.counters.lastBattleResult;
}

void LoadTeamDataAndReturnViewData(CloudHandler& run, const TeamData& teamData) {
  run.DismissAll(kOpponent);
  // The build itself is not shown. The single AddAnim at the end comes once the team is complete.
  run.disableAddAnim = true;
  GenerateFightersByTeamData(run, teamData, kPlayer);
  run.disableAddAnim = false;
  run.AddAnim();
}

}  // namespace lantern
