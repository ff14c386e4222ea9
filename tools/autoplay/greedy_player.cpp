/*
 * Plays a preparation phase as a series of small steps, each taking the best move in sight without
 * planning ahead. A step first clears the bag, then recruits, or else shops, or else burns a task,
 * and the phase ends when none of these finds anything to do. Choices rest on a placement, which
 * pairs the gain of a card with the index where it would go. Commands go out through the seat, and
 * the run is read afresh after them. The bag is put in order last, when no more cards will come or
 * go.
 */
#include <algorithm>

#include "autoplay/appraiser.h"
#include "autoplay/bag_layout.h"
#include "autoplay/players.h"

namespace lantern::autoplay {
namespace {

// Stands for an ordinary purchase in estimates only. What an offer really costs comes from its own
// price.
constexpr int kItemPrice = 3;
// Bounds the loop in Play, since a purchase or a refresh counts as progress without a look at what
// its command achieved.
constexpr int kMaxStepsPerTurn = 40;
constexpr int kLastTurnToSave = 8;  // later deposits no longer earn their keep

// Where a card would go, and how much better off the team would be with it there.
struct Placement {
  double gain = 0;
  int index = -1;  // the teammate, equipment slot or bag slot
};

bool ReactsToEating(const ItemDetails& card) {
  return std::ranges::any_of(card.initialPlayResult, [](const ActionUnit& act) {
    return act.conditionType == ConditionType::EatFood || act.conditionType == ConditionType::FirstEatFood;
  });
}

// One preparation phase of the greedy player.
class GreedyTurn {
 public:
  GreedyTurn(Seat& seat, Site focus) : seat_(seat), run_(seat.run()), appraiser_(run_, focus) {}

  void Play() {
    for (int step = 0; step < kMaxStepsPerTurn; ++step) {
      UseBag();
      if (!Recruit() && !Shop() && !BurnTask()) break;
    }
    ArrangeBag(seat_, appraiser_);
  }

 private:
  int Money() const { return run_.counters.playerMoney; }
  int Fee() const { return run_.player.globalBuffs.tradeFee; }
  int Price(const Slot& offer) const { return offer.isFree() ? 0 : offer.front().buyPrice + Fee(); }
  // The test for an empty slot must come first, because Price reads the card.
  bool Affords(const Slot& offer) const { return !offer.empty() && Price(offer) <= Money(); }

  bool Holds(ActType type) const {
    bool held = false;
    run_.player.ForEachSlot(
        [&](const Slot& slot) { held |= !slot.empty() && FindAct(slot.front().initialPlayResult, type); });
    return held;
  }

  // Points do most when they are on one fighter: the strongest, or one that gets more out of a meal.
  int Eater() const {
    // The claim is attack plus life, times one more than the number of cards on the fighter that
    // react to eating. A fighter of 4 and 5 with one such hat claims 18 and goes before a plain
    // one of 8 and 8, who claims 16. The index stays -1 when there is nobody to feed.
    Placement best;
    for (int i = 0; i < std::ssize(run_.player.fighters); ++i) {
      const Fighter& fighter = *run_.player.fighters[i];
      int appetite = 1 + ReactsToEating(*fighter.fighterDetails);
      for (const Slot& slot : fighter.equipSlots) appetite += !slot.empty() && ReactsToEating(slot.front());
      const double claim = appetite * (fighter.GetAttack() + fighter.GetLife());
      if (claim > best.gain) best = {claim, i};
    }
    return best.index;
  }

  // Weapons go in a fighter's first slot and hats in the second.
  Placement PlaceEquipment(const ItemDetails& card) const {
    const double worth = appraiser_.Worth(card);
    Placement best;
    // The type test yields 0 or 1, which is the first slot of that kind, and the step then goes
    // from fighter to fighter. An index of -1 comes back when no slot would be better off.
    for (int i = card.IsType(ItemType::Helmet); i < std::ssize(run_.player.equipSlots); i += Fighter::kEquipSlots) {
      const Slot& slot = *run_.player.equipSlots[i];
      const double gain = worth - (slot.empty() ? 0 : appraiser_.Worth(slot.front()));
      if (gain > best.gain) best = {gain, i};
    }
    return best;
  }

