// What acts do to slots, to fighters outside a battle, and to the player.

#include <set>

#include "model/settings.h"
#include "rules/card_program.h"
#include "rules/effects.h"
#include "table.h"

namespace lantern::test {
namespace {

using enum Command;
using testing::Contains;

// The ID by which the expected bags below recognise the wand, kept apart from the IDs of the cards
// it acts on.
constexpr int kWand = 50;

const Card kHero = Hero(101, 1, 1);

// A charm that performs one act whenever the market is refreshed, so a test triggers the act with
// table.Refresh(). It usually lies in bag slot 0 with its target in slot 1, which is what
// O::RightItem then finds.
Card Wand(A type, O object, int amount = 0) { return Charm(kWand).On(C::Refresh, type, object, amount); }

// Gives the first card of the slot's stack. The slot must hold a card, and the reference points
// into the table, which has to outlive it.
const ItemDetails& InBag(const Table& table, int slot) { return table.run().player.bagSlots.at(slot)->front(); }

// The outcomes of a scenario's first refresh over many seeds.
template <typename Read>
auto Outcomes(Scenario scenario, Read read) {
  // A set drops repeats and sorts what is left, so callers list the expected outcomes in ascending
  // order, strings by their characters: "3/6" before "5/4".
  std::set<decltype(read(ViewData{}))> outcomes;
  // Each seed gets a new table, so no outcome depends on an earlier one. With 24 tosses a fair
  // coin would show a single side about once in eight million tries.
  for (scenario.seed = 0; scenario.seed < 24; ++scenario.seed) outcomes.insert(read(Table(scenario).Refresh().back()));
  return outcomes;
}

// With a ratio of 2 an amount of 3 adds 6, so the sword's 5 becomes 11. An amount of 900 adds 1800
// and the value stops at 1000, though the record still shows the full 1800. ItemLife replaces
// instead of adding: 4 times 2 makes 8, and the hat's old 5 is gone. An act that does not suit the
// card's kind changes nothing and shows nothing.
TEST(SlotActs, EditsSuitTheCardsKindAndAreScaledByItsRatio) {
  const Card sword = Weapon(1, 5).With(&Card::getPropertyRatio, 2);
  const Card hat = Helmet(1, 5).With(&Card::getPropertyRatio, 2);
  const struct {
    A type;
    Card target;
    int amount;
    const char *values, *shown;
  } cases[] = {
      {A::AddItemAttack, sword, 3, "11/0", "bag1:AddItemAttack 6"},
      {A::AddItemAttack, sword, 900, "1000/0", "bag1:AddItemAttack 1800"},
      {A::AddItemAttack, hat, 3, "0/5", ""},
      {A::AddItemLife, Animal(1, 1, 1), -3, "1/-2", "bag1:AddItemLife -3"},
      {A::AddItemProperty, sword, 1, "7/0", "bag1:AddItemAttack 2"},
      {A::AddItemProperty, hat, 1, "0/7", "bag1:AddItemLife 2"},
      {A::AddItemProperty, Animal(1, 1, 1), 1, "1/1", ""},
      {A::ItemLife, hat, 4, "0/8", "bag1:Change"},
      {A::ItemAttack, sword, 4, "5/0", ""},
      {A::AddFixAttack, sword, 1, "9/0", ""},  // scaled when it is gained, and again when it is read
      {A::Improve, sword, 0, "7/0", "bag1:AddItemAttack 2"},
      {A::Improve, Animal(1, 1, 1), 1, "1/1", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(MemberName(c.type));
    const Records records = Table({.given = {Wand(c.type, O::RightItem, c.amount), c.target}}).Refresh();
    EXPECT_EQ(Values(records.back().playerBagSlotsAnim[1]), c.values);
    const std::vector<std::string> story = Story(records);
    // The refresh itself closes the story with an entry of its own. A story of one entry therefore
    // means that the act showed nothing, which the table writes as an empty string.
    EXPECT_EQ(story.size() > 1 ? story[0] : "", c.shown);
  }
}

// The hats repeat the turn-end edit three times: 3 times 2 gives a life of 6, while the record
// shows a single gain of 2. The experience that each hat earns for gaining life comes after the
// record shared by both hats, and once per hat.
TEST(SlotActs, TurnEndEditsRepeatAndWhatTheySetOffWaitsForTheRecord) {
  const Card hat = Helmet(1, 0).With(&Card::multipleTurnEnd, 3).On(C::GetItemLife, A::AddExp, O::None, 1);
  Table table({.given = {Charm(kWand).On(C::TurnEnd, A::AddItemLife, O::Helmets, 2), hat, hat}});
  table.rules.EndTurn();
  // The rules were called directly, so the result is read from the host, whose first batch holds
  // the end of the turn.
  const Records turnEnd = table.host.batches.at(0);
  EXPECT_THAT(Story(turnEnd), ElementsAre("bag0:SettleActivate", "bag1:AddItemLife 2, bag2:AddItemLife 2",
                                          "bag1:GainExp 1", "bag2:GainExp 1"));
  EXPECT_EQ(turnEnd.back().playerBagSlotsAnim[1].life, 6);
}

// Improve runs before AddImprove on the wand, so the first refresh improves by 1 and then stores
// the 4. The second improves by 1 + 4 = 5, and it is also the second improvement, the number that
// the anvil waits for.
TEST(SlotActs, ImprovingTellsTheCardAndThoseWhoCountImprovements) {
  const Card hat = Helmet(1, 0).On(C::Improved, A::AddExp, O::None, 2).On(C::GetItemLife, A::AddExp, O::None, 1);
  const Card anvil = Charm(2).On(C::ImproveMultiple, A::AddExp, O::None, 3, 2);
  Table table({.given = {Wand(A::Improve, O::RightItem, 1).On(C::Refresh, A::AddImprove, O::None, 4), hat, anvil}});
  // The records of this refresh are dropped on purpose: it only prepares the bonus and the count
  // for the next one.
  table.Refresh();
  EXPECT_THAT(Story(table.Refresh()), ElementsAre("bag1:AddItemLife 5", "bag1:GainExp 1", "bag1:GainExp 2",
                                                  "bag1:GainExp 3", "ManualRefreshMarket"));
}

TEST(SlotActs, MainValuesAreExchangedOrCopiedAcrossKinds) {
  const auto mainValues = [](const ViewData& view) {
    // A weapon's main value is its attack and a helmet's is its life, so each is read from a
    // different field.
    return Ids{view.playerBagSlotsAnim[0].attack, view.playerBagSlotsAnim[2].life};
  };
  Table beside({.given = {Weapon(1, 3), Wand(A::ExchangeLeftAndRightEquipProperty, O::SelfItem), Helmet(2, 8)}});
  EXPECT_EQ(mainValues(beside.Refresh().back()), Ids({8, 3}));
  // The charm is a filler that keeps the helmet in slot 2, where mainValues looks for it. Copying
  // changes the weapon alone: 3 becomes 8 and the helmet keeps its 8.
  Table mimic({.given = {Weapon(1, 3).On(C::Refresh, A::CopyProperty, O::FirstArmor), Charm(3), Helmet(2, 8)}});
  EXPECT_EQ(mainValues(mimic.Refresh().back()), Ids({8, 8}));

  const Card pivot = Helmet(2, 1).On(C::Refresh, A::ExchangeUpAndLeftEquipProperty, O::SelfItem);
  Table corner({.given = {kHero, Weapon(1, 3), pivot, Helmet(3, 8)}});
  // These moves build the corner: the weapon in equipment slot 0, the pivot beside it in slot 1,
  // and the other helmet in bag slot 1, which counts as above the pivot. The exchange then gives
  // the weapon 8 and that helmet 3.
  corner.Do(BagToEquip, 0, 0);
  corner.Do(BagToEquip, 1, 1);
  corner.Do(BagToBag, 2, 1);
  const ViewData view = corner.Refresh().back();
  EXPECT_EQ(Ids({view.playerEquipSlotsAnim[0].attack, view.playerBagSlotsAnim[1].life}), Ids({8, 3}));
}

TEST(SlotActs, TheOtherNumbersOfACard) {
  // Food puts its attack act at index 0 of initialPlayResult and its life act at index 1, which
  // the first two readers below rely on.
  const Card target =
      Food(1, 2, 3).With(&Card::appointedValues, {4, 9}).With(&Card::breakID, 77).On(C::Sell, A::Attack, O::None);
  const struct {
    A type;
    // A plain function pointer is enough, because none of the readers captures anything.
    int (*read)(const ItemDetails&);
    int expected;
  } cases[] = {
      {A::MultiplyGetAttack, [](const ItemDetails& i) { return i.initialPlayResult[0].funcAmount.baseAmount; }, 10},
      {A::MultiplyGetLife, [](const ItemDetails& i) { return i.initialPlayResult[1].funcAmount.baseAmount; }, 15},
      {A::MultiplyAttack, [](const ItemDetails& i) { return i.multipleAttack; }, 5},
      {A::AddBreakItemAttack, [](const ItemDetails& i) { return i.breakAttack; }, 5},
      {A::AddBreakItemLife, [](const ItemDetails& i) { return i.breakLife; }, 5},
      {A::AddAppointedValue, [](const ItemDetails& i) { return i.appointedValues[0]; }, 9},
      {A::AddAppointedValueMax6, [](const ItemDetails& i) { return i.appointedValues[0]; }, 6},
      {A::SwitchAppointedValue, [](const ItemDetails& i) { return i.appointedIndex; }, 1},
      {A::AddTradeFee, [](const ItemDetails& i) { return i.tradeFee; }, 5},
      {A::AddCharacterPropertyBuff, [](const ItemDetails& i) { return i.CharacterPropertyBuff.at(1); }, 5},
      {A::RebornWithOneLife, [](const ItemDetails& i) { return int{i.rebornWithOneLife}; }, 1},
      {A::RebornWithHalfLife, [](const ItemDetails& i) { return int{i.rebornWithHalfLife}; }, 1},
      {A::Free, [](const ItemDetails& i) { return i.buyPrice; }, 0},
      {A::Price, [](const ItemDetails& i) { return i.buyPrice; }, 5},
  };
  for (const auto& c : cases) {
    // The wand's amount is 5 in each case: multiplied, the food's 2 and 3 become 10 and 15; added,
    // the appointed value 4 becomes 9, or 6 where the act has that ceiling. The switch moves to
    // the second appointed value and ignores the amount.
    Table table({.given = {Wand(c.type, O::RightItem, 5), target}});
    table.Refresh();
    EXPECT_EQ(c.read(InBag(table, 1)), c.expected) << MemberName(c.type);
  }
}

TEST(SlotActs, EditingAnActsAmount) {
  const auto edited = [](Operator operation, int amount) {
    // A new card for each call, so that every operation starts from 7.
    Card food = Food(1, 7, 0);
    EditItemActNumber(food, A::GetAttack, amount, operation);
    return food.initialPlayResult[0].funcAmount.baseAmount;
  };
  // Division rounds toward zero, so 7 / -2 gives -3, and a division by 0 yields 0.
  EXPECT_EQ(Ids({edited(Operator::Add, 2), edited(Operator::Subtract, 2), edited(Operator::Divide, -2),
                 edited(Operator::Divide, 0)}),
            Ids({9, 5, -3, 0}));
}

TEST(SlotActs, CardsTurnIntoOthersYieldThemOrGo) {
  // The pool has one fitting card for each random change, so the result is certain whatever the
  // dice say. The level given to Shop decides: the hat is of level 1, card 12 is the helmet one
  // level up, and no helmet of level 4 exists, so an upgrade by 3 that keeps the type leaves the
  // hat as it was.
  const std::vector<Card> shop{Charm(kFiller).Shop(), Helmet(11, 1).Shop(1), Helmet(12, 1).Shop(2),
                               Weapon(13, 1).Shop(4), Charm(14).Shop(5),     Animal(15, 1, 1).Shop(1),
                               Card(20, {T::Tree}),   Card(21, {T::Wine})};
  const Card hat = Helmet(1, 1).With(&Card::treeID, 20).With(&Card::wineID, 21);
  const struct {
    A type;
    int amount;
    // A 0 is an empty slot among filled ones, as after Destroy. Cards that are yielded, not turned
    // into, are appended in the next free slot.
    Ids bag;  // it begins as the wand, the hat, an animal and a weapon
  } cases[] = {
      {A::BeTree, 0, {kWand, 20, 2, 3}},
      {A::BeWine, 0, {kWand, 21, 2, 3}},
      {A::UpGrade, 9, {kWand, 14, 2, 3}},
      {A::UpGradeAndKeepType, 1, {kWand, 12, 2, 3}},
      {A::UpGradeAndKeepType, 3, {kWand, 1, 2, 3}},
      {A::TurnIntoRandomItemOfTheSameTypeAndLevel, 0, {kWand, 11, 2, 3}},
      {A::TurnIntoRandomItemOfTheSameTypeAndAdvancedLevel, 0, {kWand, 12, 2, 3}},
      {A::TurnIntoWeaponOfLevel2To4, 0, {kWand, 13, 2, 3}},
      {A::TurnIntoRandomWeaponYouHave, 0, {kWand, 3, 2, 3}},
      {A::TurnIntoAnimalOfCurrentLevel, 0, {kWand, 15, 2, 3}},
      {A::TurnIntoRightAnimal, 0, {kWand, 2, 2, 3}},
      {A::GetTree, 0, {kWand, 1, 2, 3, 20}},
      {A::GetItemRawCopy, 0, {kWand, 1, 2, 3, 1}},
      {A::Destroy, 0, {kWand, 0, 2, 3}},
      {A::Boil, 0, {kWand, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    // UpGrade by 9 stops at the highest level, 5, and finds card 14. Boil leaves the hat alone,
    // since it is no animal.
    Table table({.cards = shop, .given = {Wand(c.type, O::RightItem, c.amount), hat, Animal(2, 1, 1), Weapon(3, 1)}});
    table.Refresh();
    EXPECT_EQ(table.Bag(), c.bag) << MemberName(c.type);
  }
}

TEST(SlotActs, ACardThatActsOnItselfLeavesItsStackAlone) {
  // The last argument lets the candle act on every second refresh it counts, not on the first.
  const Card candle = Charm(1).Stackable().On(C::RefreshCount, A::Destroy, O::SelfItem, 0, 2);
  Table table({.given = {candle}});
  table.Refresh();
  // The second candle joins the stack in slot 0. The next refresh completes the count of 2 and
  // destroys one candle, so one of the two remains.
  table.Give(1);
  EXPECT_EQ(table.Refresh().back().playerBagSlotsAnim[0].itemAmount, 1);
}

TEST(SlotActs, ATreeBearsFruitUpToItsLimit) {
  const Card tree =
      Card(1, {T::Tree}).With(&Card::fruitID, 2).With(&Card::getItemMax, 2).On(C::Refresh, A::Fruit, O::SelfItem);
  Table table({.cards = {Card(2, {T::Fruit})}, .given = {tree}});
  // Three refreshes against a limit of two: the last one must add no third fruit.
  for (int i = 0; i < 3; ++i) table.Refresh();
  EXPECT_EQ(table.Bag(), Ids({1, 2, 2}));
}

TEST(SlotActs, AnEggHatchesWithTheValuesItWasRaisedTo) {
  // BeforeBreak is set off ahead of the hatching itself, so the 10 life is in place when the
  // animal appears: 4 + 10 = 14, with its attack of 3 unchanged.
  const Card egg = Card(1, {T::Egg})
                       .With(&Card::breakID, 2)
                       .On(C::Refresh, A::EggBreak, O::SelfItem)
                       .On(C::BeforeBreak, A::AddBreakItemLife, O::SelfItem, 10);
  Table table({.cards = {Animal(2, 3, 4)}, .given = {egg}});
  const SlotAnimPiece chick = table.Refresh().back().playerBagSlotsAnim[0];
  EXPECT_EQ(chick.itemID, 2);
  EXPECT_EQ(Values(chick), "3/14");
}

TEST(SlotActs, AnEggMadeInPlaceHatchesWithThePlainValues) {
  const Card egg = Card(2, {T::Egg}).With(&Card::breakID, 3).On(C::Refresh, A::EggBreak, O::SelfItem);
  // BeTree makes whatever card treeID names, here an egg. This egg was never raised, so the animal
  // has its printed 3/4 after the second refresh.
  const Card seed = Charm(1).With(&Card::treeID, 2).On(C::Refresh, A::BeTree, O::SelfItem);
  Table table({.cards = {egg, Animal(3, 3, 4)}, .given = {seed}});
  table.Refresh();
  EXPECT_EQ(Values(table.Refresh().back().playerBagSlotsAnim[0]), "3/4");
}

TEST(SlotActs, BoiledMeatGivesWhatTheAnimalHad) {
  Table table(
      {.cards = {Food(Settings::MeatID, 0, 0)}, .given = {kHero, Wand(A::DoubleBoil, O::RightItem), Animal(1, 3, 4)}});
  // The animal becomes two pieces of meat, in bag slots 1 and 2, each worth the animal's 3/4.
  // Eating both takes the hero from 1/1 to 1 + 3 + 3 = 7 and 1 + 4 + 4 = 9.
  table.Refresh();
  table.Do(BagToFighter, 1, 0);
  EXPECT_EQ(Values(table.Do(BagToFighter, 2, 0).back().teammatesAnim[0]), "7/9");
}

TEST(SlotActs, ASwallowTellsItsVictimItsSwallowerAndTheWitnesses) {
  ActionUnit digest = MakeAct(C::Swallow, A::AddItemAttack, O::SelfItem);
  // The amount is a formula instead of a constant: once the main value of the swallowed card,
  // which is 6 for the helmet.
  digest.funcAmount = {.factor = 1, .x = V::SwallowedItemProperty};
  const Card maw =
      Weapon(1, 1).On(C::Refresh, A::Swallow, O::RowItem).On(digest).On(C::SwallowHappen, A::AddExp, O::None, 9);
  const Card witness =
      Weapon(3, 1).On(C::SwallowHappenAndEquip, A::AddExp, O::None, 3).On(C::SwallowHappen, A::AddExp, O::None, 2);
  Table table({.given = {kHero, maw, Helmet(2, 6).On(C::Swallowed, A::AddExp, O::None, 1), witness}});
  // The witness has to be worn, or SwallowHappenAndEquip would stay silent. That also takes it out
  // of the maw's row.
  table.Do(BagToFighter, 2, 0);
  // The order is the rule here: the victim answers first, then the swallower, then the witness.
  // The maw has a SwallowHappen act of its own worth 9, and its absence shows that a swallower is
  // not a witness of its own meal.
  EXPECT_THAT(Story(table.Refresh()), ElementsAre("bag1:Swallowed", "bag1:GainExp 1", "bag0:AddItemAttack 6",
                                                  "equip0:GainExp 2", "equip0:GainExp 3", "ManualRefreshMarket"));
  EXPECT_EQ(table.Bag(), Ids{1});
}

TEST(SlotActs, AFighterThatSwallowsAnswersItselfAndTheMealIsRemembered) {
  // A charm whose two displayed variables follow the given values, so the test can read the rules'
  // memory of a meal from the view.
  const auto gauge = [](int id, V first, V second) {
    return Charm(id).With(&Card::var1, first).With(&Card::var2, second);
  };
  Table table({.given = {kHero.On(C::Refresh, A::Swallow, O::FirstAnimal).On(C::Swallow, A::AddExp, O::None, 1),
                         gauge(1, V::SwallowedItemAttack, V::SwallowedItemLife),
                         gauge(2, V::SwallowedItemLevel, V::TotalSwallowNum), Animal(3, 4, 5).With(&Card::level, 3)}});
  const Records records = table.Refresh();
  // Here the swallower answers before its victim is shown as swallowed, the reverse of the order
  // when a card in the bag swallows.
  EXPECT_THAT(Story(records), ElementsAre("p0:GainExp 1", "bag2:Swallowed", "ManualRefreshMarket"));
  const std::vector<SlotAnimPiece>& bag = records.back().playerBagSlotsAnim;
  EXPECT_EQ(Ids({bag[0].var1[0], bag[0].var2[0], bag[1].var1[0], bag[1].var2[0]}), Ids({4, 5, 3, 1}));
}

// The hero summons the whale in each battle, and the whale then releases the animal that it
// swallowed on the refresh. It has two release acts, yet the team counts three, hero, whale and
// one animal, so the second act finds nothing left. The second battle gives the same result, so
// the memory outlasts a battle.
TEST(SlotActs, WhatAnAnimalSwallowsItReleasesOnceInEachBattle) {
  const Card whale = Animal(1, 1, 1)
                         .On(C::Refresh, A::SwallowAndRecord, O::RightItem)
                         .On(C::Prepare, A::SummonRecord, O::None)
                         .On(C::Prepare, A::SummonRecord, O::None);
  Table table({.given = {kHero.On(C::Prepare, A::Summon, O::FirstAnimal), whale, Animal(2, 1, 1)},
               .opponents = {Team({Hero(102, 0, 1)})}});
  table.Refresh();
  for (int battle = 0; battle < 2; ++battle) {
    const ViewData end = FirstOf(table.EndTurn(), Reply::BattleFinish);
    EXPECT_EQ(end.teammatesAnim.size(), 3u);
    EXPECT_EQ(end.teammatesAnim[0].fighterID, 2);
  }
}

TEST(SlotActs, AnAnimalEatsWhatIsSoldAndAFighterEatsAFruitForItsTree) {
  // The sold food is eaten in passing: 1/1 plus 2/3 makes 3/4.
  Table pen({.given = {Animal(1, 1, 1).On(C::SellItem, A::EatSellItem, O::SelfItem), Food(2, 2, 3)}});
  EXPECT_EQ(Values(pen.Do(BagSell, 1).back().playerBagSlotsAnim[0]), "3/4");

  Table orchard(
      {.cards = {Card(3, {T::Tree})},
       .given = {kHero.On(C::Refresh, A::EatAndGetTree, O::RandomEatFruit), Food(2, 2, 3).With(&Card::treeID, 3)}});
  // The fighter gains the food's 2/3 in the same way, and the food's treeID decides which card
  // takes its place in the bag.
  EXPECT_EQ(Values(orchard.Refresh().back().teammatesAnim[0]), "3/4");
  EXPECT_EQ(orchard.Bag(), Ids{3});
}

TEST(SlotActs, ProgramsAreSetOffOrBorrowed) {
  // The order of the acts matters: index 2, the act for Die, is what the heir is expected to
  // borrow at the end.
  const Card teacher = Charm(1)
                           .On(C::TurnStart, A::AddExp, O::None, 1)
                           .On(C::Buy, A::AddExp, O::None, 2)
                           .On(C::Die, A::AddExp, O::None, 3);
  // No turn starts and nothing is bought in these two lines; the wand sets off the teacher's act
  // itself, and the gain belongs to the teacher's slot.
  EXPECT_EQ(Story(Table({.given = {Wand(A::PlayTurnStartResult, O::RightItem), teacher}}).Refresh())[0],
            "bag1:GainExp 1");
  EXPECT_EQ(Story(Table({.given = {Wand(A::TriggerBuy, O::RightItem), teacher}}).Refresh())[0], "bag1:GainExp 2");

  Table pupil({.given = {Wand(A::CopyPlayResult, O::RightItem), teacher}});
  // A borrowed program is kept as the ID of the card it came from. The turn that follows EndTurn
  // then sets it off from the wand's own slot, 0.
  EXPECT_EQ(pupil.Refresh().back().playerBagSlotsAnim[0].overridePlayResultID, 1);
  EXPECT_THAT(Story(pupil.EndTurn()), Contains("bag0:GainExp 1"));

  Table heir(
      {.given = {Charm(kWand).On(C::Sell, A::AddKey, O::None).On(C::BuyItem, A::GetDieAct, O::RightItem), teacher}});
  // Slot 5 is free, and any purchase will do, because BuyItem answers to the buying and not to
  // what was bought.
  heir.Do(BuyToBag, 0, 5);
  EXPECT_THAT(InBag(heir, 0).tempPlayResult, ElementsAre(teacher.initialPlayResult[2]));
  heir.EndTurn();
  // The borrowed act lasts for the turn alone.
  EXPECT_THAT(InBag(heir, 0).tempPlayResult, IsEmpty());
}

TEST(Chance, ActsThatTossACoinGoBothWays) {
  const auto ofFighter = [](const ViewData& view) { return Values(view.teammatesAnim[0]); };
  // The ID is part of the outcome, because some of these acts bring a new card into slot 1 and
  // others change the one there.
  const auto second = [](const ViewData& view) {
    return std::to_string(view.playerBagSlotsAnim[1].itemID) + " " + Values(view.playerBagSlotsAnim[1]);
  };
  const Card hero = Hero(101, 3, 4);
  EXPECT_THAT(Outcomes({.given = {hero.On(C::Refresh, A::GetAttackOrLife, O::Self, 2)}}, ofFighter),
              ElementsAre("3/6", "5/4"));
  EXPECT_THAT(Outcomes({.given = {hero.On(C::Refresh, A::DoubleAttackOrLife, O::Self)}}, ofFighter),
              ElementsAre("3/8", "6/4"));
  EXPECT_THAT(Outcomes({.given = {Wand(A::GetAttackOrLife, O::RightItem, 2), Animal(1, 3, 4)}}, second),
              ElementsAre("1 3/6", "1 5/4"));
  EXPECT_THAT(Outcomes({.cards = {Charm(Settings::FlowerID), Charm(Settings::BadEggID)},
                        .given = {Wand(A::GetFlowerOrBadEgg, O::None)}},
                       second),
              ElementsAre("4019 0/0", "4021 0/0"));
  EXPECT_THAT(Outcomes({.given = {Wand(A::FreeRefresh50, O::None)}},
                       [](const ViewData& view) { return view.freeRefreshTimes; }),
              ElementsAre(0, 1));
  // The table starts with 20 coins and the refresh costs 1, so 19 is the side of the coin without
  // money and 21 the side with 2 more.
  EXPECT_THAT(Outcomes({.cards = {Card(1, {T::Fruit})}, .given = {Wand(A::AddMoneyOrFruit, O::None, 2)}},
                       [](const ViewData& view) {
                         return Ids{view.playerMoney, view.playerBagSlotsAnim[2].itemID};
                       }),
              ElementsAre(Ids{19, 1}, Ids{21, 0}));
}

TEST(FighterActs, ALastingGainIsScaledFlattensTheFormulaAndTellsTheEquipment) {
  // The gain of 4 is doubled to 8 and lands on the base of 10. The final 18 holds no share of the
  // turn number, which the formula had added until then.
  const Card prodigy =
      kHero.With(&Card::attack, {.baseAmount = 10, .factor = 1, .x = V::Turn}).With(&Card::getPropertyRatio, 2);
  Table table({.given = {prodigy.On(C::Refresh, A::GetAttack, O::Self, 4),
                         Helmet(1, 0).On(C::OwnerGetAttack, A::AddExp, O::None, 1)}});
  table.Do(BagToFighter, 0, 0);
  const Records records = table.Refresh();
  EXPECT_THAT(Story(records), ElementsAre("p0:AddFighterAttack 8", "equip0:GainExp 1", "ManualRefreshMarket"));
  EXPECT_EQ(records.back().teammatesAnim[0].attack, 18);
}

TEST(FighterActs, FixedGainsStopAtTheCapAndNobodyIsHurtOutsideABattle) {
  // With 980 attack there is room for 20 of the 50, and fixAttack keeps those 20, not what the
  // record shows. The attack on itself is recorded as dealt and suffered, but the life stays at 5.
  const Card titan =
      Hero(101, 980, 5).On(C::Refresh, A::AddFixAttack, O::Self, 50).On(C::Refresh, A::Attack, O::Self, 3);
  Table table({.given = {titan}});
  const Records records = table.Refresh();
  EXPECT_THAT(Story(records),
              ElementsAre("p0:AddFighterAttack 50", "p0:Attack 3", "p0:SufferAttack 3", "ManualRefreshMarket"));
  EXPECT_EQ(table.run().player.fighters[0]->fighterDetails->fixAttack, 20);
  EXPECT_EQ(Values(records.back().teammatesAnim[0]), "1000/5");
}

TEST(FighterActs, BuffsAddUpAndShowInRecordsMadeBeforeThem) {
  Table table({.given = {kHero.On(C::Refresh, A::AddLuck, O::Self, 2).On(C::Refresh, A::ShareMedicine, O::Self)}});
  // Taken before the first buff and yet expected to show them: the view points to the buff list
  // and does not copy it. Luck adds 2 on each refresh and reaches 4, while ShareMedicine stays at
  // 1.
  const ViewData before = table.View();
  table.Refresh();
  table.Refresh();
  EXPECT_THAT(*before.teammatesAnim[0].buffList,
              ElementsAre(Buff{BuffType::Luck, 4}, Buff{BuffType::ShareMedicine, 1}));
}

TEST(FighterActs, FeedingServesTeaAndOrdinaryFruit) {
  const auto fruit = [](int id, int attack) {
    return Food(id, attack, 0).With(&Card::itemTypeTags, {T::Fruit}).Shop();
  };
  const Card guest = kHero.On(C::Refresh, A::FeedRandomFruit, O::Self, 5).On(C::Refresh, A::FeedOrangeTea, O::Self, 2);
  // Five ordinary fruits give 5 attack and two teas give 20 life, so 1/1 becomes 6/21. The other
  // fruit is in the pool as well, and its 100 attack would betray a single serving of it.
  Table table(
      {.cards = {fruit(1, 1), fruit(Settings::YuanBaoID, 100), Food(Settings::OrangeTeaID, 0, 10)}, .given = {guest}});
  EXPECT_EQ(Values(table.Refresh().back().teammatesAnim[0]), "6/21");
}

TEST(FighterActs, ABoiledFighterComesBackOnOfferAsAZombie) {
  Table table({.cards = {Animal(Settings::ZombieID, 1, 1)},
               .given = {Hero(101, 3, 4).On(C::Refresh, A::Boil, O::Self), Weapon(1, 2)}});
  table.Do(BagToFighter, 0, 0);
  const ViewData view = table.Refresh().back();
  EXPECT_THAT(view.teammatesAnim, IsEmpty());
  // The zombie takes over the fighter's numbers with the weapon's share included, 3 + 2 = 5
  // attack, and the weapon itself goes back to the bag.
  EXPECT_EQ(Values(view.marketSlotsAnim.at(3)), "5/4");
  EXPECT_EQ(table.Bag(), Ids{1});
}

TEST(FighterActs, DressingChangesTheCardButKeepsTheNumbers) {
  // This adds one more change of dress before the first, which is why two waits, two answers from
  // the stage and a total of 2 are expected.
  const Card actor = Hero(101, 3, 4).On(C::BeforeDress, A::AddDressTimes, O::Self, 1);
  const auto role = [](int id) { return Hero(id, 9, 9).On(C::Dress, A::GetLife, O::Self, 1); };
  const Card stage = Wand(A::Dress, O::FrontTeammate).On(C::DressHappen, A::AddExp, O::None, 1);
  Table table({.cards = {role(102), role(103), role(104)}, .given = {actor, stage}});
  const Records records = table.Refresh();
  EXPECT_EQ(std::ranges::count(Story(records), "Wait"), 2);
  EXPECT_EQ(std::ranges::count(Story(records), "bag0:GainExp 1"), 2);
  EXPECT_NE(FirstOf(records, Reply::Wait).teammatesAnim[0].fighterID, 101);
  // The roles have 9 attack, so a 3 here proves that the actor's own number was kept. Life would
  // be a poor measure, as each role's Dress act raises it.
  EXPECT_EQ(FirstOf(records, Reply::Wait).teammatesAnim[0].attack, 3);
  EXPECT_EQ(table.run().player.totalDressNum, 2);

  EXPECT_THAT(Story(Table({.given = {actor, stage}}).Refresh()), ElementsAre("ManualRefreshMarket"))
      << "nothing to wear";
}

// Cards without Shop exist but are not in the pool, so an act can hand them out while their pool
// count stays 0. Type and level leave few cards that fit each act, which keeps the random gains
// below predictable.
const std::vector<Card> kWares{Weapon(1, 1).Shop(1),
                               Food(2, 1, 1).Shop(1),
                               Card(3, {T::Fruit}).Shop(1),
                               Helmet(4, 1).Shop(2),
                               Helmet(5, 1).Shop(5),
                               Card(6, {T::Fish}),
                               Charm(7),
                               Card(3013, {})};

TEST(PlayerActs, GainsComeFromThePoolOrFromTheTable) {
  const struct {
    A type;
    int amount;
    Ids bag;
    int leftInPool;
  } cases[] = {
      {A::GetItem, 1, {1}, 12},      {A::GetBetterItem, 1, {4}, 11},
      {A::GetBetterItem, 9, {5}, 6}, {A::GetRandomMedicine, 2, {2, 2}, 11},
      {A::GetFruit, 2, {3, 3}, 13},  {A::GetRandomLevelOneMedicine, 1, {2}, 12},
      {A::GetFish, 1, {6}, 0},       {A::GetMedicineStove, 0, {3013}, 0},
  };
  for (const auto& c : cases) {
    // The act comes from a dialog option instead of a card, so the bag holds nothing but the gain.
    Table table({.cards = kWares, .dialogActs = {MakeAct(C::None, c.type, O::None, c.amount)}});
    table.Do(ClickDialogOption, kDialog);
    EXPECT_EQ(table.Bag(), c.bag) << MemberName(c.type);
    // Two medicines leave 11 and one leaves 12, so each gain is taken from a stock of 13. Two
    // fruits still leave 13: they are made anew and cost the pool nothing.
    EXPECT_EQ(table.Pool(c.bag[0]), c.leftInPool) << MemberName(c.type);
  }
  Table table(
      {.cards = {Food(2, 1, 1).Shop()},
       .given = {kHero.On(C::EatFood, A::DuplicateFood, O::None).On(C::Refresh, A::GetRandomItem, O::None, 2)}});
  // Eating the food gives one copy back, and the refresh adds two random items. Food 2 is the one
  // card in the shop, which makes three of it.
  table.Do(BuyToFighter, 0, 0);
  table.Refresh();
  EXPECT_EQ(table.Bag(), Ids({2, 2, 2}));
}

TEST(PlayerActs, TheMarketIsStockedWithLockedOffersAsFarAsTheyFit) {
  const std::pair<A, int> cases[] = {
      {A::AddToolInMarket, 7}, {A::AddFruitInMarket, 3}, {A::AddAdvancedItemInMarket, 4}};
  for (const auto& [type, itemID] : cases) {
    // The act asks for nine offers and the market has five slots. All five still show the card
    // after the refresh, which keeps locked offers.
    Table table({.cards = kWares, .dialogActs = {MakeAct(C::None, type, O::None, 9)}});
    table.Do(ClickDialogOption, kDialog);
    EXPECT_EQ(IdsOf(table.Refresh().back().marketSlotsAnim), Ids(5, itemID)) << MemberName(type);
  }
  const Card coupon = Charm(8)
                          .With(&Card::appointedValues, {2})
                          .On(C::Sell, A::AddFreeItemOfSellItemAppointedLevelInMarket, O::None, 1);
  const SlotAnimPiece gift = Table({.cards = kWares, .given = {coupon}}).Do(BagSell, 0).back().marketSlotsAnim.at(3);
  // The coupon's appointed value picks the level, 2, and card 4 is the one ware of that level. The
  // offer is free and locked, so a refresh will not sweep it away.
  EXPECT_EQ(Ids({gift.itemID, gift.buyPrice, gift.locked}), Ids({4, 0, true}));
}

TEST(PlayerActs, APromisePutsOneOfferOfItsTypeInTheMarket) {
  for (const auto& [type, id] : {std::pair{A::PromiseFruit, 3}, std::pair{A::PromiseMedicine, 2}}) {
    // A plain copy for the lambda to capture, since not every compiler accepts a structured
    // binding there.
    const int itemID = id;
    const auto offered = [&](const ViewData& view) {
      return std::ranges::count(IdsOf(view.marketSlotsAnim), itemID) > 0;
    };
    // The set must hold true and nothing else: one seed among the 24 without the promised offer
    // would add false and fail the test.
    EXPECT_THAT(Outcomes({.cards = kWares, .given = {Wand(type, O::None)}}, offered), ElementsAre(true));
  }
}

TEST(PlayerActs, PickOneOffersFollowTheirFilters) {
  const auto choices = [](A type, int amount) {
    Table table({.cards = kWares, .given = {Wand(type, O::None, amount)}});
    // The helmets in the wares are of higher levels, so the weapon is the one equipment that fits,
    // and choices may repeat. For SelectItemOfType the amount is not a quantity but the number of
    // the type.
    return FirstOf(table.Refresh(), Reply::SelectItem).choices;
  };
  EXPECT_EQ(choices(A::SelectEquip, 0), Ids({1, 1, 1}));
  EXPECT_EQ(choices(A::SelectItemOfType, static_cast<int>(T::Fruit)), Ids({3, 3, 3}));
  EXPECT_EQ(choices(A::SelectItem, 0).size(), 3u);
}

TEST(PlayerActs, AHouseOpensOnTheDialogThatTheAmountNames) {
  EXPECT_EQ(Story(Table({.given = {Wand(A::EnterMoneyHouse, O::None, 12)}}).Refresh())[0], "EnterMoneyHouse 12");
}

TEST(PlayerActs, ACardThatOverflowsIsSoldOnceHoweverManyWouldSellIt) {
  const Card broker = Weapon(1, 0).On(C::ItemOverFlowAndEquip, A::SellOverflowItem, O::None);
  const Card echo = Charm(2).On(C::SellItem, A::SellOverflowItem, O::None);
  // The broker and five echoes fill the six bag slots, so the next card given has nowhere to go.
  Table table({.cards = {Charm(3).With(&Card::sellPrice, 7)}, .given = {kHero, broker, echo, echo, echo, echo, echo}});
  table.Give(3);
  EXPECT_EQ(table.money(), 20) << "the broker is still in the bag";
  table.Do(BagToFighter, 0, 0);
  // This fills the slot that the broker left when it was equipped; without it the next card would
  // fit and nothing would overflow.
  table.Give(2);
  table.Give(3);
  // The broker sells the card for 7, and each echo answers that sale by trying to sell it again.
  // 27 means one sale, where a second would have made 34.
  EXPECT_EQ(table.money(), 27);
}

TEST(PlayerActs, AnOpponentEarnsNothingButItsHeartsAndRefreshesReachThePlayer) {
  // With no attack the rival cannot hurt the player's hero, so the battle costs no heart and
  // heartNum shows the effect of the rival's AddKey.
  Card rival = Hero(102, 0, 1);
  for (const A type : {A::AddMoney, A::AddMoneyNextTurn, A::AddKey, A::FreeRefresh})
    rival = rival.On(C::Prepare, type, O::None, 2);
  const ViewData after = Table({.given = {kHero}, .opponents = {Team({rival})}}).EndTurn().back();
  EXPECT_EQ(Ids({after.playerMoney, after.heartNum, after.freeRefreshTimes}), Ids({4, 7, 1}));
}

TEST(Vocabulary, TheMembersWithAnEffectAreCounted) {
  const auto working = []<typename E>(E) {
    int count = 0;
    // The loop begins one below the first member and ends one past the last, so values outside the
    // enumeration are tried too and must have no effect.
    for (int i = -1; i <= kMemberCount<E>; ++i) count += HasEffect(E{i});
    return count;
  };
  // The members in total, less those without an effect. Giving an effect to another member changes
  // the count, and the second number has to follow.
  EXPECT_EQ(working(A{}), 180 - 50);
  EXPECT_EQ(working(O{}), 105 - 11);
  EXPECT_EQ(working(C{}), 89 - 27);
  EXPECT_EQ(working(V{}), 83 - 16);
  // An act and its object are also judged as a pair: a fighter's property suits a teammate but not
  // animals in slots, and money takes no object at all.
  EXPECT_TRUE(HasEffect(A::AddFighterProperty, O::DangerTeammate));
  EXPECT_FALSE(HasEffect(A::AddFighterProperty, O::AllAnimals));
  EXPECT_FALSE(HasEffect(A::AddMoney, O::Self));
}

}  // namespace
}  // namespace lantern::test
