// Acts on one slot.

#include <utility>

#include "model/settings.h"
#include "rules/acts.h"
#include "rules/arithmetic.h"
#include "rules/card_program.h"
#include "rules/cloud_handler.h"
#include "rules/eating.h"
#include "rules/formulas.h"
#include "rules/global_buffs.h"
#include "rules/item_gain.h"
#include "rules/pools.h"
#include "rules/targets.h"
#include "rules/teammates.h"
#include "rules/triggers.h"

namespace lantern {
namespace {

using Items = std::vector<ItemPtr>;

// One performance on one slot.
struct Deed {
  CloudHandler& run;
  Slot& slot;
  const ItemPtr target;  // never null, but a card that acts on itself may have left the slot
  const ActPiece& by;
  WaitingActs& waiting;
  // An effect that shows nothing leaves this default, which names the slot and no kind of
  // animation.
  SimpleAnimPiece anim{.s = &slot};

  int amount() const { return by.act.amount; }
  // An amount of 3 on a card whose ratio is 2 gives 6. Effects that use `amount()` instead ignore
  // the ratio.
  int scaled() const { return Product(amount(), target->getPropertyRatio); }
  Side& side() const { return run.side(slot.site); }
  bool isOnItself() const { return by.item && by.act.actionObject == ActObject::SelfItem; }
  // A card that acts on itself leaves the rest of its stack alone.
  Items reached() const { return isOnItself() ? Items{by.item} : slot.items(); }