  // One slot is kept free for whatever the team's cards hand out.
  Placement PlaceInBag(const ItemDetails& card) const {
    const double worth = appraiser_.Worth(card);
    Placement free, replace;
    int freeSlots = 0;
    for (int i = 0; i < std::ssize(run_.player.bagSlots); ++i) {
      const Slot& slot = *run_.player.bagSlots[i];
      if (slot.empty()) {
        free = {worth, i};
        ++freeSlots;
      } else if (const double gain = worth - KeepWorth(slot.front()); gain > replace.gain) {
        replace = {gain, i};
      }
    }
    // With one free slot or none, the card has to beat one already there. A card worth 9 against
    // one worth 6 gains 3, and the index is -1 if nothing is beaten.
    return freeSlots > 1 ? free : replace;
  }

  // Equipment lying in the bag does nothing there, so giving up its slot costs nothing.
  double KeepWorth(const ItemDetails& card) const { return IsEquipment(card) ? 0 : appraiser_.Worth(card); }

  // The index means a fighter for food, an equipment slot for equipment and a bag slot for the
  // rest. Buy has to tell the kinds apart in the same way.
  Placement Place(const ItemDetails& card) const {
    if (card.IsType(ItemType::Food)) return {appraiser_.Worth(card), Eater()};
    return IsEquipment(card) ? PlaceEquipment(card) : PlaceInBag(card);
  }

  // Eats, wears or sells whatever has landed in the bag and does nothing there.
  void UseBag() {
    while (!seat_.choices().empty()) PickBest();
    for (int i = 0; i < std::ssize(run_.player.bagSlots); ++i) {
      const Slot& slot = *run_.player.bagSlots[i];
      if (slot.empty()) continue;
      const ItemDetails& card = slot.front();
      if (card.IsType(ItemType::Food)) {
        // Compares points per typical purchase with coins per item price, multiplied out to avoid
        // dividing. If a sale counts for 1 coin and a typical purchase brings 6 points, food is
        // eaten from 2 points upwards.
        const bool eat = appraiser_.Meal(card) * kItemPrice >= (card.sellPrice + Fee()) * appraiser_.Typical();
        seat_.Send(eat ? Command::BagToFighter : Command::BagSell, i, Eater());
      } else if (IsEquipment(card)) {
        if (const Placement place = PlaceEquipment(card); place.gain > 0)
          seat_.Send(Command::BagToEquip, i, place.index);
        // The slot is looked at again, as the command above may have changed what it holds.
        // Equipment left over is sold unless some held card can swallow it.
        if (!slot.empty() && !Holds(ActType::Swallow)) seat_.Send(Command::BagSell, i);
      } else if (IsForSale(card)) {
        seat_.Send(Command::BagSell, i);
      }
    }
  }

  // A card with a sell effect is kept while its first appointed value is at most one above the
  // player's level. At level 2, below the cap, a value of 3 is kept and a 4 is sold. The cap means
  // that a value of kMaxLevel is sold at every level.
  bool IsForSale(const ItemDetails& card) const {
    if (!card.hasSellEffect) return card.IsType(ItemType::Other) && !card.isShopItem;
    return card.appointedValues.empty() ||
           card.appointedValues.front() > std::min(run_.player.level + 1, kMaxLevel - 1);
  }

  // Needs at least one choice, and picks one even if none has any gain, so that the loop in UseBag
  // moves on.
  void PickBest() {
    const std::vector<int>& choices = seat_.choices();
    const auto best =
        std::ranges::max_element(choices, {}, [&](int id) { return Place(*run_.GetItemDetails(id)).gain; });
    seat_.Pick(static_cast<int>(best - choices.begin()));
  }

  bool Recruit() {
    const int stand = static_cast<int>(run_.player.fighters.size());
    if (stand >= kStands) return false;
    Placement best;
    for (int i = 0; i < std::ssize(run_.offers.characterSlots); ++i) {
      const Slot& offer = *run_.offers.characterSlots[i];
      // Teammates are bought without the trade fee, unlike market offers.
      if (offer.empty() || offer.front().buyPrice > Money()) continue;
      if (const double worth = appraiser_.Worth(offer.front()); worth > best.gain) best = {worth, i};
    }
    if (best.index >= 0) seat_.Send(Command::RecruitTeammate, best.index, stand);
    return best.index >= 0;
  }

