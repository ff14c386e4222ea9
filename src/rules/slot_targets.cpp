// The slots that an `ActObject` names.

#include "model/settings.h"
#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/effects.h"
#include "rules/pools.h"
#include "rules/targets.h"

namespace lantern {
namespace {

using Slots = std::vector<Slot*>;

// Inclusive: `IsLowLevel` takes level 4 and refuses level 5.
constexpr int kLowLevelMax = 4;

// Tests of a slot.

template <ItemType kType>
bool Holds(const Slot& slot) {
  // The type is a template argument, so each instance is a plain function of one slot that fits
  // the `test` parameter of `Candidates::Where`.
  return slot.ContainItemType(kType);
}

constexpr auto IsWeapon = Holds<ItemType::Weapon>;
constexpr auto IsHelmet = Holds<ItemType::Helmet>;
constexpr auto IsAnimal = Holds<ItemType::Animal>;
constexpr auto IsFruit = Holds<ItemType::Fruit>;
constexpr auto IsFish = Holds<ItemType::Fish>;
constexpr auto IsTree = Holds<ItemType::Tree>;
bool IsFilled(const Slot& slot) { return !slot.empty(); }
bool IsEquip(const Slot& slot) { return slot.ContainEquip(); }
bool IsEdible(const Slot& slot) { return IsFruit(slot) || slot.ContainItemType(ItemType::Food); }
bool IsFreeAnimal(const Slot& slot) { return IsAnimal(slot) && !slot.summoned; }
bool IsDeadAnimal(const Slot& slot) { return IsAnimal(slot) && slot.front().diedInBattle; }
bool IsFreeChick(const Slot& slot) { return slot.itemID() == Settings::ChickID && !slot.summoned; }
// The empty test has to come before `front()`, which needs a card to look at. Only the front card
// of a stack decides.
bool IsDestructible(const Slot& slot) { return !slot.empty() && !slot.front().firm; }
bool IsPriced(const Slot& slot) { return !slot.empty() && !slot.isFree(); }
bool IsLowLevel(const Slot& slot) { return !slot.empty() && slot.front().level <= kLowLevelMax; }

// A list of candidates, narrowed step by step.
class Candidates {
 public:
  Candidates(const CloudHandler& run, const Slot* acting, Slots slots)
      : run_(run), acting_(acting), slots_(std::move(slots)) {
    // Nulls leave here, so later steps can dereference each slot unchecked, and sources such as
    // `Itself` may put in a null acting slot.
    std::erase(slots_, nullptr);
  }

  // Steps run on a temporary and hand on a reference to it, so a chain has to end, within the same
  // expression, in a call that returns a list by value, such as `All`.
  Candidates&& Where(bool (*test)(const Slot&)) && {
    std::erase_if(slots_, [&](const Slot* slot) { return !test(*slot); });
    return std::move(*this);
  }
  // Without the acting slot.
  Candidates&& Other() && {
    // With no acting slot this removes nothing, since the constructor has already dropped the
    // nulls.
    std::erase(slots_, acting_);
    return std::move(*this);
  }
  // The positions from `begin` up to but not including `end`, as far as they exist.
  Candidates&& Between(int begin, int end) && {
    // The end is cut first, so `begin` is clamped to the shortened list. With 5 slots, (3, 9)
    // keeps positions 3 and 4, and (4, 2) keeps nothing. Positions count what earlier steps left,
    // not places on the board.
    slots_.resize(std::clamp(end, 0, Count(slots_)));
    slots_.erase(slots_.begin(), slots_.begin() + std::clamp(begin, 0, Count(slots_)));
    return std::move(*this);
  }
  // Those with the lowest attack.
  Candidates&& Weakest() && {
    Slots weakest;
    int lowest = std::numeric_limits<int>::max();
    for (Slot* slot : slots_) {
      const int attack = slot->GetItemAttack();
      // A new low drops what was gathered and a tie joins it, so `lowest` may change only after
      // both tests. Attacks 5, 3, 3, 4 leave both slots with 3, in their old order.
      if (attack < lowest) weakest.clear();
      if (attack <= lowest) weakest.push_back(slot);
      lowest = std::min(lowest, attack);
    }
    slots_ = std::move(weakest);
    return std::move(*this);
  }

