#include "rules/turns.h"

#include "model/settings.h"
#include "rules/arithmetic.h"
#include "rules/battle_launch.h"
#include "rules/cloud_handler.h"
#include "rules/global_buffs.h"
#include "rules/item_gain.h"
#include "rules/market.h"
#include "rules/pools.h"
#include "rules/rules_host.h"
#include "rules/teammates.h"
#include "rules/triggers.h"

namespace lantern {
namespace {

constexpr int kStartMoney = 3;
constexpr int kStartHearts = 5;
constexpr int kBaseIncome = 3;
constexpr int kMaxIncome = 10;

}  // namespace

void NewGame(CloudHandler& run, bool tutorial, bool storyMode, const std::vector<Site>& siteList, int startCharacter) {
  run.isTutorial = tutorial;
  run.isStoryMode = storyMode;
  run.siteList = siteList;
  run.counters = {.turn = 1, .playerMoney = kStartMoney, .heartNum = kStartHearts};
  run.player.level = 1;
  run.player.improveAmount = 1;
  run.player.peachBuff = kStartPeachBuff;

  AddBagSlots(run, kBagRowSize, kPlayer);
  InitPool(run);
  RefreshMarket(run, false);
  if (ItemPtr card = run.NewItem(startCharacter)) AddFighter(run, std::move(card), kPlayer, 0);
  StartTurn(run, storyMode ? 0 : run.host.ReportBattleResult(1, 0));
}

void StartTurn(CloudHandler& run, int addScore) {
  using enum ConditionType;
  RunCounters& counters = run.counters;
  run.thisTurn = {};
  counters.moneyNextTurn = GetTurnMoney(counters.turn);
  RefreshMarket(run, false);

  run.disableAddAnim = false;
  run.AddAnim(Reply::NewRound, addScore, run.isStoryMode ? 1 : 0);
  if (counters.turn > 1) {
    SlotsReleaseSkill(run, kPlayer, BattleFinish);
    if (counters.lastBattleResult > 0) SlotsReleaseSkill(run, kPlayer, BattleWin);
  }
  SlotsReleaseSkill(
      run, kPlayer,
      {TurnStart, TurnStartOnce, TurnStartAndEquip, TurnStartCount, TurnStartMultiple, TurnStartAndLiveLastBattle});
  UpdateGlobalBuffData(run);
  run.AddAnim();
  run.AddAnim(Reply::StartPlayerTurn);
  if (!run.isStoryMode) run.host.PrefetchTeamData(counters.turn, counters.heartNum);
}

void EndTurn(CloudHandler& run, const TeamData& enemyData) {
  using enum ConditionType;
  SlotsReleaseSkill(
      run, kPlayer,
      {TurnEnd, TurnEndMoneyOver, TurnEndMoneyOverAndEquip, TurnEndMultiple, TurnEndCount, TurnEndAndEquip});
  run.FinishHandle();
  UpdateGlobalBuffData(run);
  LaunchBattle(run, &enemyData, BattleKind::Turn);
}

int GetTurnMoney(int turn) { return turn < 1 ? kMaxIncome : std::min(Sum(turn, kBaseIncome), kMaxIncome); }

void AddMoney(CloudHandler& run, int amount) {
  int& money = run.counters.playerMoney;
  money = std::clamp(Sum(money, amount), 0, Settings::playerMoneyMax);
}

void SpendMoney(CloudHandler& run, int amount) {
  if (amount <= 0) return;
  Lower(run.counters.playerMoney, amount);
  Raise(run.thisTurn.turnSpendMoney, amount);
  SlotsReleaseSkill(run, kPlayer, Trigger(ConditionType::SpendMoneyMultiple, amount));
}

void AddExp(CloudHandler& run, int amount, bool site) {
  Side& side = run.side(site);
  const std::optional<int> need = Settings::ExpToLeave(side.level);
  if (amount <= 0 || !need || Raise(side.exp, amount) < *need) return;
  side.exp -= *need;
  ++side.level;
}

}  // namespace lantern