  // Buys the best offer, or refreshes when that costs no purchase and nothing on show is much good.
  bool Shop() {
    Placement best;
    int bestOffer = -1;
    for (int i = 0; i < std::ssize(run_.offers.marketSlots); ++i) {
      const Slot& offer = *run_.offers.marketSlots[i];
      if (!Affords(offer)) continue;
      const Placement place = Place(offer.front());
      if (place.index < 0 || place.gain <= 0) continue;
      // A free offer with any gain is taken at once, since it uses up no money that a better one
      // would need.
      if (offer.isFree()) return Buy(i, place);
      if (place.gain > best.gain) best = place, bestOffer = i;
    }
    const int itemPrice = kItemPrice + Fee(), refreshPrice = run_.counters.freeRefreshTimes > 0 ? 0 : 1 + Fee();
    // With no fee and no free refresh, 7 coins buy two items and leave 1 for a refresh, so
    // anything below typical is passed over. With 6 coins a refresh would cost one of the two
    // purchases, so 0.4 of typical is enough.
    const double goodEnough = appraiser_.Typical() * (Money() % itemPrice >= refreshPrice ? 1 : 0.4);
    // Enough must remain after the refresh for an item at the ordinary price.
    if (best.gain < goodEnough && Money() >= itemPrice + refreshPrice) {
      seat_.Send(Command::ManualRefreshMarket);
      return true;
    }
    return bestOffer >= 0 && Buy(bestOffer, best);
  }

  bool Buy(int offer, Placement place) {
    const ItemPtr card = run_.offers.marketSlots[offer]->GetSlotItem();
    if (card->IsType(ItemType::Food)) {
      seat_.Send(Command::BuyToFighter, offer, place.index);
    } else if (IsEquipment(*card)) {
      // With the bag full, the worn piece is sold before the new one is bought. Otherwise UseBag
      // deals with whatever lands in the bag.
      const bool room = std::ranges::any_of(run_.player.bagSlots, [](const auto& slot) { return slot->empty(); });
      if (!room && !run_.player.equipSlots[place.index]->empty()) seat_.Send(Command::EquipSell, place.index);
      seat_.Send(Command::BuyToEquip, offer, place.index);
    } else {
      if (!run_.player.bagSlots[place.index]->empty()) seat_.Send(Command::BagSell, place.index);
      seat_.Send(Command::BuyToBag, offer, place.index);
    }
    return true;
  }

  // Tasks take the small change, which would otherwise be lost.
  bool BurnTask() {
    for (int i = 0; i < std::ssize(run_.offers.taskSlots); ++i) {
      const Slot& offer = *run_.offers.taskSlots[i];
      if (!Affords(offer) || !offer.front().appointedValues.empty()) continue;
      if (appraiser_.Worth(offer.front()) <= 0 && !FindAct(offer.front().initialPlayResult, ActType::EnterMoneyHouse))
        continue;
      // Every dialog that follows is answered to its end, so the next step starts with none open.
      seat_.Send(Command::BurnTask, i);
      while (seat_.dialog()) seat_.Answer(BankAnswer(*seat_.dialog()));
      return true;
    }
    return false;
  }

  // Saves early and withdraws late, and otherwise leaves.
  int BankAnswer(const DialogPiece& piece) const {
    // Turn 8 still saves and turn 9 withdraws. The first option that fits is taken, and without
    // one the answer is an option that finishes the story, or option 0 if there is none.
    const bool saving = run_.counters.turn <= kLastTurnToSave;
    int leave = 0;
    for (int i = 0; i < DialogPiece::kOptions; ++i) {
      const DialogPiece::Option option = *piece.GetOption(i);
      if (option.textId <= 0) continue;
      const ActionUnit* deposit = FindAct(option.result, ActType::SaveMoney);
      if (saving && deposit && deposit->funcAmount.baseAmount <= Money()) return i;
      if (saving && option.result.empty() && Money() > 0) return i;
      if (!saving && FindAct(option.result, ActType::WithdrawMoney) && run_.counters.bankMoney > 0) return i;
      if (FindAct(option.result, ActType::FinishStory)) leave = i;
    }
    return leave;
  }

  Seat& seat_;
  const CloudHandler& run_;
  // Must be declared after run_, because members are initialised in that order and this one is
  // built from it. It refers to the live run, so the same card can change in worth during the
  // phase.
  const Appraiser appraiser_;
};

}  // namespace

void PlayGreedyTurn(Seat& seat, Site focus) { GreedyTurn(seat, focus).Play(); }

}  // namespace lantern::autoplay
