/*
 * Settles a finished battle and brings the run back to preparing. DealBattleFinish counts the
 * result into hearts or wins, reports it outside story mode, and either ends the run or pays the
 * rewards, removes the opponent and resets the player's fighters and items. The next turn or the
 * return to the event's turn comes last, so that it starts from cards already reset.
 */
#include "rules/battle_finish.h"

#include <utility>

#include "model/settings.h"
#include "rules/arithmetic.h"
#include "rules/battle.h"
#include "rules/cloud_handler.h"
#include "rules/global_buffs.h"
#include "rules/rules_host.h"
#include "rules/turns.h"

namespace lantern {
namespace {

constexpr int kBattleRewardExp = 3;
constexpr int kBankMoneyPerInterest = 3;

// True when it ends the run.
bool CountResult(RunCounters& counters, int battleResult) {
  // Lower returns the new count: losing with 1 heart gives 0 and ends the run. A draw changes
  // neither counter.
  if (battleResult == kBattleLost) return Lower(counters.heartNum, 1) <= 0;
  return battleResult == kBattleWon && Raise(counters.winProgress, 1) >= Settings::winGoal;
}

void PayRewards(CloudHandler& run) {
  AddExp(run, kBattleRewardExp, kPlayer);
  // Whole threes only: 11 in the bank pay 3. Outside story mode there is no interest.
  const int interest = run.isStoryMode ? run.counters.bankMoney / kBankMoneyPerInterest : 0;
  AddMoney(run, Sum(run.counters.moneyNextTurn, interest));
}

// What fighters' cards and items lose alike.
void ResetCard(ItemDetails& card) {
  card.fixLife = 0;
  card.turnEatCount = 0;
  card.rebornWithOneLife = card.rebornWithHalfLife = false;
}

void ResetFighter(CloudHandler& run, Fighter& fighter) {
  ItemDetails& card = *fighter.fighterDetails;
  // The caller's copy of the list keeps a dismissed fighter alive, so the resets below still reach
  // its card.
  if (fighter.site == kPlayer && (fighter.tempSummoned || !card.isCharacter)) run.Dismiss(fighter);
  ResetCard(card);
  card.fixAttack = 0;
  fighter.battleFighterID = 0;
  fighter.eatNumInTurn = 0;
  fighter.firstAttackFinish = false;
  fighter.lastAttacker.reset();
  fighter.UpdateEquip();
}

// Items keep their fixed attack.
void ResetSlot(Slot& slot) {
  slot.summoned = slot.died = false;
  for (const ItemPtr& item : slot.items()) {
    ResetCard(*item);
    item->slideDistance = 0;
    item->multipleAttack = 1;
    item->turnResultTimes = 0;
    item->conditionActivateCount = 0;
    item->summonNum = 0;
    item->tempPlayResult.clear();
    // Every entry becomes free again while the list keeps its length.
    item->swallowIdFreeList.assign(item->swallowIdFreeList.size(), true);
  }
}

}  // namespace

void DealBattleFinish(CloudHandler& run, int battleResult, bool eventBattle) {
  RunCounters& counters = run.counters;
  counters.lastBattleResult = battleResult;
  const bool over = CountResult(counters, battleResult);
  // Runs after CountResult, so the host gets the win count with this battle included, also when
  // the run is over.
  const int addScore = run.isStoryMode ? 0 : run.host.ReportBattleResult(counters.turn, counters.winProgress);
  if (!over) PayRewards(run);
  run.AddAnim(Reply::BattleFinish, battleResult, addScore);
  if (over) return run.EndRun();

  run.inBattle = false;
  // Must come before the reset, which can dismiss fighters from this list.
  for (const FighterPtr& teammate : run.player.fighters) teammate->liveLastBattle = teammate->alive;
  run.DismissAll(kOpponent);
  run.opponent.bagSlots.clear();
  run.disableAddAnim = true;  // until the new round, so its market refresh is not shown either
  ResetPropertyAfterBattle(run);
  if (eventBattle) {
    UpdateGlobalBuffData(run);
    run.disableAddAnim = false;
    run.AddAnim(Reply::ReturnToPrepareUI);
  } else {
    ++counters.turn;
    StartTurn(run, addScore);
  }
}

void ResetPropertyAfterBattle(CloudHandler& run) {
  // The deaths of this battle replace those of the one before, and the current list starts empty
  // for the next.
  for (Side* side : {&run.player, &run.opponent}) side->dieIDList = std::exchange(side->dieIDListCurrent, {});
  // GetAllFighters gives a copy. ResetFighter can call Dismiss, which erases from the side's own
  // list and would upset a walk over it.
  for (const FighterPtr& fighter : run.GetAllFighters()) ResetFighter(run, *fighter);
  run.player.ForEachSlot(ResetSlot);
}

}  // namespace lantern