  // Overwrites the whole piece, so the last call in an effect decides what is shown.
  void Show(AnimType kind, int number = 0) { anim = {kind, number, nullptr, &slot}; }
  void Gain(ItemPtr item) const { GetItem(run, std::move(item), Source::Gift, slot.site); }
  void Gather(Slot& from, const ItemPtr& item, ConditionType condition) const {
    GetItemConditionAct(run, from, item, by.fighter, condition, waiting);
  }
};

// Attack and life.

// A card can take the edits of turn-end acts several times over.
int EditRounds(const Deed& d) {
  using enum ConditionType;
  // The condition belongs to the act, the number of rounds to the card that receives it. With
  // `multipleTurnEnd` at 2, a turn-end act that adds 3 is applied twice and adds 6.
  const ConditionType condition = d.by.act.conditionType;
  const bool atTurnEnd = condition == TurnEnd || condition == TurnEndMoneyOver || condition == TurnEndMultiple;
  return atTurnEnd ? d.target->multipleTurnEnd : 1;
}

// Reports the last round that ran, and false when none did, so callers can tie their animation and
// triggers to it.
bool Edit(const Deed& d, ActType edit, int amount) {
  bool applied = false;
  d.run.budget.Repeat(EditRounds(d), [&] { applied = EditItemFunction(*d.target, edit, amount); });
  return applied;
}

void AddAttack(Deed& d) {
  if (Edit(d, ActType::AddItemAttack, d.scaled())) d.Show(AnimType::AddItemAttack, d.scaled());
}

// However many rounds the edit took, the number shown is that of one round and `GetItemLife` is
// gathered once. A zero or negative amount gathers nothing.
void AddLife(Deed& d) {
  if (!Edit(d, ActType::AddItemLife, d.scaled())) return;
  d.Show(AnimType::AddItemLife, d.scaled());
  if (d.scaled() >= 1) d.Gather(d.slot, d.target, ConditionType::GetItemLife);
}

void AddProperty(Deed& d) {
  // A card that is both counts as a weapon. Any other card is left alone.
  if (d.target->IsType(ItemType::Weapon)) return AddAttack(d);
  if (d.target->IsType(ItemType::Helmet)) AddLife(d);
}

void AddAttackOrLife(Deed& d) {
  if (d.scaled() == 0) return;
  // Tossed once, before the rounds, so that all of them raise the same value. `GetItemLife` is
  // gathered inside the loop, once for each round that applied, unlike in `AddLife`.
  const bool attack = FlipCoin(d.run);
  d.run.budget.Repeat(EditRounds(d), [&] {
    const bool applied =
        EditItemFunction(*d.target, attack ? ActType::AddItemAttack : ActType::AddItemLife, d.scaled());
    if (applied && !attack) d.Gather(d.slot, d.target, ConditionType::GetItemLife);
  });
}

// Goes around `Edit`, so `multipleTurnEnd` has no say here. `Slot::GetItemLife` adds `fixLife` on
// top of the card's own life.
void AddFixedLife(Deed& d) {
  Raise(d.target->fixLife, d.scaled());
  if (d.scaled() > 0) d.Gather(d.slot, d.target, ConditionType::GetItemLife);
}

void SetLifeBase(Deed& d) {
  if (Edit(d, ActType::ItemLife, d.scaled())) d.Show(AnimType::Change);
}

void Improve(Deed& d) {
  const bool weapon = d.target->IsType(ItemType::Weapon);
  if (!weapon && !d.target->IsType(ItemType::Helmet)) return;
  // The size comes from the side, not from the act: an `improveAmount` of 4 on a card with ratio 2
  // gives 8. The act's own amount only decides whether `GetItemLife` is gathered.
  const int gain = Product(d.side().improveAmount, d.target->getPropertyRatio);
  const bool applied = Edit(d, weapon ? ActType::AddItemAttack : ActType::AddItemLife, gain);
  d.Show(weapon ? AnimType::AddItemAttack : AnimType::AddItemLife, gain);
  if (applied && !weapon && d.amount() >= 1) d.Gather(d.slot, d.target, ConditionType::GetItemLife);
  d.Gather(d.slot, d.target, ConditionType::Improved);
  // Asks the first card of every slot on the side, the improved one's included, and names the
  // improved slot as the place for all of them.
  d.side().ForEachSlot(
      [&](const Slot& other) { d.Gather(d.slot, other.GetSlotItem(), ConditionType::ImproveMultiple); });
}

// Accepts null, since a slot at the edge may have no neighbour in the direction asked for.
bool HoldsEquip(const Slot* slot) { return slot && slot->ContainEquip(); }

// The slot must hold a weapon or a helmet: an empty one has no front card, and any other card
// would have its life edited.
void SetMainValue(const Slot& slot, int value) {
  const ActType edit = slot.ContainItemType(ItemType::Weapon) ? ActType::ItemAttack : ActType::ItemLife;
  EditItemFunction(slot.front(), edit, value);
}

void ExchangeMainValues(const Deed& d, Direction one, Direction other) {
  const Slot* first = GetSlot(d.run, &d.slot, one);
  const Slot* second = GetSlot(d.run, &d.slot, other);
  if (!HoldsEquip(first) || !HoldsEquip(second)) return;
  // Both values are read before either is written. With 5 and 2, the first slot is then set to 2
  // and the second to 5; writing in between would lose the 5.
  const int firstValue = first->GetDecodeNumber();
  const int secondValue = second->GetDecodeNumber();
  SetMainValue(*first, secondValue);
  SetMainValue(*second, firstValue);
}

// The value travels from the slot acted on to the acting card's slot. A stack of several cards
// reads as 0 and so lends nothing.
void LendMainValue(Deed& d) {
  const int value = d.slot.GetDecodeNumber();
  if (value > 0 && HoldsEquip(d.by.slot)) SetMainValue(*d.by.slot, value);
}

// The other numbers of a card.

void RaiseBreakValue(const Deed& d, int ItemDetails::*value) {
  if (d.target->breakID <= 0) return;
  // `value` picks the field, `breakAttack` or `breakLife`. The whole stack is raised, unless the
  // egg acts on itself.
  for (const ItemPtr& egg : d.reached()) Raise(*egg.*value, d.amount());
}

void RaiseAppointedValue(const Deed& d, int limit) {
  for (const ItemPtr& item : d.reached()) {
    std::vector<int>& values = item->appointedValues;
    // Only the first value grows, and the cap applies after the sum: 5 raised by 3 under a limit
    // of 6 ends at 6.
    if (!values.empty()) values[0] = std::min(Sum(values[0], d.amount()), limit);
  }
}

void SwitchAppointedValue(Deed& d) {
  // Flips between the first two values. With fewer than two, an index of 1 would point past the
  // end.
  if (Count(d.target->appointedValues) > 1) d.target->appointedIndex = d.target->appointedIndex == 0 ? 1 : 0;
}

void RaiseTradeFee(Deed& d) {
  for (const ItemPtr& item : d.reached()) Raise(item->tradeFee, d.amount());
}

void RaiseCharacterBuff(Deed& d) {
  for (const ItemPtr& item : d.reached()) {
    std::vector<int>& buff = item->CharacterPropertyBuff;
    // Missing entries count as 0, so an empty list raised by 2 becomes {2, 2}. The list has
    // exactly two entries afterwards.
    buff = {Sum(ValueAt(buff, 0), d.amount()), Sum(ValueAt(buff, 1), d.amount())};
  }
}

void MultiplyAttack(Deed& d) {
  // Factors build on each other: 3 multiplied by 2 gives 6. Zero and negative amounts are ignored,
  // so the product cannot be wiped out or change sign.
  if (d.amount() > 0) d.target->multipleAttack = Product(d.target->multipleAttack, d.amount());
}

void SetPrice(Deed& d) {
  // A stack keeps its price, whereas the `Free` act sets the target's price whatever the size of
  // the stack.
  if (d.slot.itemAmount() == 1) d.slot.front().buyPrice = d.amount();
}

// Turning into other cards.

void Replace(const Deed& d, ItemPtr successor) {
  const int index = PositionOf(d.slot.items(), d.target.get());
  // Checked before anything goes back to the pool: after a draw that found nothing, or when the
  // target has left the slot, the old card must not be returned. The successor is drawn before
  // this call, so the returned copy cannot influence that draw.
  if (!successor || index < 0) return;
  ReturnItemToPool(d.run, *d.target);
  d.slot.ReplaceItem(index, std::move(successor));
}

void ReplaceByDraw(const Deed& d, const ItemFilter& filter) { Replace(d, DrawFromMarketPool(d.run, filter)); }

void ReplaceStack(Deed& d, int itemID) {
  // The identifier is looked up first because `ReplaceItem` needs a real card. The cards are
  // swapped in place, so the amount that bounds the loop does not change.
  if (d.slot.empty() || itemID < 1 || !d.run.GetItemDetails(itemID)) return;
  for (int i = 0; i < d.slot.itemAmount(); ++i) {
    ReturnItemToPool(d.run, *d.slot.items()[i]);
    d.slot.ReplaceItem(i, d.run.NewItem(itemID));
  }
  d.Show(AnimType::GetItem);
}

// Unlike the others, this does not give the old card back to the pool.
void Upgrade(const Deed& d, std::optional<std::vector<ItemType>> types) {
  // A level 4 card raised by 3 would reach 7 and is held at 5.
  const int level = std::min(Sum(d.target->level, d.amount()), kMaxUpgradeLevel);
  ItemPtr better = DrawFromMarketPool(d.run, OfLevel(level, std::move(types)));
  // When the draw finds nothing, the slot keeps its card.
  if (better && !d.slot.empty()) d.slot.ReplaceItem(0, std::move(better));
}

void TurnIntoPeer(Deed& d) {
  // Its own identifier is excluded, so the card cannot turn into another copy of itself. A card
  // without tags passes an empty list and therefore draws only cards without tags.
  ReplaceByDraw(d, {d.target->level, d.target->level, d.target->itemTypeTags, {d.target->itemID}});
}

// `NextLevel` stops at the top, so a level 6 card draws from level 6 again, its own identifier
// included.
void TurnIntoBetter(Deed& d) { ReplaceByDraw(d, OfLevel(NextLevel(d.target->level), d.target->itemTypeTags)); }
void TurnIntoMiddlingWeapon(Deed& d) { ReplaceByDraw(d, {2, 4, std::vector{ItemType::Weapon}}); }
void TurnIntoAnimal(Deed& d) { ReplaceByDraw(d, OfLevel(d.run.player.level, std::vector{ItemType::Animal})); }

void TurnIntoRightAnimal(Deed& d) {
  const Slot* right = GetSlot(d.run, &d.slot, Direction::Right);
  // The neighbour stays where it is; the slot receives a copy of its first card.
  if (right && right->ContainItemType(ItemType::Animal)) Replace(d, right->front().Copy());
}

void TurnIntoOwnedWeapon(Deed& d) {
  std::vector<int> weapons;
  d.side().ForEachSlot([&](const Slot& other) {
    // Each slot counts once whatever the size of its stack, so a weapon held in two slots is twice
    // as likely. Only the identifier is kept, and the successor is a new card, not a copy with the
    // owned one's gains.
    if (&other != &d.slot && other.ContainItemType(ItemType::Weapon)) weapons.push_back(other.itemID());
  });
  Replace(d, d.run.NewItem(DrawOne(d.run, weapons)));
}

void Hatch(Deed& d) {
  // An egg hatches only through its own act. Another card's act gives null here and changes
  // nothing.
  const ItemPtr hatched = d.isOnItself() ? d.run.NewItem(d.target->breakID) : nullptr;
  if (!hatched) return;
  ReturnItemToPool(d.run, *d.target);
  // Runs while the egg is still in its slot and before its break values are read, so a raise made
  // by a `BeforeBreak` act still reaches the hatched card.
  ReleaseSkill(d.run, d.slot, d.target, nullptr, ConditionType::BeforeBreak);
  hatched->attack = Flat(d.target->breakAttack);
  hatched->life = Flat(d.target->breakLife);
  // The egg leaves before the hatched card is gained, so its place can already be free by then.
  d.slot.RemoveItem(*d.target);
  d.Gain(hatched);
}

// The meat gives what the animal had.
void BoilIntoMeat(Deed& d) {
  const ItemPtr meat = d.slot.ContainItemType(ItemType::Animal) ? d.run.NewItem(Settings::MeatID) : nullptr;
  if (!meat) return;
  // Read while the animal is still in the slot, because an empty slot has neither attack nor life.
  EditItemActNumber(*meat, ActType::GetAttack, d.slot.GetItemAttack(), Operator::None);
  EditItemActNumber(*meat, ActType::GetLife, d.slot.GetItemLife(), Operator::None);
  // Copied only after both numbers are set, so the second meat gives as much as the first. For a
  // plain `Boil` it stays null.
  const ItemPtr second = d.by.act.actionType == ActType::DoubleBoil ? meat->Copy() : nullptr;
  ReturnItemToPool(d.run, *d.target);
  d.slot.ClearSlot();
  d.Gain(meat);
  d.Gain(second);
}

// Consuming and yielding.

void Consume(const Deed& d, const ItemPtr& item) {
  ReturnItemToPool(d.run, *item);
  d.slot.RemoveItem(*item);
}

void Destroy(Deed& d) {
  // `reached()` returns a list of its own, so removing cards from the slot does not disturb the
  // loop.
  for (const ItemPtr& item : d.reached()) Consume(d, item);
}

void GatherSwallowWitnesses(const Deed& d, const ItemPtr& swallower) {
  d.side().ForEachSlot([&](Slot& other) {
    // Leaves out the slot that was swallowed from and the swallower's own, which `Swallow` serves
    // with other conditions. Every card of the remaining stacks is a witness, not just the first.
    if (&other == &d.slot || other.GetSlotItem() == swallower) return;
    for (const ItemPtr& item : other.items()) {
      d.Gather(other, item, ConditionType::SwallowHappen);
      d.Gather(other, item, ConditionType::SwallowHappenAndEquip);
    }
  });
}

void Swallow(Deed& d) {
  // A card cannot swallow from its own slot.
  if (&d.slot == d.by.slot || d.slot.empty()) return;
  d.Show(AnimType::Swallowed);
  if (d.by.act.actionType == ActType::SwallowAndRecord && d.by.item) {
    // The two lists grow together, so that one index fits both.
    d.by.item->swallowIdList.push_back(d.target->itemID);
    d.by.item->swallowIdFreeList.push_back(true);
  }
  // `ClearSlot` unlocks only a slot that has become empty; this also unlocks one whose stack still
  // holds cards.
  d.slot.locked = false;
  Consume(d, d.target);
  // The card has left the slot, but `target` keeps it alive for its own triggers.
  d.Gather(d.slot, d.target, ConditionType::Swallowed);
  const ItemPtr swallower = d.by.slot ? d.by.slot->GetSlotItem() : nullptr;
  // The first card of the acting slot counts as the swallower. Without one, the fighter's own acts
  // are released instead, leaving out its equipment.
  if (swallower) {
    d.Gather(*d.by.slot, swallower, ConditionType::Swallow);
  } else if (d.by.fighter) {
    ReleaseSkill(d.run, *d.by.fighter, ConditionType::Swallow, Equipment::Excluded);
  }
  GatherSwallowWitnesses(d, swallower);
}

// The gain waits, and counts against the target's `getItemMax`.
void Yield(const Deed& d, Slot* from, int itemID) {
  d.waiting.push_back({nullptr, from, d.target, BuiltAct(ActType::GetItem, ActObject::None, itemID), d.slot.site});
}

void BearFruit(Deed& d) {
  const int fruitID = d.target->fruitID;
  // An identifier without a row yields nothing.
  if (d.slot.ContainItemType(ItemType::Tree) && d.run.GetItemDetails(fruitID)) Yield(d, &d.slot, fruitID);
}

void YieldPlainCopy(Deed& d) {
  // Only the identifier is passed on, so whatever this particular card has gained stays behind.
  // The two wish cards are never yielded.
  const int itemID = d.target->itemID;
  if (itemID != Settings::WishWineID && itemID != Settings::WishCoinID) Yield(d, d.by.slot, itemID);
}

void GainTree(Deed& d) {
  if (!d.slot.empty()) d.Gain(d.run.NewItem(d.target->treeID));
}

void EatAndGainTree(Deed& d) {
  // Everything is checked before `Consume`, which cannot be undone: without an eater or a known
  // tree the food stays in its slot.
  if (d.slot.empty() || d.target->treeID < 1 || !d.by.fighter || !d.target->IsType(ItemType::Food)) return;
  Consume(d, d.target);
  EatFood(d.run, *d.by.fighter, {d.target}, Serving::Fed);
  d.Gain(d.run.NewItem(d.target->treeID));
}

void EatSoldFood(Deed& d) {
  // Held by a pointer of its own, so the food outlives any change to `latest` while it is eaten.
  const ItemPtr food = d.run.latest.sellItem;
  if (food && food->IsType(ItemType::Food)) EatInSlot(d.run, d.slot, d.target, food);
}

// Summons.

bool ActorSite(const Deed& d) {
  // The fighter decides first, then the acting slot. An act with neither counts as the player's.
  if (d.by.fighter) return d.by.fighter->site;
  return d.by.slot ? d.by.slot->site : kPlayer;
}

// The card itself goes into battle, once. False when it does not.
bool SendOut(const Deed& d, bool site, int multipleProperty = 1) {
  // The type is tested first, so another kind of card does not set the mark. Once it is set,
  // further calls return false until the slot is cleared or takes a card.
  if (!d.target->IsType(ItemType::Animal) || std::exchange(d.slot.summoned, true)) return false;
  SummonFighter(d.run, d.target, site, d.by.fighter, multipleProperty);
  return true;
}

void SendOutWithPunyTwin(Deed& d) {
  if (!SendOut(d, ActorSite(d))) return;
  // A copy, because setting attack and life to 1 on the target would weaken the card in the slot.
  // The twin skips `SendOut`, which would refuse it now that the slot is marked.
  ItemPtr twin = d.target->Copy();
  twin->attack = twin->life = Flat(1);
  SummonFighter(d.run, std::move(twin), ActorSite(d), d.by.fighter);
}

// Borrowing and setting off programs.

void LendDieActs(Deed& d) {
  // The acting card is the borrower: it keeps its own program and gets the target's `Die` acts
  // appended.
  if (!d.by.item) return;
  for (const ActionUnit& act : d.target->GetPlayResults()) {
    // A card that borrows from itself doubles its program, so every act is paid for.
    if (act.conditionType == ConditionType::Die && d.run.budget.Spend()) d.by.item->tempPlayResult.push_back(act);
  }
}

void LendProgram(Deed& d) {
  if (d.by.item) d.by.item->OnlyCopyPlayResult(*d.target);
}

void PlayTurnStart(Deed& d) {
  for (const ItemPtr& item : d.reached()) d.Gather(d.slot, item, ConditionType::TurnStart);
}

void PlayBuy(Deed& d) {
  for (const ItemPtr& item : d.slot.items()) {
    // The whole stack takes part, even when a card acts on itself, and no fighter is passed,
    // unlike in `Gather`.
    GetItemConditionAct(d.run, d.slot, item, nullptr, ConditionType::Buy, d.waiting);
  }
}

using Effect = void (*)(Deed&);

// clang-format off
Effect EffectOf(ActType type) {
  using A = ActType;
  using enum Direction;
  // The one list of slot acts. An act that is missing here gets null, so `SufferAction` passes it
  // over and `IsSlotAct` denies it; a new slot act needs its case here and nowhere else in this
  // switch's two callers.
  switch (type) {
    case A::AddItemAttack: return AddAttack;
    case A::AddItemLife: return AddLife;
    case A::AddItemProperty: return AddProperty;
    case A::GetAttackOrLife: return AddAttackOrLife;
    case A::AddFixAttack: return [](Deed& d) { Raise(d.target->fixAttack, d.scaled()); };
    case A::AddFixLife: return AddFixedLife;
    case A::ItemLife: return SetLifeBase;
    case A::Improve: return Improve;
    case A::ExchangeLeftAndRightEquipProperty: return [](Deed& d) { ExchangeMainValues(d, Left, Right); };
    case A::ExchangeUpAndLeftEquipProperty: return [](Deed& d) { ExchangeMainValues(d, Up, Left); };
    case A::CopyProperty: return LendMainValue;

    case A::MultiplyGetAttack:
    // Both types share this effect; the act's own type tells the edit which value to multiply.
    case A::MultiplyGetLife: return [](Deed& d) { Edit(d, d.by.act.actionType, d.scaled()); };
    case A::MultiplyAttack: return MultiplyAttack;
    case A::AddBreakItemAttack: return [](Deed& d) { RaiseBreakValue(d, &ItemDetails::breakAttack); };
    case A::AddBreakItemLife: return [](Deed& d) { RaiseBreakValue(d, &ItemDetails::breakLife); };
    case A::AddAppointedValue: return [](Deed& d) { RaiseAppointedValue(d, std::numeric_limits<int>::max()); };
    case A::AddAppointedValueMax6: return [](Deed& d) { RaiseAppointedValue(d, kMaxLevel); };
    case A::SwitchAppointedValue: return SwitchAppointedValue;
    case A::AddTradeFee: return RaiseTradeFee;
    case A::AddCharacterPropertyBuff: return RaiseCharacterBuff;
    case A::RebornWithOneLife: return [](Deed& d) { d.target->rebornWithOneLife = true; };
    case A::RebornWithHalfLife: return [](Deed& d) { d.target->rebornWithHalfLife = true; };
    case A::Free: return [](Deed& d) { d.target->buyPrice = 0; };
    case A::Price: return SetPrice;

    case A::BeTree: return [](Deed& d) { ReplaceStack(d, d.target->treeID); };
    case A::BeWine: return [](Deed& d) { ReplaceStack(d, d.target->wineID); };
    case A::UpGrade: return [](Deed& d) { Upgrade(d, std::nullopt); };
    case A::UpGradeAndKeepType: return [](Deed& d) { Upgrade(d, d.target->itemTypeTags); };
    case A::TurnIntoRandomItemOfTheSameTypeAndLevel: return TurnIntoPeer;
    case A::TurnIntoRandomItemOfTheSameTypeAndAdvancedLevel: return TurnIntoBetter;
    case A::TurnIntoWeaponOfLevel2To4: return TurnIntoMiddlingWeapon;
    case A::TurnIntoRandomWeaponYouHave: return TurnIntoOwnedWeapon;
    case A::TurnIntoAnimalOfCurrentLevel: return TurnIntoAnimal;
    case A::TurnIntoRightAnimal: return TurnIntoRightAnimal;
    case A::EggBreak: return Hatch;
    case A::Boil:
    case A::DoubleBoil: return BoilIntoMeat;

    case A::Destroy: return Destroy;
    case A::Swallow:
    case A::SwallowAndRecord: return Swallow;
    case A::Fruit: return BearFruit;
    case A::GetItemRawCopy: return YieldPlainCopy;
    case A::GetTree: return GainTree;
    case A::EatAndGetTree: return EatAndGainTree;
    case A::EatSellItem: return EatSoldFood;

    case A::Summon: return [](Deed& d) { SendOut(d, ActorSite(d)); };
    // Negating the site sends the animal to the other team.
    case A::SummonEnemy: return [](Deed& d) { SendOut(d, !ActorSite(d)); };
    case A::SummonAndDoubleProperty: return [](Deed& d) { SendOut(d, ActorSite(d), 2); };
    case A::SummonAndDuplicate11: return SendOutWithPunyTwin;

    case A::GetDieAct: return LendDieActs;
    case A::CopyPlayResult: return LendProgram;
    case A::PlayTurnStartResult: return PlayTurnStart;
    case A::TriggerBuy: return PlayBuy;
    default: return nullptr;
  }
}
// clang-format on

// A card that acts on itself is the target wherever it lies in its stack. Food acts on its eater instead.
ItemPtr TargetItem(const Slot& slot, const ActPiece& piece) {
  const bool itself =
      piece.item && piece.act.actionObject == ActObject::SelfItem && !piece.item->IsType(ItemType::Food);
  // Null for an empty slot, in which case `SufferAction` does nothing.
  return itself ? piece.item : slot.GetSlotItem();
}

}  // namespace

// Fixes the target, looks up the effect and runs it. The target is held by a shared pointer, so
// effects may remove it from the slot and still read it. The global buffs depend on the cards
// held, so they are refreshed after every effect, even one that changed nothing. Without a target
// or an effect, the default animation comes back and no refresh takes place.
SimpleAnimPiece SufferAction(CloudHandler& run, Slot& slot, const ActPiece& piece, WaitingActs& waiting) {
  Deed deed{run, slot, TargetItem(slot, piece), piece, waiting};
  if (const Effect effect = deed.target ? EffectOf(piece.act.actionType) : nullptr) {
    effect(deed);
    UpdateGlobalBuffData(run);
  }
  return deed.anim;
}

bool IsSlotAct(ActType type) { return EffectOf(type) != nullptr; }

}  // namespace lantern
