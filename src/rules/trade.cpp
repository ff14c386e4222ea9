/*
 * Prices cards and carries out purchases, sales and task cards. Buy settles where a card goes, and
 * only then does Complete take it from the pool, charge for it and fire conditions, first on the
 * card and then on the whole side. Sell empties the slot before it pays and fires, so answering
 * cards find the sold ones gone. Refusals come before money moves.
 */
#include "rules/trade.h"

#include "rules/acts.h"
#include "rules/arithmetic.h"
#include "rules/card_program.h"
#include "rules/cloud_handler.h"
#include "rules/formulas.h"
#include "rules/global_buffs.h"
#include "rules/item_gain.h"
#include "rules/pools.h"
#include "rules/triggers.h"
#include "rules/turns.h"

namespace lantern {
namespace {

using enum ConditionType;

void AnnouncePurchase(CloudHandler& run, const ItemDetails& item) {
  SlotsReleaseSkill(run, kPlayer, {BuyItem, BuyMultiple, {BuyItemOfAppointedType, item.itemID}});
  if (item.IsType(ItemType::Animal)) {
    // A separate call for each condition lets the whole side answer the first before anyone
    // answers the second. In the list above, each card answers all three in its turn.
    SlotsReleaseSkill(run, kPlayer, BuyAnimal);
    SlotsReleaseSkill(run, kPlayer, BuyAnimalOrCharacter);
  }
  if (item.IsType(ItemType::Food)) SlotsReleaseSkill(run, kPlayer, GetMedicine);
}

void AnnounceSale(CloudHandler& run, const ItemDetails& item, bool site) {
  const Trigger ofType(SellItemOfAppointedType, item.itemID);
  if (item.IsType(ItemType::Fruit)) {
    SlotsReleaseSkill(run, site, {SellItem, ofType, SellFruit, SellFruitMultiple});
  } else {
    SlotsReleaseSkill(run, site, {SellItem, ofType});
  }
}

void Complete(CloudHandler& run, Slot& source, const Purchase& purchase, Slot* target) {
  const ItemPtr& item = purchase.item;
  TakeItemFromPool(run, item->itemID);
  if (target) target->takeUpItem = item;  // or a card gained by spending could take the slot
  if (!purchase.isFree) SpendMoney(run, GetBuyPrice(run, *item, kPlayer));
  run.AddAnim(Reply::Buy);

  // The numbers are read from the offer's slot, so this has to come before it is cleared.
  run.latest.buyAttack = source.GetItemAttack();
  run.latest.buyLife = source.GetItemLife();
  run.latest.lastBuyItem = item;
  // Without a target the card acts from the offer's slot, and therefore before that slot is
  // emptied.
  if (!target) ReleaseSkill(run, source, item, nullptr, ConditionType::Buy);
  // By the time of a duplicate, the first card's acts may have put a new offer there.
  if (!purchase.duplicate) source.ClearSlot();
  if (target) {
    target->AddSlotItem(item);
    ReleaseSkill(run, *target, item, nullptr, ConditionType::Buy);
  }
  AnnouncePurchase(run, *item);
}

}  // namespace

int GetBuyPrice(const CloudHandler& run, const ItemDetails& item, bool site) {
  // Returns before the fee is added, so a free card costs 0 even with a fee of 1. Otherwise a
  // character priced 3 under a cap of 2 costs 2, and an item priced 3 with that fee costs 4.
  if (item.buyPrice == 0) return 0;
  const GlobalBuffs& buffs = run.side(site).globalBuffs;
  return item.isCharacter ? std::min(item.buyPrice, buffs.characterMaxPrice) : Sum(item.buyPrice, buffs.tradeFee);
}

bool CheckMoney(CloudHandler& run, const ItemDetails& item, bool isFree) {
  if (isFree || run.counters.playerMoney >= GetBuyPrice(run, item, kPlayer)) return true;
  run.AddAnim(Reply::Buy, kNotEnoughMoney);
  return false;
}

void Buy(CloudHandler& run, Slot& source, const Purchase& purchase) {
  Slot* target = purchase.target;
  // A taken target that cannot stack the card calls for another slot. With no target, only a
  // duplicate needs one, and not while `eatGetItem` holds.
  const bool needsRoom = target ? !target->empty() && !CanStack(*target, *purchase.item)
                                : purchase.duplicate && !run.player.globalBuffs.eatGetItem;
  if (needsRoom) {
    target = GetStackOrEmptySlot(run, *purchase.item, kPlayer);
    // Leaves before Complete, so an overflowing card is neither charged for nor taken from the
    // pool here.
    if (!target) return Overflow(run, purchase.item, kPlayer);
  }
  Complete(run, source, purchase, target);
}

void Sell(CloudHandler& run, Slot& slot, int amount, bool site) {
  if (amount <= 0) return;
  std::vector<ItemPtr> sold = slot.items();
  // Never grows the list: asking for 5 from a stack of 3 sells 3.
  sold.resize(std::min(amount, Count(sold)));
  // Has to be read before the cards leave the slot.
  if (slot.ContainEquip()) run.latest.sellItemProperty = slot.GetDecodeNumber();
  for (const ItemPtr& item : sold) slot.RemoveItem(*item);

  int proceeds = 0;
  for (const ItemPtr& item : sold) {
    run.latest.sellItem = item;
    // For the other side no money moves and no card returns to the pool, yet the conditions fire
    // and the recorded proceeds are 0.
    if (site == kPlayer) {
      const int price = Sum(item->sellPrice, run.player.globalBuffs.tradeFee);
      ReturnItemToPool(run, *item);
      AddMoney(run, price);
      Raise(proceeds, price);
    }
    ReleaseSkill(run, slot, item, nullptr, ConditionType::Sell);
    AnnounceSale(run, *item, site);
  }
  UpdateGlobalBuffData(run);
  run.AddAnim(Reply::Sell, proceeds);
}

void BurnTask(CloudHandler& run, int taskIndex, Slot* target) {
  Slot* offer = PointerAt(run.offers.taskSlots, taskIndex);
  const ItemPtr task = offer ? offer->GetSlotItem() : nullptr;
  if (!task) return;
  const bool needsItem = !task->appointedValues.empty();
  // The first appointed value is the item type that the target must contain. A task without such
  // values ignores the target.
  if (needsItem && !(target && target->ContainItemType(ItemType{task->appointedValues[0]}))) return;
  const ItemPtr consumed = needsItem ? target->GetSlotItem() : nullptr;

  if (!CheckMoney(run, *task, offer->isFree())) return;
  SpendMoney(run, GetBuyPrice(run, *task, kPlayer));
  if (consumed) {
    target->RemoveItem(*consumed);
    ReturnItemToPool(run, *consumed);
  }
  // Cleared before the acts run, so they find the offer empty; `task` keeps the card alive for
  // them.
  offer->ClearSlot();
  UpdateGlobalBuffData(run);
  run.AddAnim(Reply::BurnTask, needsItem ? taskIndex : -1, task->itemID);
  ForEachPlainAct(*task, [&](const ActionUnit& act) {
    // Each act is decoded just before it is performed, so it sees what the earlier ones changed.
    Act(run, {nullptr, offer, task, DecodeAct(run, act, nullptr, task.get(), kPlayer), kPlayer});
  });
}

}  // namespace lantern