  Slots All() && { return std::move(slots_); }
  Slots First() && { return std::move(*this).Between(0, 1).All(); }
  // On an empty list this asks for (-1, 0), which `Between` clamps to nothing.
  Slots Last() && { return std::move(*this).Between(Count(slots_) - 1, Count(slots_)).All(); }
  Slots Draw(int count = 1) && { return DrawSome(run_, slots_, count); }

 private:
  const CloudHandler& run_;
  const Slot* acting_;
  Slots slots_;
};

// The board as the actor sees it: the places that candidates come from.
class Board {
 public:
  // A given slot decides the side by its own `site`; the `site` argument counts only when `slot`
  // is null.
  Board(const CloudHandler& run, Fighter* fighter, Slot* slot, bool site)
      : run_(run), side_(run.side(slot ? slot->site : site)), fighter_(fighter), acting_(slot) {
    if (slot || !fighter || !fighter->fighterDetails->IsType(ItemType::Animal)) return;
    // A summoned animal acts from the bag slot it came out of, though without that slot's index.
    for (const auto& bagSlot : side_.bagSlots) {
      if (bagSlot->GetSlotItem() == fighter->fighterDetails) acting_ = bagSlot.get();
    }
    // Set even when no bag slot matched. It makes `Index` answer -1, while the neighbour lookups
    // still start from the slot found.
    borrowed_ = true;
  }

  bool hasActingSlot() const { return acting_ != nullptr; }

  // The board has no place for the empty hands of summons.
  Candidates Everywhere() const {
    Slots slots = Bag().All();
    slots.insert(slots.end(), side_.equipSlots.begin(), side_.equipSlots.end());
    return Of(std::move(slots));
  }
  Candidates Bag() const { return Of(side_.bagSlots); }
  Candidates Equipment() const { return Of(side_.equipSlots); }
  Candidates Market() const { return Of(run_.offers.marketSlots); }
  Candidates Recruits() const { return Of(run_.offers.characterSlots); }
  Candidates Column() const { return Of(GetSlotsOfSameColumn(run_, acting_)); }
  Candidates Worn() const {
    // The two slots of this one fighter, unlike `Equipment`, which lists those of the side. Empty
    // slots stay in until a test removes them.
    return fighter_ ? Of(Slots{&fighter_->equipSlots[0], &fighter_->equipSlots[1]}) : Nowhere();
  }
  // A slot of type `FoodSlot` is replaced by its owner slot.
  Candidates Itself() const { return Of(Slots{ActsFrom(SlotType::FoodSlot) ? acting_->ownerSlot() : acting_}); }

  template <typename... Directions>
  Candidates Next(Directions... directions) const {
    return Of(Slots{GetSlot(run_, acting_, directions)...});
  }

  Candidates TwoToTheRight() const {
    Slot* right = GetSlot(run_, acting_, Direction::Right);
    return Of(Slots{right, GetSlot(run_, right, Direction::Right)});
  }

  Candidates AllToTheLeft() const {
    // Index 2 keeps positions 0 and 1 of the row; index 0 keeps nothing. The index comes straight
    // from `GetSlotIndex`, so `borrowed_` makes no difference here.
    return Of(GetSlotsOfSameRow(run_, acting_)).Between(0, GetSlotIndex(run_, acting_));
  }

  // Whatever list the acting slot's index counts in, this is of the bag.
  Candidates BagToTheRight() const {
    // Without the test, an index of -1 would become `Between(0, count)` and pass the whole bag.
    // Index 6 in a bag of 10 keeps 7 to 9, whatever row they are in.
    return Index() < 0 ? Nowhere() : Bag().Between(Index() + 1, Count(side_.bagSlots));
  }

  Candidates Row() const {
    if (ActsFrom(SlotType::Equipment)) return Equipment();
    if (!ActsFrom(SlotType::PlayerBag)) return Nowhere();
    // Integer division cuts the index down to the start of its row: with rows of 5, index 7 gives
    // 5, so positions 5 to 9. An index of -1 would give 0 there, the first row.
    const int begin = Index() / kBagRowSize * kBagRowSize;
    return Bag().Between(begin, begin + kBagRowSize);
  }

