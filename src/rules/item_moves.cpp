/*
 * Carries out the player's drags and sales of cards. DealItemMove turns a command's two numbers
 * into slots or a teammate, and Drag drops the moves that lead nowhere. A Move then works on
 * moved_, its own list of the cards under way: the list is settled before a slot changes, cut down
 * when fewer cards fit, and handed on to be placed, bought or eaten. Accepted moves close with the
 * buff update and a last record.
 */
#include "rules/item_moves.h"

#include "model/settings.h"
#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/eating.h"
#include "rules/global_buffs.h"
#include "rules/item_gain.h"
#include "rules/pools.h"
#include "rules/teammates.h"
#include "rules/trade.h"

namespace lantern {
namespace {

using Items = std::vector<ItemPtr>;

enum class Grab { Stack, One };

void Fill(Slot& slot, const Items& items) {
  for (const ItemPtr& item : items) slot.AddSlotItem(item);
}

// Moves a whole stack into a slot that is empty.
void Shift(Slot& from, Slot& to) {
  Fill(to, Items(from.items()));
  from.ClearSlot();
}

// One drag. It first makes room at the target and lifts the cards off their source; then it places or buys them.
class Move {
 public:
  Move(CloudHandler& run, Slot& source, Grab grab)
      : run_(run),
        source_(source),
        grab_(grab),
        buying_(source.slotType == SlotType::Market),
        free_(source.isFree()),
        moved_(source.items()) {
    if (buying_ && item().IsType(ItemType::Fruit)) {
      // The wine replaces the fruit in moved_ alone; the offer keeps the fruit until BuyInto, so a
      // refused purchase leaves it as it was.
      if (ItemPtr wine = WineOf(run, item(), kPlayer)) moved_[0] = std::move(wine);
    }
  }

  // One of the two is given.
  void To(Slot* target, Fighter* fighter) {
    if (buying_ && !CheckMoney(run_, item(), free_)) return;
    if (item().IsType(ItemType::Food)) {
      // An eater set in eatGetItem gets food before any target does, even when the card was
      // dragged to a slot.
      if (const FighterPtr glutton = run_.player.globalBuffs.eatGetItem) return Feed(*glutton, Serving::Fed);
      if (fighter) return Feed(*fighter, Serving::ByHand);
    }
    if (fighter) {
      if (!IsEquip()) return;
      target = fighter->GetEmptyEquipSlot();
      if (!target) return buying_ ? run_.AddAnim(Reply::Move, kNoFreeSlot) : Finish();
    }
    if (target == &source_) return Finish();
    // Both functions refuse before they touch a slot, so a refusal can return here with nothing to
    // undo.
    const int refusal = target->slotType == SlotType::Equipment ? ClearEquipment(*target) : ClearBagSlot(*target);
    if (refusal != kAccepted) return run_.AddAnim(Reply::Move, refusal);
    if (buying_) {
      BuyInto(target);
    } else {
      Fill(*target, moved_);
    }
    Finish();
  }

 private:
  static constexpr int kAccepted = 0;

  const ItemDetails& item() const { return *moved_.front(); }
  bool IsEquip() const { return item().IsType(ItemType::Weapon) || item().IsType(ItemType::Helmet); }
  // Both are weapons, or neither is.
  bool IsLike(const Slot& slot) const {
    return !slot.empty() && slot.ContainItemType(ItemType::Weapon) == item().IsType(ItemType::Weapon);
  }

  // Takes `count` cards off the source; they are the ones that move.
  void Lift(int count) {
    // Shrinks moved_ to what really moves, so later steps work on that number; the rest stays in
    // the source.
    moved_.resize(std::min(count, Count(moved_)));
    for (const ItemPtr& card : moved_) source_.RemoveItem(*card);
  }
  int Grabbed() const { return grab_ == Grab::One ? 1 : Count(moved_); }

  // The source takes the other slot's cards in exchange.
  void SwapWith(Slot& other) {
    // Copied first, because clearing the slot empties its list. moved_ still holds the source's
    // whole stack, so a swap carries all of it, even when one card was grabbed.
    const Items exchanged = other.items();
    source_.ClearSlot();
    Fill(source_, exchanged);
    other.ClearSlot();
  }

  // A fighter wears one weapon and one other piece. Whatever is in the way changes places with the moved card, or for
  // a purchase goes to a free slot.
  int ClearEquipment(Slot& target) {
    if (!IsEquip()) return kWrongItemKind;
    Slot& partner = *target.owner->GetTheOtherEquipSlot(target);
    Slot* displaced = nullptr;
    // Say a weapon is dropped on a helmet while the partner slot holds another weapon: that weapon
    // has to go, not the helmet. When the partner is the source itself, as in a drag between one
    // fighter's two slots, the target's card is displaced and the two change places.
    if (&partner != &source_ && IsLike(partner) && !IsLike(target)) {
      displaced = &partner;
    } else if (!target.empty() && (IsLike(target) || !partner.empty())) {
      displaced = &target;
    }

    if (!displaced) {
      Lift(Count(moved_));
    } else if (!buying_) {
      SwapWith(*displaced);
    } else if (Slot* room = GetEmptySlotForItem(run_, item(), kPlayer)) {
      Shift(*displaced, *room);
    } else {
      return kNoFreeSlot;
    }
    // The target may still hold the piece of the other kind. It steps over to the partner slot,
    // which leaves the target free for the moved card.
    if (!target.empty() && partner.empty()) Shift(target, partner);
    return kAccepted;
  }

