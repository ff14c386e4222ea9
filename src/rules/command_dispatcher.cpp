/*
 * Turns commands and story-event requests into operations on the current run. Most members do no
 * rules work themselves: they find the run, translate indexes into slots or teams, and call the
 * free function of the matching topic inside `Perform`, which brackets it with `BeginHandle` and
 * `FinishHandle`. Replacing the run happens outside such a bracket, because the operation in
 * progress works on that very object. `EndTurn` adds a recovery from exceptions, and
 * `GetTeamDataBattleResult` opens an operation without handing over its records.
 */
#include "rules/command_dispatcher.h"

#include <exception>

#include "rules/arithmetic.h"
#include "rules/battle_launch.h"
#include "rules/cloud_handler.h"
#include "rules/item_moves.h"
#include "rules/market.h"
#include "rules/story_events.h"
#include "rules/teammates.h"
#include "rules/trade.h"
#include "rules/turns.h"

namespace lantern {
namespace {

// The commands that need nothing but the run.
void Dispatch(CloudHandler& run, Command command, int para1, int para2) {
  const auto bag = [&](int index) { return PointerAt(run.player.bagSlots, index); };
  const auto equip = [&](int index) { return PointerAt(run.player.equipSlots, index); };
  // The place picks the list and the index counts within it: (3, 1) is `equipSlots[3]`, the second
  // slot of teammate 1, while (3, 0) is the fourth bag slot.
  const auto eventSlot = [&] { return para2 == 0 ? bag(para1) : equip(para1); };
  switch (command) {
    case Command::ManualRefreshMarket: return ManualRefreshMarket(run);
    case Command::Lock: return LockItem(run, para1, SlotType{para2});
    case Command::ExchangeFighter: return PlayerExchangeTeammate(run, para1, para2);
    case Command::FinishSelect: return PlayerAddSelectItem(run, para1);
    case Command::RecruitTeammate: return PlayerAddFighter(run, para1, para2);
    case Command::TestAddMarketItem: return TestAddMarketItem(run, para1);
    case Command::TestAddBagItem: return TestAddBagItem(run, para1);
    case Command::MoveTeammate: return PlayerMoveTeammate(run, para1, para2);
    case Command::SellTeammate: return PlayerSellTeammate(run, para1);
    case Command::AddMoney: return EventAddMoney(run, para1);
    case Command::AddExp: return EventAddExp(run, para1);
    case Command::AddFighter: return EventBuyFighter(run, para1);
    case Command::SubstituteFighter: return SubstituteFighter(run, para1);
    case Command::DestroyItem: return EventDestroyItem(run, eventSlot());
    case Command::EventSubmitItem: return EventAddUpgradeItem(run, eventSlot());
    case Command::EventDestroyNoteItem: return EventDestroyUpgradeItem(run);
    case Command::EventReturnNoteItem: return EventReturnUpgradeItem(run);
    case Command::EventUpgradeItem: return EventUpgradeItem(run, eventSlot());
    // A null slot stands for burning the task without an item; the two commands below pass the
    // slot that holds one.
    case Command::BurnTask: return BurnTask(run, para1, nullptr);
    case Command::BurnTaskWithBagItem: return BurnTask(run, para1, bag(para2));
    case Command::BurnTaskWithEquipItem: return BurnTask(run, para1, equip(para2));
    case Command::ClickDialogOption: return ClickDialogOption(run, para1, para2);
    case Command::DealBetResult: return DealBetResult(run, para1);
    // Every buy, sell and move ends here, and so does a value that has no case above. The command
    // goes along because `DealItemMove` has to tell them apart.
    default: return DealItemMove(run, command, para1, para2);
  }
}

// Without a run the player holds nothing, whatever the test.
template <typename Test>
bool PlayerHolds(const CloudHandler* run, Test test) {
  return run && std::ranges::any_of(run->player.GetAllMySlots(), test);
}

}  // namespace

// `opponents_` must be filled before the body runs, since `SwitchCurrentTeamData` chooses from it.
// No run is made here, so commands that need one do nothing until `NewGame` or
// `Command::NewCloudHandler`.
CommandDispatcher::CommandDispatcher(const Content& content, OpponentLists opponents, RulesHost& host, Random& random)
    : content_(content), host_(host), random_(random), opponents_(std::move(opponents)) {
  SwitchCurrentTeamData(0, 0);
}

// Defined here because the header only declares `CloudHandler`, and `unique_ptr` needs the
// complete type to delete it.
CommandDispatcher::~CommandDispatcher() = default;

// If the operation throws, `FinishHandle` is skipped and the records queued so far stay with the
// run until the next `BeginHandle` empties the queue. Operations must not call `Perform` again,
// since the inner `BeginHandle` would drop the outer one's records and refill its budget.
template <typename Operation>
void CommandDispatcher::Perform(Operation operation) {
  if (!cloudHandler_) return;
  cloudHandler_->BeginHandle();
  operation(*cloudHandler_);
  cloudHandler_->FinishHandle();
}

// The old run is destroyed, so pointers taken from `cloudHandler()` or into its state end with it.
void CommandDispatcher::NewCloudHandler() { cloudHandler_ = std::make_unique<CloudHandler>(content_, host_, random_); }

void CommandDispatcher::NewGame(GameMode mode, const std::vector<Site>& siteList, int startCharacter) {
  NewCloudHandler();
  Perform([&](CloudHandler& run) {
    lantern::NewGame(run, !host_.IsTutorialFinished(), mode == GameMode::Story, siteList, startCharacter);
  });
}

// `EndTurn` and `NewCloudHandler` leave before `Perform`: the first opens its own operation, the
// second would destroy the run under the lambda's feet.
void CommandDispatcher::TransferCommand(Command command, int para1, int para2) {
  if (command == Command::EndTurn) return EndTurn();
  if (command == Command::NewCloudHandler) return NewCloudHandler();
  Perform([&](CloudHandler& run) {
    // Both look-ups happen before the command is known to want teams. `AddMoney` with 50 also asks
    // for team 50 and ignores the answer, so `GetTeamDataByIndex` has to accept any integer.
    const TeamData* team1 = GetTeamDataByIndex(para1);
    const TeamData* team2 = GetTeamDataByIndex(para2);
    if (command == Command::LoadDatabaseTeamData) {
      if (team1) LoadTeamDataAndReturnViewData(run, *team1);
    } else if (command == Command::BattleSimulate) {
      if (team1 && team2) BattleSimulate(run, team1->Copy(), team2->Copy(), BattleKind::Replay);
    } else {
      Dispatch(run, command, para1, para2);
    }
  });
}

// The opponent is picked inside the operation, so without a run none is picked or held.
void CommandDispatcher::EndTurn() {
  try {
    Perform([&](CloudHandler& run) {
      const TeamData& enemy = PickEnemy();
      if (run.isStoryMode || host_.GetSwitches().useLocalData) host_.HoldTeamData(enemy);
      lantern::EndTurn(run, enemy);
    });
  } catch (const std::exception& error) {
    // Whatever was thrown came from inside `Perform`, past its check for a run, so `cloudHandler_`
    // is not null here.
    host_.Log(error.what());
    // The preparation screen waits for a record before it takes input again. The half-made turn is dropped and an
    // error record sent in its place, so the player can go on.
    cloudHandler_->inBattle = false;
    // A second operation, whose `BeginHandle` discards what the failed turn had queued. Adding the
    // error to the old queue would show the player half a turn first.
    Perform([](CloudHandler& run) { run.AddAnim(Reply::Error); });
  }
}

void CommandDispatcher::EventSaveMoney() { Perform(lantern::EventSaveMoney); }

int CommandDispatcher::GetEventSaveMoney() const { return cloudHandler_ ? cloudHandler_->counters.bankMoney : 0; }

void CommandDispatcher::WithdrawEventSaveMoney() { Perform(lantern::WithdrawEventSaveMoney); }

int CommandDispatcher::GetEventTarget(EventType, const std::vector<int>&) const { return 0; }

bool CommandDispatcher::IfHasItem(int itemId) const {
  return PlayerHolds(cloudHandler(),
                     [&](const Slot* slot) { return !slot->empty() && (itemId == 0 || slot->itemID() == itemId); });
}

bool CommandDispatcher::IfHasItem(ItemType type) const {
  return PlayerHolds(cloudHandler(), [&](const Slot* slot) { return slot->ContainItemType(type); });
}

// False without a run, even for an amount of 0.
bool CommandDispatcher::IfHasMoney(int amount) const {
  return cloudHandler_ && cloudHandler_->counters.playerMoney >= amount;
}

void CommandDispatcher::FreeRandomShopItems(int num) {
  Perform([&](CloudHandler& run) { lantern::FreeRandomShopItems(run, num); });
}

void CommandDispatcher::EventSelectItem(const std::vector<ItemType>& types) {
  Perform([&](CloudHandler& run) { lantern::EventSelectItem(run, types); });
}

void CommandDispatcher::EventSelectAdvancedItem() { Perform(lantern::EventSelectAdvancedItem); }

void CommandDispatcher::LaunchEventBattle(const TeamData* enemyData) {
  if (enemyData) Perform([&](CloudHandler& run) { LaunchBattle(run, enemyData, BattleKind::Event); });
}

// Makes a run if there is none, otherwise overwrites the site list of the existing one.
// `BeginHandle` gives each battle a full budget, and without `FinishHandle` nothing reaches the
// host from here.
int CommandDispatcher::GetTeamDataBattleResult(const TeamData& team1, const TeamData& team2,
                                               const std::vector<Site>& siteList) {
  if (!cloudHandler_) NewCloudHandler();
  cloudHandler_->BeginHandle();
  cloudHandler_->siteList = siteList;
  return BattleSimulate(*cloudHandler_, team1, team2, BattleKind::Silent);
}

}  // namespace lantern