 private:
  int Index() const { return borrowed_ ? -1 : GetSlotIndex(run_, acting_); }
  bool ActsFrom(SlotType slotType) const { return acting_ && acting_->slotType == slotType; }

  Candidates Nowhere() const { return Of(Slots{}); }
  Candidates Of(Slots slots) const { return {run_, acting_, std::move(slots)}; }
  Candidates Of(const SlotList& row) const {
    // Only raw pointers are copied out, so the slots stay with their owner and have to outlive the
    // result.
    Slots slots(row.size());
    std::ranges::transform(row, slots.begin(), [](const auto& slot) { return slot.get(); });
    return Of(std::move(slots));
  }

  const CloudHandler& run_;
  const Side& side_;
  Fighter* fighter_;
  Slot* acting_;
  bool borrowed_ = false;
};

}  // namespace

// Builds a `Board` for the actor and turns the object into one chain: a place to look, then tests,
// then a choice. The result points at the slots themselves, not at copies, so a change made
// through it changes the board. An object without a case gives an empty list.
std::vector<Slot*> GetObjSlots(const CloudHandler& run, Fighter* fighter, ActObject object, Slot* slot, bool site) {
  using enum ActObject;
  using enum Direction;
  const Board board(run, fighter, slot, site);
  switch (object) {
    case SelfItem: return board.Itself().All();
    // A case without a test passes on empty slots too, so its caller has to expect them.
    case UpItem: return board.Next(Up).All();
    case UpEquip: return board.Next(Up).Where(IsEquip).All();
    case UpFreeAnimal: return board.Next(Up).Where(IsFreeAnimal).All();
    case DownItem: return board.Next(Down).All();
    case DownAnimal: return board.Next(Down).Where(IsAnimal).All();
    case DownWeapon: return board.Next(Down).Where(IsWeapon).All();
    case LeftItem: return board.Next(Left).All();
    case LeftAnimal: return board.Next(Left).Where(IsAnimal).All();
    case LeftFreeAnimal: return board.Next(Left).Where(IsFreeAnimal).All();
    case RightItem: return board.Next(Right).All();
    case RightAnimal: return board.Next(Right).Where(IsAnimal).All();
    case RightFreeAnimal: return board.Next(Right).Where(IsFreeAnimal).All();
    case RightEquip: return board.Next(Right).Where(IsEquip).All();
    case RightWeapon: return board.Next(Right).Where(IsWeapon).All();
    case RightItemForDestroy: return board.Next(Right).Where(IsDestructible).All();
    case LeftAndRightItem: return board.Next(Left, Right).All();
    case LeftAndRightEquip: return board.Next(Left, Right).Where(IsEquip).All();
    case CloseItem: return board.Next(Up, Down, Left, Right).All();
    case RightTwoItems: return board.TwoToTheRight().All();
    case ItemsInTheLeft: return board.AllToTheLeft().All();
    case AllRightWeapons: return board.BagToTheRight().Where(IsWeapon).All();
    case RowItem: return board.Row().All();
    case RandomRowHelmet: return board.Row().Where(IsHelmet).Draw();
    case OtherColumnEquip: return board.Column().Other().Where(IsEquip).All();

    case RandomOtherBagItem: return board.Bag().Other().Where(IsFilled).Draw();
    // The test comes before the draw, so a firm card can't use up the pick.
    case RandomOtherBagItemForDestroy: return board.Bag().Other().Where(IsDestructible).Draw();
    case RandomFreeChick: return board.Bag().Where(IsFreeChick).Draw();
    case RandomTree: return board.Bag().Where(IsTree).Draw();
    case RandomAnimal: return board.Bag().Where(IsAnimal).Draw();
    case FirstAnimal: return board.Bag().Where(IsAnimal).First();
    case FirstFreeAnimal: return board.Bag().Where(IsFreeAnimal).First();
    case FirstArmor: return board.Bag().Where(IsHelmet).First();
    case LastWeapon: return board.Bag().Where(IsWeapon).Last();
    case LeftUpSlot: return board.Bag().First();
    // Cutting before testing looks at the first bag slot alone; the other order would find the
    // first low card anywhere in the bag.
    case LeftUpSlotUnderLevel4: return board.Bag().Between(0, 1).Where(IsLowLevel).All();

    case LeftDownEquipSlot: return board.Equipment().First();
    case FighterItems: return board.Worn().All();
    case FighterWeapon: return board.Worn().Where(IsWeapon).All();
    case RandomFighterEquip: return board.Worn().Where(IsEquip).Draw();

    case AllItem: return board.Everywhere().All();
    case Weapons: return board.Everywhere().Where(IsWeapon).All();
    case RandomWeapon: return board.Everywhere().Where(IsWeapon).Draw();
    case RandomThreeWeapons: return board.Everywhere().Where(IsWeapon).Draw(3);
    case RandomOtherWeapon: return board.Everywhere().Other().Where(IsWeapon).Draw();
    case Random2OtherWeapon: return board.Everywhere().Other().Where(IsWeapon).Draw(2);
    case WorstOtherWeapon: return board.Everywhere().Other().Where(IsWeapon).Weakest().Draw();
    // Firm weapons have to go before `Weakest`: with a firm one of attack 2 and two others of 5,
    // both 5s remain and the later is taken. `Everywhere` lists the bag first, so equipment wins a
    // tie.
    case WorstWeaponForDestroy: return board.Everywhere().Where(IsWeapon).Where(IsDestructible).Weakest().Last();
    case Helmets: return board.Everywhere().Where(IsHelmet).All();
    case RandomHelmet: return board.Everywhere().Where(IsHelmet).Draw();
    case AllEquips: return board.Everywhere().Where(IsEquip).All();
    case Random2Equip: return board.Everywhere().Where(IsEquip).Draw(2);
    case RandomOtherEquip: return board.Everywhere().Other().Where(IsEquip).Draw();
    case AllAnimals: return board.Everywhere().Where(IsAnimal).All();
    // Without an acting slot `Other` removes nothing and every animal would be returned; the check
    // gives none instead. `RandomOtherAnimal` has no such check and then draws from them all.
    case OtherAnimals: return board.hasActingSlot() ? board.Everywhere().Other().Where(IsAnimal).All() : Slots{};
    case RandomOtherAnimal: return board.Everywhere().Other().Where(IsAnimal).Draw();
    case RandomFreeAnimal: return board.Everywhere().Where(IsFreeAnimal).Draw();
    case DieAnimals: return board.Everywhere().Where(IsDeadAnimal).All();
    case Fruits: return board.Everywhere().Where(IsFruit).All();
    case RandomFruit: return board.Everywhere().Where(IsFruit).Draw();
    case RandomEatFruit: return board.Everywhere().Where(IsEdible).Draw();
    case RandomFish: return board.Everywhere().Where(IsFish).Draw();
    case RandomTwoSouls: return board.Everywhere().Where(IsFish).Draw(2);
    case RandomThreeSouls: return board.Everywhere().Where(IsFish).Draw(3);

    // Keeps empty market slots, which `ShopItems` drops.
    case MarketItems: return board.Market().All();
    case ShopItems: return board.Market().Where(IsFilled).All();
    case ShopFruits: return board.Market().Where(IsFruit).All();
    case FirstMarketItem: return board.Market().Where(IsFilled).First();
    case RandomOtherShopItem: return board.Market().Other().Where(IsFilled).Draw();
    case RandomOtherNoFreeShopItem: return board.Market().Other().Where(IsPriced).Draw();
    case RandomShopCharacter: return board.Recruits().Other().Where(IsFilled).Draw();
    default: return {};
  }
}

bool HasEffect(ActObject object) {
  using enum ActObject;
  static constexpr ActObject kOnlyNames[] = {CloseItemForDestroy,  ShadowItems,   BestBagItemForDestroy,
                                             BestWeaponForDestroy, RandomEgg,     NonHeartSwordBagWeapons,
                                             HeartSwords,          TopFreeAnimal, SelectedFighter,
                                             SelectedCard,         AllTwistTrees};
  // The listed names have no case in `GetObjSlots`. Whoever adds one there has to take the name
  // off the list, or this function goes on denying it.
  return IsMember(object) && !Contains(kOnlyNames, object);
}

}  // namespace lantern