  int ClearBagSlot(Slot& target) {
    if (target.empty()) {
      Lift(Grabbed());
    } else if (CanStack(target, item())) {
      // With room for two in the target and three cards dragged, two move and one stays behind.
      Lift(std::min(Grabbed(), Settings::ItemOverlapMax - target.itemAmount()));
    } else if (CanSwapWith(target)) {
      SwapWith(target);
    } else if (Slot* room = GetEmptySlotForItem(run_, target.front(), kPlayer)) {
      // Reached when the source is an equipment slot or an offer that must not receive the
      // target's card, such as food lying where a worn weapon is dropped.
      Shift(target, *room);
      Lift(Count(moved_));
    } else {
      return kNoFreeSlot;
    }
    return kAccepted;
  }

  // Equipment only changes places with its own kind.
  bool CanSwapWith(const Slot& bagSlot) const {
    const auto both = [&](ItemType type) { return item().IsType(type) && bagSlot.ContainItemType(type); };
    // Bag slots exchange freely. An equipment slot gets back a weapon for a weapon or a helmet for
    // a helmet, and an offer gets nothing back.
    return source_.slotType == SlotType::PlayerBag || (!buying_ && (both(ItemType::Weapon) || both(ItemType::Helmet)));
  }

  // Returns the extra copy that the turn's first purchase may bring, or null.
  ItemPtr BuyInto(Slot* target) {
    // The offer is refilled because lifting may have emptied it and a fruit may have become wine;
    // Buy then finds the chosen cards in it.
    source_.ClearSlot();
    source_.SetSlotItems(moved_);
    const bool copied = !run_.thisTurn.firstBuyFinish && run_.player.globalBuffs.copyFirstBuyItem;
    ItemPtr copy = copied ? item().Copy() : nullptr;
    // Set even without the buff, so gaining the buff after the first purchase brings no copy of
    // the next one.
    run_.thisTurn.firstBuyFinish = true;
    Buy(run_, source_, {moved_.front(), target, free_});
    if (copy) Buy(run_, source_, {.item = copy, .target = target, .isFree = true, .duplicate = true});
    return copy;
  }

  void Feed(Fighter& eater, Serving serving) {
    Lift(Grabbed());
    for (const ItemPtr& food : moved_) ReturnItemToPool(run_, *food);
    const ItemPtr copy = buying_ ? BuyInto(nullptr) : nullptr;
    // The move is recorded before the eating, so that what the food does comes after it.
    run_.AddAnim(Reply::Move);
    EatFood(run_, eater, moved_, serving);
    // A copy that found a place in the bag stays there.
    const FighterPtr glutton = run_.player.globalBuffs.eatGetItem;
    if (copy && glutton && !run_.GetItemSlot(*copy)) EatFood(run_, *glutton, {copy}, Serving::Fed);
    Settle();
  }

  void Finish() {
    run_.AddAnim(Reply::Move);
    Settle();
  }

  void Settle() {
    UpdateGlobalBuffData(run_);
    run_.AddAnim();
  }

  CloudHandler& run_;
  Slot& source_;
  const Grab grab_;
  const bool buying_;
  const bool free_;
  Items moved_;
};

void Drag(CloudHandler& run, Slot* source, Slot* target, Grab grab = Grab::Stack) {
  // Move reads the first card of its source, so an empty source has to stop here.
  if (!source || !target || source->empty()) return;
  Move(run, *source, grab).To(target, nullptr);
}

void Drag(CloudHandler& run, Slot* source, Fighter* teammate, Grab grab = Grab::Stack) {
  if (!source || !teammate || source->empty()) return;
  Move(run, *source, grab).To(nullptr, teammate);
}

void SellFrom(CloudHandler& run, Slot* slot, Grab grab) {
  if (slot) Sell(run, *slot, grab == Grab::One ? 1 : slot->itemAmount(), kPlayer);
}

}  // namespace

void DealItemMove(CloudHandler& run, Command command, int para1, int para2) {
  using enum Command;
  const auto market = [&](int index) { return PointerAt(run.offers.marketSlots, index); };
  const auto bag = [&](int index) { return PointerAt(run.player.bagSlots, index); };
  const auto equip = [&](int index) { return PointerAt(run.player.equipSlots, index); };
  Fighter* teammate = PointerAt(run.player.fighters, para2);
  switch (command) {
    case BagSell: return SellFrom(run, bag(para1), Grab::Stack);
    case RightClickBagSell: return SellFrom(run, bag(para1), Grab::One);
    case EquipSell: return SellFrom(run, equip(para1), Grab::One);
    case BuyToBag: return Drag(run, market(para1), bag(para2));
    case BuyToEquip: return Drag(run, market(para1), equip(para2));
    case BuyToFighter: return Drag(run, market(para1), teammate);
    case BagToBag: return Drag(run, bag(para1), bag(para2));
    case BagToEquip: return Drag(run, bag(para1), equip(para2));
    case BagToFighter: return Drag(run, bag(para1), teammate);
    case EquipToBag: return Drag(run, equip(para1), bag(para2));
    case EquipToEquip: return Drag(run, equip(para1), equip(para2));
    case EquipToFighter: return Drag(run, equip(para1), teammate);
    case RightClickBagToBag: return Drag(run, bag(para1), bag(para2), Grab::One);
    case RightClickBagToFighter: return Drag(run, bag(para1), teammate, Grab::One);
    case RecruitToFighter: return PlayerAddFighter(run, para1, teammate ? teammate->baseIndex : -1);
    default: return;
  }
}

}  // namespace lantern
