// Dragging cards, gaining them and eating them.

#include "table.h"

namespace lantern::test {
namespace {

using enum Command;

// Ids start at 1 because 0 stands for an empty slot.
constexpr int kSword = 1, kSpear = 2, kHat = 3, kCap = 4, kRock = 5;

const Card kHero = Hero(101, 1, 10);
const std::vector<Card> kGear{Weapon(kSword, 2), Weapon(kSpear, 3), Helmet(kHat, 2), Helmet(kCap, 3), Charm(kRock)};

// 0 leaves a slot empty.
void Arrange(Table& table, const Ids& bag, const Ids& equipment) {
  // A 0 is sent to slot -1, which does not exist, so nothing is bought and the later cards keep
  // their places.
  for (int i = 0; i < std::ssize(equipment); ++i) table.Buy(equipment[i], BuyToEquip, equipment[i] ? i : -1);
  for (int i = 0; i < std::ssize(bag); ++i) table.Buy(bag[i], BuyToBag, bag[i] ? i : -1);
}

Ids Amounts(Table& table, int slots) {
  Ids amounts;
  for (const SlotAnimPiece& slot : table.View().playerBagSlotsAnim) amounts.push_back(slot.itemAmount);
  amounts.resize(slots);
  return amounts;
}

TEST(Moves, WhatIsInTheWayChangesPlacesOrTheMoveIsRefused) {
  const Ids full(6, kRock);
  // A fighter has two slots and wears at most one weapon and one helmet. A card of the same kind
  // therefore gives way even from the other slot: a spear dropped on slot 1 sends the sword in
  // slot 0 to the bag. `Move 2` answers that the card is not equipment, and `Move 3` that there is
  // no room.
  const struct {
    const char* name;
    Ids bag, equipment;
    Command command;
    int from, to;  // for a purchase, `from` is the card
    const char* answer;
    Ids bagAfter, equipmentAfter;
  } cases[] = {
      {"bag swap", {kSword, kRock}, {0, 0}, BagToBag, 0, 1, "Move", {kRock, kSword}, {0, 0}},
      {"onto itself", {kSword}, {0, 0}, BagToBag, 0, 0, "Move", {kSword}, {0, 0}},
      {"not equipment", {kRock}, {0, 0}, BagToEquip, 0, 0, "Move 2", {kRock}, {0, 0}},
      {"same kind swaps", {kSpear}, {kSword, kHat}, BagToEquip, 0, 0, "Move", {kSword}, {kSpear, kHat}},
      {"other kind steps aside", {kHat}, {kSword, 0}, BagToEquip, 0, 0, "Move", {}, {kHat, kSword}},
      {"partner of its kind leaves", {kSpear}, {kSword, 0}, BagToEquip, 0, 1, "Move", {kSword}, {0, kSpear}},
      {"both at once", {kSpear}, {kSword, kHat}, BagToEquip, 0, 1, "Move", {kSword}, {kHat, kSpear}},
      {"within a fighter", {}, {kSword, kHat}, EquipToEquip, 0, 1, "Move", {}, {kHat, kSword}},
      {"to the free hand", {}, {kSword, 0}, EquipToFighter, 0, 0, "Move", {}, {0, kSword}},
      {"full fighter, from the bag", {kSpear}, {kSword, kHat}, BagToFighter, 0, 0, "Move", {kSpear}, {kSword, kHat}},
      {"unequip onto its kind", {kCap}, {kHat, 0}, EquipToBag, 0, 0, "Move", {kHat}, {kCap, 0}},
      {"unequip onto another", {kRock}, {kHat, 0}, EquipToBag, 0, 0, "Move", {kHat, kRock}, {0, 0}},
      {"unequip, no room", full, {kHat, 0}, EquipToBag, 0, 0, "Move 3", full, {kHat, 0}},
      {"buy onto a card", {kRock}, {0, 0}, BuyToBag, kSword, 0, "Move", {kSword, kRock}, {0, 0}},
      {"buy, no room", full, {0, 0}, BuyToBag, kSword, 0, "Move 3", full, {0, 0}},
      {"buy a second weapon", {}, {kSword, 0}, BuyToFighter, kSpear, 0, "Move", {kSword}, {0, kSpear}},
      {"buy over a helmet", {}, {kSword, kHat}, BuyToEquip, kCap, 1, "Move", {kHat}, {kSword, kCap}},
      {"buy a second weapon, no room", full, {kSword, 0}, BuyToEquip, kSpear, 1, "Move 3", full, {kSword, 0}},
      {"buy onto a full fighter", {}, {kSword, kHat}, BuyToFighter, kSpear, 0, "Move 3", {}, {kSword, kHat}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Six rocks, a worn card and the purchase cost 8 * 3 = 24, more than the usual 20.
    Table table({.cards = kGear, .given = {kHero}, .money = 50});
    Arrange(table, c.bag, c.equipment);
    // Read after `Arrange`, whose purchases cost money too.
    const int money = table.money();
    // Relies on the three buy commands standing together in the enum, from `BuyToBag` to
    // `BuyToFighter`.
    const bool buys = c.command >= BuyToBag && c.command <= BuyToFighter;
    const Records records = buys ? table.Buy(c.from, c.command, c.to) : table.Do(c.command, c.from, c.to);

    EXPECT_EQ(Story(records).back(), c.answer);
    EXPECT_EQ(table.Bag(), c.bagAfter);
    EXPECT_EQ(table.Equipment(), c.equipmentAfter);
    // A refused purchase costs nothing. The `std::string` makes this compare the text, not two
    // pointers.
    EXPECT_EQ(money - table.money(), buys && c.answer == std::string("Move") ? kPrice : 0);
  }
}

TEST(Moves, AWornCardDroppedBackOnItsSlotIsNotPutOnAgain) {
  Table table({.cards = {Weapon(kSword, 2).On(C::Equip, A::AddExp, O::None, 1)}, .given = {kHero}});
  table.Buy(kSword, BuyToEquip, 0);
  // Putting it on again would add a `GainExp 1` from the card's `Equip` act.
  EXPECT_THAT(Story(table.Do(EquipToEquip, 0, 0)), ElementsAre("Move"));
  EXPECT_EQ(table.Equipment(), Ids({kSword, 0}));
}

TEST(Moves, AWrongIndexAnEmptySourceOrACardThatAFighterCannotUseWritesNothing) {
  Table table({.given = {kHero, Charm(kRock)}});
  // The bag ends at slot 5 and a lone fighter's equipment at slot 1, so 6 and 2 are each one too
  // far. Unlike a refused move, these calls leave no record.
  EXPECT_THAT(table.Do(BagToBag, 0, 6), IsEmpty());
  EXPECT_THAT(table.Do(BagToBag, -1, 0), IsEmpty());
  EXPECT_THAT(table.Do(BagToBag, 1, 0), IsEmpty());
  EXPECT_THAT(table.Do(BagToEquip, 0, 2), IsEmpty());
  EXPECT_THAT(table.Do(BagToFighter, 0, 0), IsEmpty());
  EXPECT_THAT(table.Do(BuyToFighter, 0, 0), IsEmpty());
}

TEST(Moves, StacksSplitFillUpAndSwapWhenFull) {
  const Card nut = Charm(1).Stackable();
  Table table({.given = {nut, nut, nut, nut, nut}});
  EXPECT_EQ(Amounts(table, 3), Ids({3, 2, 0}));
  // A stack holds 3, and this target is full, so the stacks change places. With room left, as in
  // the third move, the target fills up and the rest stays: 2 and 2 become 1 and 3. A right click
  // moves a single card.
  table.Do(BagToBag, 1, 0);
  EXPECT_EQ(Amounts(table, 3), Ids({2, 3, 0}));
  table.Do(RightClickBagToBag, 1, 2);
  EXPECT_EQ(Amounts(table, 3), Ids({2, 2, 1}));
  table.Do(BagToBag, 0, 1);
  EXPECT_EQ(Amounts(table, 3), Ids({1, 3, 1}));
  table.Buy(1, BuyToBag, 2);
  EXPECT_EQ(Amounts(table, 3), Ids({1, 3, 2}));
}

TEST(Buying, FiresItsConditionsInOrderAndTheBoughtCardIgnoresItsOwnPurchase) {
  // The acts are listed backwards, so the rising numbers show that the conditions set the order.
  // Payment fires first, then the bought card's own `Buy`, then the watcher's three purchase
  // conditions. The pup's 9 must not appear.
  const Card watcher = Charm(1)
                           .On(C::BuyAnimalOrCharacter, A::AddExp, O::None, 5)
                           .On(C::BuyAnimal, A::AddExp, O::None, 4)
                           .On(C::BuyItem, A::AddExp, O::None, 3)
                           .On(C::SpendMoneyMultiple, A::AddExp, O::None, 1, kPrice);
  const Card pup = Animal(2, 1, 1).On(C::Buy, A::AddExp, O::None, 2).On(C::BuyItem, A::AddExp, O::None, 9);
  Table table({.cards = {pup}, .given = {watcher}, .money = 5});
  EXPECT_THAT(Story(table.Buy(2, BuyToBag, 1)), ElementsAre("bag0:GainExp 1", "Buy", "bag1:GainExp 2", "bag0:GainExp 3",
                                                            "bag0:GainExp 4", "bag0:GainExp 5", "Move"));
  EXPECT_EQ(table.View().marketSlotsAnim[0].itemID, 0);
  EXPECT_THAT(Story(table.Buy(2, BuyToBag, 2)), ElementsAre("Buy 1"));
}

TEST(Buying, ASlotIsKeptForTheCardOnItsWayIntoIt) {
  // Paying gives a rock while the filler is still on its way to slot 1. If that slot counted as
  // free, the rock would land there; it has to go to slot 2. Likewise the food gets slot 3 and its
  // rock slot 4.
  const Card giver = Charm(1).On(C::SpendMoneyMultiple, A::GetItem, O::None, kRock, kPrice);
  Table table(
      {.cards = {Charm(kRock), Food(6, 1, 1)}, .given = {giver.On(C::GetMedicine, A::GetItem, O::None, kRock)}});
  table.Do(BuyToBag, 0, 1);
  table.Give(6);
  EXPECT_EQ(table.Bag(), Ids({1, kFiller, kRock, 6, kRock}));
}

TEST(Buying, TheFirstPurchaseOfATurnCanBringAFreeCopy) {
  Table table({.cards = {Charm(1).Stackable(), Charm(2)}, .given = {kHero.With(&Card::copyFirstBuyItem, true)}});
  EXPECT_THAT(Story(table.Buy(1, BuyToBag, 0)), ElementsAre("Buy", "Buy", "Move"));
  table.Buy(2, BuyToBag, 1);
  // The copy joins the stack, and the second card of the turn brings none. A new turn allows one
  // copy again, which takes slot 2, the first free one.
  EXPECT_EQ(Amounts(table, 3), Ids({2, 1, 0}));
  EXPECT_EQ(table.money(), 20 - 2 * kPrice);

  table.EndTurn();
  table.Buy(2, BuyToBag, 3);
  EXPECT_EQ(table.Bag(), Ids({1, 2, 2, 2}));
}

TEST(Buying, AFreeCopyLeavesTheOfferThatTheFirstMadeAndStacksOnlyWhereItCan) {
  const Card copier = kHero.With(&Card::copyFirstBuyItem, true);
  const Card bell = Charm(1).Stackable().On(C::Buy, A::AddAdvancedItemInMarket, O::None, 1);
  Table market({.cards = {bell, Charm(kFiller).Shop(), Charm(7).Shop(2)}, .given = {copier}});
  market.Buy(1, BuyToBag, 0);
  // Each of the two purchases fires the bell's `Buy`, and the second offer must not replace the
  // first.
  EXPECT_EQ(std::ranges::count(IdsOf(market.View().marketSlotsAnim), 7), 2) << "one offer for each bell";
  EXPECT_EQ(Amounts(market, 1), Ids{2});

  // The first bun is eaten; its copy finds a bun in the bag that it cannot join.
  const Card bun = Food(8, 1, 1);
  Table table({.given = {copier, bun}});
  table.Buy(8, BuyToFighter, 0);
  EXPECT_EQ(table.Bag(), Ids({8, 8}));
  EXPECT_EQ(Amounts(table, 2), Ids({1, 1}));
}

TEST(Buying, AFruitThatTurnsToWineIsTestedAtTheWinesPrice) {
  const Card grape = Card(2, {T::Fruit}).With(&Card::wineID, 3);
  Table table({.cards = {grape, Card(3, {T::Wine}).With(&Card::buyPrice, 5)},
               .given = {Charm(1).With(&Card::getItemBeWine, true)},
               .money = 4});
  // With 4 money the grape's 3 could be paid, but the wine costs 5. The refusal leaves the grape
  // on offer, so the next try buys it straight from market slot 0.
  EXPECT_THAT(Story(table.Buy(2, BuyToBag, 1)), ElementsAre("Buy 1"));
  EXPECT_EQ(table.View().marketSlotsAnim[0].itemID, 2);

  table.Do(AddMoney, 1);
  table.Do(BuyToBag, 0, 1);
  table.Give(2);
  EXPECT_EQ(table.Bag(), Ids({1, 3, 3}));
  EXPECT_EQ(table.money(), 0);
}

TEST(Gaining, WithAFullBagEquipmentFindsAFreeHandAndTheRestOverflows) {
  const Card peddler = kHero.On(C::ItemOverFlow, A::SellOverflowItem, O::None);
  Table table({.cards = kGear, .given = {peddler}, .money = 50});
  Arrange(table, Ids(6, kRock), {kHat, 0});

  // The worn hat leaves no place for a second helmet, so the cap overflows and is sold for 1. The
  // sword fits the free slot.
  EXPECT_THAT(Story(table.Do(TestAddBagItem, kCap)), ElementsAre("p0:SellOverflowItem 4", "Sell 1"));
  EXPECT_THAT(Story(table.Do(TestAddBagItem, kSword)), ElementsAre("equip1:GetItem"));
}

TEST(Eating, AStackIsEatenWholeOrOneAtATime) {
  const Card bun = Food(1, 1, 2).Stackable();
  Table table({.given = {kHero, bun, bun, bun}});
  EXPECT_THAT(Story(table.Do(RightClickBagToFighter, 0, 0)),
              ElementsAre("Move", "p0:Eat", "p0:AddFighterAttack 1", "p0:AddFighterLife 2"));
  EXPECT_EQ(Amounts(table, 1), Ids{2});
  // The first bun gave 1/2 and the two left give 2/4, so the hero goes from 1/10 to 4/16.
  EXPECT_EQ(Values(table.Do(BagToFighter, 0, 0).back().teammatesAnim[0]), "4/16");
  EXPECT_THAT(table.Bag(), IsEmpty());
}

TEST(Eating, FoodGoesBackToThePoolTwice) {
  Table table({.cards = {Food(1, 1, 1).Shop()}, .given = {kHero}});
  for (const int slot : {0, 1, 2}) table.Do(BuyToBag, slot, slot);
  table.Do(BagToFighter, 0, 0);
  // Eating one adds two copies, so 10 becomes 12. Three are bought so that the cap of 13 cannot
  // hide the second copy.
  EXPECT_EQ(table.Pool(1), 13 - 3 + 2);
}

TEST(Eating, TheEatersConditionsSurroundTheRoundsAndItsBonusComesLast) {
  // Listed in reverse, so the rising numbers show the order. The first food runs two rounds,
  // because `FirstEatFood` adds one, and `EatHappen` closes each round; the bonus of 7 is paid
  // once. The second food has one round, no longer fires act 1, and as the second meal reaches act
  // 6.
  const Card gourmet = kHero.With(&Card::eatGetExtraProperty, 7)
                           .On(C::EatMedicineMultiple, A::AddExp, O::None, 6, 2)
                           .On(C::EatFood, A::AddExp, O::None, 5)
                           .On(C::EatHappen, A::AddExp, O::None, 4)
                           .On(C::FirstEatFood, A::AddEatResultTimes, O::Self, 1)
                           .On(C::BeforeEat, A::AddExp, O::None, 2)
                           .On(C::TurnEatTimesLessThan, A::AddExp, O::None, 1, 1);
  Table table({.cards = {Card(1, {T::Food}).On(C::None, A::GetLife, O::Self, 3)}, .given = {gourmet}});
  EXPECT_THAT(Story(table.Buy(1, BuyToFighter, 0)),
              ElementsAre("Buy", "Move", "p0:Eat", "p0:GainExp 1", "p0:GainExp 2", "p0:AddFighterLife 3",
                          "p0:GainExp 4", "p0:AddFighterLife 3", "p0:GainExp 4", "p0:GainExp 5",
                          "p0:AddFighterAttack 7", "p0:AddFighterLife 7"));
  EXPECT_THAT(Story(table.Buy(1, BuyToFighter, 0)),
              ElementsAre("Buy", "Move", "p0:Eat", "p0:GainExp 2", "p0:AddFighterLife 3", "p0:GainExp 4",
                          "p0:GainExp 5", "p0:GainExp 6", "p0:AddFighterAttack 7", "p0:AddFighterLife 7"));
}

TEST(Eating, TheFirstFoodOfATurnCanBeShared) {
  const Card pot = Charm(2).On(C::BeforeEatFirstMedicine, A::ShareMedicine, O::None);
  Table table({.cards = {Food(1, 1, 0)}, .given = {kHero, Hero(102, 1, 1), pot}});
  table.Buy(1, BuyToFighter, 0);
  const ViewData view = table.Buy(1, BuyToFighter, 0).back();
  // The first food is shared and the second is not: 1 + 1 + 1 = 3 and 1 + 1 = 2.
  EXPECT_EQ(Ids({view.teammatesAnim[0].attack, view.teammatesAnim[1].attack}), Ids({3, 2}));
}

TEST(Eating, AGluttonsEquipmentFeedsItEveryFoodButOnlyWhileWorn) {
  Table table({.cards = {Food(1, 1, 0)}, .given = {kHero, Helmet(2, 0).With(&Card::eatGetItem, true)}});
  table.Give(1);
  EXPECT_EQ(table.Bag(), Ids({2, 1}));

  // Food that lay in the bag before the helmet was put on stays there, so the two later ones raise
  // the attack from 1 to 3.
  table.Do(BagToFighter, 0, 0);
  EXPECT_THAT(Story(table.Buy(1, BuyToBag, 0)), ElementsAre("Buy", "Move", "p0:Feed 1", "p0:AddFighterAttack 1"));
  table.Give(1);
  EXPECT_EQ(table.View().teammatesAnim[0].attack, 3);
  EXPECT_EQ(table.Bag(), Ids({0, 1}));
}

}  // namespace
}  // namespace lantern::test
