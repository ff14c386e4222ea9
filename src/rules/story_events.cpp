/*
 * Carries out what dialogs and event houses do to a run: offers, money, experience, and gaining,
 * trading or upgrading cards. Two actions stretch over several calls and park a card in
 * `run.latest` meanwhile: `EventBuyFighter` leaves a recruit for `SubstituteFighter`, and
 * `EventAddUpgradeItem` leaves a card that is later returned or dropped. `ShowChange` closes
 * changes to slots and team, refreshing the global buffs before the `AddAnim` call.
 */
#include "rules/story_events.h"

#include <utility>

#include "model/settings.h"
#include "rules/acts.h"
#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/formulas.h"
#include "rules/global_buffs.h"
#include "rules/item_gain.h"
#include "rules/pools.h"
#include "rules/teammates.h"
#include "rules/trade.h"
#include "rules/turns.h"

namespace lantern {
namespace {

constexpr int kDeposit = 3;
constexpr int kLowestWinningDie = 3;
constexpr int kBetPayout = 2;

void ShowChange(CloudHandler& run) {
  UpdateGlobalBuffData(run);
  run.AddAnim();
}

}  // namespace

void EventSelectItem(CloudHandler& run, const std::vector<ItemType>& types) {
  run.OfferChoices(GetItemIDsFromMarketPool(run, kPickOneChoices, UpToLevel(run.player.level, types)));
}

void EventSelectAdvancedItem(CloudHandler& run) {
  run.OfferChoices(GetItemIDsFromMarketPool(run, kPickOneChoices, OfLevel(NextLevel(run.player.level))));
}

void EventAddMoney(CloudHandler& run, int amount) {
  if (amount == 0) return;
  AddMoney(run, amount);
  run.AddAnim();
}

void EventAddExp(CloudHandler& run, int amount) {
  if (amount <= 0) return;
  AddExp(run, amount, kPlayer);
  run.AddAnim();
}

void EventSaveMoney(CloudHandler& run) {
  Lower(run.counters.playerMoney, kDeposit);
  Raise(run.counters.bankMoney, kDeposit);
  run.AddAnim();
}

void WithdrawEventSaveMoney(CloudHandler& run) {
  RunCounters& counters = run.counters;
  if (counters.bankMoney <= 0) return;
  // With room for 4 and 10 in the bank, 4 are paid and 6 stay. Money above the cap makes the room
  // negative and pays 0. The early return matters, as `std::clamp` needs an upper bound not below
  // the lower one.
  const int paid = std::clamp(Difference(Settings::playerMoneyMax, counters.playerMoney), 0, counters.bankMoney);
  counters.bankMoney -= paid;
  counters.playerMoney += paid;
  run.AddAnim();
}

void DealBetResult(CloudHandler& run, int die) {
  if (die < kLowestWinningDie) return;
  // A stake of 5 pays 10.
  AddMoney(run, Product(run.counters.betMoney, kBetPayout));
  run.AddAnim(Reply::Buy);
}

void ClickDialogOption(CloudHandler& run, int dialogId, int optionIndex) {
  const DialogPiece* dialog = run.content.dialogData.GetDialogPiece(dialogId);
  const auto option = dialog ? dialog->GetOption(optionIndex) : std::nullopt;
  if (!option) return;
  for (const ActionUnit& act : option->result) {
    // Each action is decoded just before it runs, so decoding sees the run as the earlier actions
    // left it.
    Act(run, {.act = DecodeAct(run, act, nullptr, nullptr, kPlayer), .site = kPlayer});
  }
}

void EventBuyFighter(CloudHandler& run, int itemID) {
  ItemPtr card = run.NewItem(itemID);
  if (!card) return;
  // Paid before the team is checked, so `SubstituteFighter` charges nothing more.
  SpendMoney(run, GetBuyPrice(run, *card, kPlayer));
  if (!card->IsType(ItemType::Character)) return;
  if (IsTeamFull(run)) {
    run.latest.addingTeammate = std::move(card);
    run.AddAnim(Reply::SubstituteTeammate);
  } else {
    AddTeammate(run, std::move(card));
    ShowChange(run);
  }
}

void SubstituteFighter(CloudHandler& run, int teammateIndex) {
  Fighter* leaver = PointerAt(run.player.fighters, teammateIndex);
  if (!leaver || !run.latest.addingTeammate) return;
  // One payment brings one recruit.
  ItemPtr recruit = std::exchange(run.latest.addingTeammate, nullptr);
  // The leaver is sold before the recruit joins, yet is read again for its equipment, so the
  // `Fighter` has to outlive its sale.
  SellTeammate(run, *leaver, {});
  InheritEquipment(AddTeammate(run, std::move(recruit)), *leaver);
  ShowChange(run);
}

void EventDestroyItem(CloudHandler& run, Slot* slot) {
  if (!slot) return;
  if (const ItemPtr item = slot->GetSlotItem()) {
    ReturnItemToPool(run, *item);
    slot->RemoveItem(*item);
  }
  ShowChange(run);
}

void EventUpgradeItem(CloudHandler& run, Slot* slot) {
  if (!slot || slot->empty()) return;
  // A copy, since `old` and the loops below still need the cards after `ClearSlot`.
  const std::vector<ItemPtr> stack = slot->items();
  const ItemDetails& old = *stack.front();
  const int level = NextLevel(old.level);
  // Without a better card the stack stays as it is. Otherwise a stack of 3 sends three old cards
  // to the pool and takes three copies of one new card.
  if (const ItemPtr better = DrawFromMarketPool(run, {level, level, old.itemTypeTags, {old.itemID}})) {
    for (const ItemPtr& item : stack) ReturnItemToPool(run, *item);
    slot->ClearSlot();
    for (int i = 0; i < Count(stack); ++i) {
      TakeItemFromPool(run, better->itemID);
      slot->AddSlotItem(better->Copy());
    }
  }
  ShowChange(run);
}

void EventAddUpgradeItem(CloudHandler& run, Slot* slot) {
  if (!slot) return;
  if (const ItemPtr item = slot->GetSlotItem()) {
    run.latest.eventUpgradeItem = item;
    slot->RemoveItem(*item);
  }
  ShowChange(run);
}

void EventDestroyUpgradeItem(CloudHandler& run) { run.latest.eventUpgradeItem = nullptr; }

void EventReturnUpgradeItem(CloudHandler& run) {
  // The parked card is cleared as it is handed over, so a second call can't give it back again.
  GetItem(run, std::exchange(run.latest.eventUpgradeItem, nullptr), Source::Pool, kPlayer);
  ShowChange(run);
}

}  // namespace lantern
