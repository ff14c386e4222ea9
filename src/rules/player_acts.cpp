// Acts on the player, or on the actor's side, as a whole. Those that speak of money, hearts or the market reach the
// player whichever side performs them, unless they say otherwise.

#include <utility>

#include "model/settings.h"
#include "rules/acts.h"
#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/item_gain.h"
#include "rules/market.h"
#include "rules/pools.h"
#include "rules/teammates.h"
#include "rules/trade.h"
#include "rules/turns.h"

namespace lantern {
namespace {

constexpr int kMedicineStoveID = 3013;

// One performance.
struct Deed {
  // SufferAction fills these by position, so their order matters. The fighter, the slot and the
  // item may be null. What the amount means depends on the act: a sum of money, a number of cards,
  // a card's ID or a step in levels.
  CloudHandler& run;
  Fighter* fighter;
  Slot* slot;
  ItemDetails* item;
  bool site;
  int amount;

  Side& side() const { return run.side(site); }
  int playerLevel() const { return run.player.level; }
};

// Money.

void GainMoney(const Deed& d) {
  AddMoney(d.run, d.amount);
  d.run.AddAnim(Reply::AddMoney);
}

void GainOwnMoney(const Deed& d) {
  // The other side earns nothing here, whereas the coin flip of AddMoneyOrFruit calls GainMoney
  // directly and pays the player whoever performs it.
  if (d.site == kPlayer) GainMoney(d);
}

void RaiseIncome(const Deed& d) {
  int& income = d.run.counters.moneyNextTurn;
  if (d.site == kPlayer) income = std::min(Sum(income, d.amount), Settings::playerMoneyMax);
}

void Deposit(const Deed& d) {
  RunCounters& counters = d.run.counters;
  // All or nothing: with 2 in hand, a deposit of 3 is refused and recorded, not cut down to 2.
  if (counters.playerMoney < d.amount) return d.run.AddAnim(Reply::Buy, kNotEnoughMoney);
  Raise(counters.bankMoney, d.amount);
  Lower(counters.playerMoney, d.amount);
  d.run.AddAnim(Reply::Buy);
}

// The house pays out in full, even past the money cap.
void Withdraw(const Deed& d) {
  RunCounters& counters = d.run.counters;
  if (counters.bankMoney < 1) return;
  // The exchange empties the bank in the same step as it reads it: 4 in the bank and 3 in hand
  // become 0 and 7.
  Raise(counters.playerMoney, std::exchange(counters.bankMoney, 0));
  d.run.AddAnim(Reply::Buy);
}

void PlaceBet(const Deed& d) {
  RunCounters& counters = d.run.counters;
  if (counters.playerMoney < d.amount) return;
  // Replaces the last bet rather than adding to it. A bet that cannot be paid passes without a Buy
  // record.
  counters.betMoney = d.amount;
  Lower(counters.playerMoney, d.amount);
  d.run.AddAnim(Reply::Buy);
}

void SellOverflow(const Deed& d) {
  // Taken first, so that an act set off by the sale cannot sell it again.
  ItemPtr item = std::exchange(d.run.latest.overflowItem, nullptr);
  if (!item) return;
  // Sell works on a slot, and the overflowed card has none, so a temporary one holds it for the
  // sale.
  Slot counter(d.run, d.site, SlotType::PlayerBag);
  counter.AddSlotItem(std::move(item));
  Sell(d.run, counter, 1, d.site);
  d.run.latest.overflowItem = nullptr;
}

// Gaining cards.

void GainFromPool(const Deed& d, int itemID) { GetItem(d.run, d.run.NewItem(itemID), Source::Pool, d.site); }

void GainPoolDraw(const Deed& d, int count, const ItemFilter& filter) {
  // All IDs are drawn before the first card is given, so what a gained card sets off cannot change
  // the draw. The budget may end the giving early.
  const std::vector<int> drawn = GetItemIDsFromMarketPool(d.run, count, filter);
  for (int i = 0; i < Count(drawn) && d.run.budget.Allows(i); ++i) GainFromPool(d, drawn[i]);
}

void GainFoods(const Deed& d, int highestLevel) { GainPoolDraw(d, d.amount, UpToLevel(highestLevel, ItemType::Food)); }

void GainTableDraws(const Deed& d, ItemType type) {
  d.run.budget.Repeat(d.amount, [&] {
    // Unlike in GainPoolDraw, each card is drawn just before it is given, and it goes in as a
    // gift, not as one of the pool's copies.
    GetItem(d.run, d.run.NewItem(GetItemIDFromDic(d.run, UpToLevel(d.playerLevel(), type))), Source::Gift, d.site);
  });
}

void GainWithBattleCopies(const Deed& d, int itemID) {
  // In battle a bonus of 2 gives three cards; outside battle the bonus is not read.
  const int copies = d.run.inBattle ? Sum(d.side().globalBuffs.copyGetItemInBattle, 1) : 1;
  d.run.budget.Repeat(copies, [&] { GainFromPool(d, itemID); });
}

void GainNamedItem(const Deed& d) {
  // The amount is a card's ID here. An unknown one stops before it is counted against the giver's
  // limit.
  if (d.amount < 1 || !d.run.GetItemDetails(d.amount)) return;
  // Counted once per act, however many copies follow, and before the gain, so that an act set off
  // by it already meets the new count in HasGivenItsLast.
  if (d.slot && d.item) Raise(d.item->getItemCount, 1);
  GainWithBattleCopies(d, d.amount);
}

void GainBetterItem(const Deed& d) {
  // One level is asked for, not a range: at level 3 with an amount of 1, a card of level 4, unless
  // kMaxUpgradeLevel is lower.
  GainPoolDraw(d, 1, OfLevel(std::min(Sum(d.playerLevel(), d.amount), kMaxUpgradeLevel)));
}

void GainLastFood(const Deed& d) {
  if (const ItemPtr& food = d.run.latest.lastFood) GetItem(d.run, food->Copy(), Source::Gift, d.site);
}

void GainDeadAnimal(const Deed& d) {
  // Works on a copy, since the filter throws out the dead that are not animals and the side's own
  // list must stay whole.
  std::vector<int> animals = d.side().dieIDList;
  std::erase_if(animals, [&](int itemID) {
    const ItemDetails* row = d.run.GetItemDetails(itemID);
    return !row || !row->IsType(ItemType::Animal);
  });
  GainFromPool(d, DrawOne(d.run, animals));
}

void GainFlowerOrBadEgg(const Deed& d) {
  // The coin is flipped once, so all battle copies are the same card.
  GainWithBattleCopies(d, FlipCoin(d.run) ? Settings::FlowerID : Settings::BadEggID);
}

// The market and pick-one offers.

void StockMarket(const Deed& d, const ItemFilter& filter, bool free = false) {
  // AddItemInMarket locks what it places, so the next ordinary refresh keeps these offers.
  d.run.budget.Repeat(d.amount, [&] { AddItemInMarket(d.run, DrawFromMarketPool(d.run, filter), free); });
}

void StockTools(const Deed& d) {
  const ItemFilter tools = UpToLevel(d.playerLevel(), ItemType::Other);
  d.run.budget.Repeat(d.amount, [&] { AddItemInMarket(d.run, d.run.NewItem(GetItemIDFromDic(d.run, tools))); });
}

void StockForSoldItem(const Deed& d) {
  const ItemPtr& sold = d.run.latest.sellItem;
  // The sold card's first appointed value serves as a level, capped at kMaxLevel. With no sold
  // card, or a value below 1, nothing is offered.
  const int level = sold ? std::min(ValueAt(sold->appointedValues, 0), kMaxLevel) : 0;
  if (level >= 1) StockMarket(d, OfLevel(level), true);
}

// Set, not raised, so two grants before a refresh still give one.
void GrantFreeRefresh(const Deed& d) { d.run.counters.freeRefreshTimes = 1; }

void MaybeGrantFreeRefresh(const Deed& d) {
  if (FlipCoin(d.run)) GrantFreeRefresh(d);
}

void OfferItems(const Deed& d, const ItemFilter& filter) {
  d.run.OfferChoices(GetItemIDsFromMarketPool(d.run, kPickOneChoices, filter));
}

void OfferEquipment(const Deed& d) {
  OfferItems(d, UpToLevel(d.side().level, std::vector{ItemType::Weapon, ItemType::Helmet}));
}

void OfferSuccessors(const Deed& d) {
  if (!d.fighter) return;
  // The fighter leaves before its successors are drawn, and nothing here touches it afterwards.
  RemoveFighter(d.run, *d.fighter, {.keepEquips = true});
  d.run.OfferChoices(GetRandomFighterChoices(d.run, kPickOneChoices));
}

// Summons.

void SummonCard(const Deed& d, ItemPtr card) { SummonFighter(d.run, std::move(card), d.site, d.fighter); }

void SummonNamedAnimal(const Deed& d) {
  if (d.amount < 1) return;
  // A summonMax of 0 means no limit. With a maximum of 2, the third summon stops here; the count
  // goes up before the summon, so acts that it sets off keep to the same limit.
  if (d.item && d.item->summonMax > 0) {
    if (d.item->summonNum >= d.item->summonMax) return;
    ++d.item->summonNum;
  }
  SummonCard(d, d.run.NewItem(d.amount));
}

ItemPtr DrawAnimal(const Deed& d) {
  ItemFilter animals{0, d.side().level, std::vector{ItemType::Animal}};
  // Keeps a fighter from summoning its own kind.
  if (d.fighter) animals.excluded.push_back(d.fighter->fighterDetails->itemID);
  return d.run.NewItem(GetItemIDFromDic(d.run, animals));
}

void SummonPunyAnimal(const Deed& d) {
  ItemPtr animal = DrawAnimal(d);
  if (!animal) return;
  animal->attack.baseAmount = animal->life.baseAmount = 1;
  SummonCard(d, std::move(animal));
}

void SummonSwallowed(const Deed& d) {
  ItemDetails* holder = d.fighter ? d.fighter->fighterDetails.get() : d.item;
  if (!holder) return;
  std::vector<bool>& unspent = holder->swallowIdFreeList;
  // The marks run parallel to swallowIdList. With false, true, true, the second mark is cleared
  // and the second ID summoned; clearing it before the summon keeps a chained act from taking the
  // same one.
  const auto mark = std::find(unspent.begin(), unspent.end(), true);
  if (mark == unspent.end()) return;
  *mark = false;
  SummonCard(d, d.run.NewItem(ValueAt(holder->swallowIdList, static_cast<int>(mark - unspent.begin()))));
}

void RaiseZombies(const Deed& d) {
  for (Slot* slot : d.side().GetAllMySlots()) {
    // The ID is tested first, so only zombie slots get marked; a slot that already bears the mark
    // is passed over.
    if (slot->itemID() != Settings::ZombieID || std::exchange(slot->summoned, true)) continue;
    SummonCard(d, slot->GetSlotItem());
  }
}

// The side's lasting bonuses.

void RaiseBoth(Bonus& bonus, int amount) {
  Raise(bonus.attack, amount);
  Raise(bonus.life, amount);
}

void BlessTheDead(const Deed& d) {
  std::vector<Blessing>& blessings = d.side().blessings;
  const std::vector<int>& dead = d.side().dieIDList;
  // Goes from the end of the list back, and an ID listed twice is raised twice: with 7, 9, 7 and
  // an amount of 2, card 7 gains 4 and card 9 gains 2.
  for (auto itemID = dead.rbegin(); itemID != dead.rend(); ++itemID) {
    const auto found = std::ranges::find(blessings, *itemID, &Blessing::itemID);
    RaiseBoth((found == blessings.end() ? blessings.emplace_back(Blessing{*itemID}) : *found).bonus, d.amount);
  }
}

void GainHearts(const Deed& d) {
  d.run.counters.hasAddHeart = true;
  Raise(d.run.counters.heartNum, d.amount);
}

using Effect = void (*)(const Deed&);

// clang-format off
Effect EffectOf(ActType type) {
  using A = ActType;
  using D = const Deed&;
  // Null marks an act that is not dealt with here, and IsPlayerAct answers from the same table, so
  // a new case changes both. The lambdas must capture nothing, or they would not convert to a
  // plain function pointer.
  switch (type) {
    case A::AddMoney: return GainOwnMoney;
    case A::AddMoneyNextTurn: return RaiseIncome;
    case A::AddMoneyOrFruit: return [](D d) { FlipCoin(d.run) ? GainMoney(d) : GainTableDraws(d, ItemType::Fruit); };
    case A::SellOverflowItem: return SellOverflow;
    case A::SaveMoney: return Deposit;
    case A::WithdrawMoney: return Withdraw;
    case A::Bet: return PlaceBet;
    case A::EnterMoneyHouse: return [](D d) { d.run.AddAnim(Reply::EnterMoneyHouse, d.amount); };
    case A::EnterGambleHouse: return [](D d) { d.run.AddAnim(Reply::EnterGambleHouse, d.amount); };
    case A::FinishStory: return [](D d) { d.run.AddAnim(Reply::FinishStory); };

    case A::GetItem: return GainNamedItem;
    case A::GetBetterItem: return GainBetterItem;
    case A::GetRandomItem: return [](D d) { GainPoolDraw(d, d.amount, UpToLevel(d.playerLevel())); };
    case A::GetRandomMedicine: return [](D d) { GainFoods(d, d.playerLevel()); };
    case A::GetRandomLevelOneMedicine: return [](D d) { GainFoods(d, 1); };
    case A::GetMedicineStove: return [](D d) { GainFromPool(d, kMedicineStoveID); };
    case A::GetFish: return [](D d) { GainTableDraws(d, ItemType::Fish); };
    case A::GetFruit: return [](D d) { GainTableDraws(d, ItemType::Fruit); };
    case A::GetRandomDieAnimal: return GainDeadAnimal;
    case A::GetFlowerOrBadEgg: return GainFlowerOrBadEgg;
    case A::DuplicateFood: return GainLastFood;
    case A::ShareMedicine: return [](D d) { d.run.latest.shareMedicine = true; };
    case A::AddBagSlot: return [](D d) { AddBagSlots(d.run, d.amount, d.site); };

    case A::FreeRefresh: return GrantFreeRefresh;
    case A::FreeRefresh50: return MaybeGrantFreeRefresh;
    case A::AddToolInMarket: return StockTools;
    case A::AddFruitInMarket: return [](D d) { StockMarket(d, UpToLevel(d.playerLevel(), ItemType::Fruit)); };
    case A::AddAdvancedItemInMarket: return [](D d) { StockMarket(d, OfLevel(NextLevel(d.playerLevel()))); };
    case A::AddFreeItemOfSellItemAppointedLevelInMarket: return StockForSoldItem;
    case A::PromiseFruit: return [](D d) { PromiseItemTypeInMarket(d.run, ItemType::Fruit); };
    case A::PromiseMedicine: return [](D d) { PromiseItemTypeInMarket(d.run, ItemType::Food); };
    case A::AddShopCharacterAttack: return [](D d) { Raise(d.run.offers.shopCharacterBuff.attack, 1); };
    case A::AddShopCharacterLife: return [](D d) { Raise(d.run.offers.shopCharacterBuff.life, 1); };
    case A::SelectItem: return [](D d) { OfferItems(d, UpToLevel(kMaxLevel)); };
    // The amount is read as an item type.
    case A::SelectItemOfType: return [](D d) { OfferItems(d, UpToLevel(d.side().level, ItemType{d.amount})); };
    case A::SelectEquip: return OfferEquipment;
    case A::RemoveAndSelectFighter: return OfferSuccessors;

    case A::SummonAnimal: return SummonNamedAnimal;
    case A::SummonChick: return [](D d) { SummonCard(d, d.run.NewItem(Settings::ChickID)); };
    case A::SummonRandomAnimal: return [](D d) { SummonCard(d, DrawAnimal(d)); };
    case A::SummonRandomAnimal11: return SummonPunyAnimal;
    case A::SummonRecord: return SummonSwallowed;
    case A::SummonZombies: return RaiseZombies;
    case A::AddSummonBuff: return [](D d) { Raise(d.side().battle.summonBuff, d.amount); };
    case A::AddTempSummonBuff: return [](D d) { Raise(d.side().battle.tempSummonBuff, d.amount); };
    case A::AddPrepareTimes: return [](D d) { Raise(d.side().battle.extraPrepareTimes, d.amount); };

    case A::AddPeachBuff: return [](D d) { RaiseBoth(d.side().peachBuff, d.amount); };
    case A::AddPeachBuffLife: return [](D d) { Raise(d.side().peachBuff.life, d.amount); };
    case A::AddImprove: return [](D d) { Raise(d.side().improveAmount, d.amount); };
    case A::BlessDied: return BlessTheDead;
    case A::AddExp: return [](D d) { AddExp(d.run, d.amount, d.site); };
    case A::AddHeart: return GainHearts;
    case A::AddKey: return [](D d) { Raise(d.run.counters.heartNum, d.amount); };
    default: return nullptr;
  }
}
// clang-format on

// What flies up from the actor before the effect; `None` for most acts.
SimpleAnimPiece GainAnim(const CloudHandler& run, const ActionUnit& act) {
  const auto counted = [&](AnimType kind) {
    return SimpleAnimPiece{act.amount >= 1 ? kind : AnimType::None, act.amount};
  };
  // Has to be read before the effect runs, because SellOverflow takes the card away.
  const ItemPtr& overflow = run.latest.overflowItem;
  switch (act.actionType) {
    case ActType::AddMoney: return counted(AnimType::GainMoney);
    case ActType::AddMoneyNextTurn: return counted(AnimType::GainMoneyNextTurn);
    case ActType::AddPrepareTimes: return counted(AnimType::AddPrepareTimes);
    case ActType::AddExp: return counted(AnimType::GainExp);
    case ActType::SellOverflowItem:
      return overflow ? SimpleAnimPiece{AnimType::SellOverflowItem, overflow->itemID} : SimpleAnimPiece{};
    default: return {};
  }
}

void RecordGain(CloudHandler& run, const ActPiece& piece) {
  SimpleAnimPiece anim = GainAnim(run, piece.act);
  // In battle the fighter shows it; outside battle a slot goes first, and the fighter serves when
  // there is no slot.
  if (piece.fighter && (run.inBattle || !piece.slot)) {
    anim.f = piece.fighter;
  } else {
    anim.s = piece.slot;
  }
  if (anim.animType != AnimType::None && (anim.f || anim.s)) run.AddAnim(anim);
}

bool HasGivenItsLast(const ActPiece& piece) {
  const ItemDetails* item = piece.item.get();
  // A getItemMax below 1 sets no limit. With a maximum of 3, the act passes while the count is 0
  // to 2 and is stopped at 3.
  return piece.act.actionType == ActType::GetItem && item && item->getItemMax >= 1 &&
         item->getItemCount >= item->getItemMax;
}

}  // namespace

void SufferAction(CloudHandler& run, const ActPiece& piece) {
  // Comes before the first record, so a card that has given its last adds none here.
  if (HasGivenItsLast(piece)) return;
  RecordGain(run, piece);
  if (const Effect effect = EffectOf(piece.act.actionType)) {
    effect({run, piece.fighter, piece.slot, piece.item.get(), piece.site, piece.act.amount});
  }
  run.AddAnim();
}

bool IsPlayerAct(ActType type) { return EffectOf(type) != nullptr; }

}  // namespace lantern
