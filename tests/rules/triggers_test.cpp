// Which acts answer a condition, how often, and what holding a card gives its side.

#include "rules/triggers.h"

#include "model/settings.h"
#include "rules/team_records.h"
#include "table.h"

namespace lantern::test {
namespace {

using enum Command;

const Card kHero = Hero(101, 1, 1);

// Hearts count the firings: nothing else moves them, since every battle here is a draw.
Card Counting(const Card& card, C condition, int conditionPara = 0) {
  // On returns a changed copy, so calls can be nested to put several counting acts on one card.
  // AddKey with 1 adds one heart, which makes a difference in heartNum a number of firings.
  return card.On(condition, A::AddKey, O::None, 1, conditionPara);
}

// How often the cards fire in each of `rounds` rounds.
template <typename Round>
Ids Firings(std::vector<Card> given, int rounds, Round round, bool equip = false) {
  // Fruit 7 is in the shop and food 8 can be eaten without changing any stats. The opponent lets a
  // round end the turn, and the 100 coins keep four rounds of buying from running short.
  Table table({.cards = {Card(7, {T::Fruit}).Shop(), Food(8, 0, 0)},
               .given = std::move(given),
               .opponents = {Team({Hero(102, 0, 1)})},
               .money = 100});
  // Moves bag slot 0 onto the first teammate, so the card to be worn must be the first one given
  // that goes to the bag.
  if (equip) table.Do(BagToFighter, 0, 0);
  Ids firings;
  for (int i = 0; i < rounds; ++i) {
    // Counted from here, so a heart gained while equipping or in an earlier round is not charged
    // to this one.
    const int before = table.run().counters.heartNum;
    round(table);
    firings.push_back(table.run().counters.heartNum - before);
  }
  return firings;
}

// These rounds share one signature so that the table of cases can hold them as function pointers.
void PassTurn(Table& table) { table.EndTurn(); }
void Refresh(Table& table) { table.Refresh(); }
void BuyFruit(Table& table) { table.Buy(7, BuyToBag, 5); }
void Dine(Table& table) { table.Buy(8, BuyToFighter, 0); }
void SellFruit(Table& table) {
  // The fruit lands in slot 0 when the weapon is worn and in slot 1 when the weapon still fills
  // slot 0.
  table.Do(BagSell, table.Do(TestAddBagItem, 7).back().playerBagSlotsAnim[0].itemID == 7 ? 0 : 1);
}

TEST(Gates, ItemsCountTestAndWaitAsTheirConditionSays) {
  // Each row gives the firings of four rounds, for the card in the bag and then worn.
  // SpendMoneyMultiple carries remainders over: at a price of 3 and a step of 2 the total spent is
  // 3, 6, 9, 12, which passes 1, 3, 4 and 6 steps, hence {1, 2, 1, 2}. A step of 0 must give no
  // firing. TurnEndMoneyOver counts the limit itself, since 6 coins satisfy a limit of 6.
  const struct {
    C condition;
    int para;
    void (*round)(Table&);
    Ids inBag, worn;
  } cases[] = {
      {C::TurnEndMultiple, 3, PassTurn, {0, 0, 1, 0}, {0, 0, 1, 0}},
      {C::TurnEndCount, 2, PassTurn, {0, 1, 0, 1}, {0, 1, 0, 1}},
      {C::TurnStartCount, 2, PassTurn, {0, 1, 0, 1}, {0, 1, 0, 1}},
      {C::TurnStartMultiple, 4, PassTurn, {0, 0, 0, 1}, {0, 0, 0, 1}},
      {C::TurnStartOnce, 0, PassTurn, {1, 1, 1, 1}, {1, 1, 1, 1}},
      {C::TurnStartAndEquip, 0, PassTurn, {0, 0, 0, 0}, {1, 1, 1, 1}},
      {C::TurnEndAndEquip, 0, PassTurn, {0, 0, 0, 0}, {1, 1, 1, 1}},
      {C::TurnEndMoneyOver, 6, PassTurn, {1, 0, 0, 1}, {1, 0, 0, 1}},  // with 100, 4, 5 and 6 in hand
      {C::TurnEndMoneyOverAndEquip, 6, PassTurn, {0, 0, 0, 0}, {1, 0, 0, 1}},
      {C::Prepare, 0, PassTurn, {0, 0, 0, 0}, {1, 1, 1, 1}},
      {C::RefreshCount, 2, Refresh, {0, 1, 0, 1}, {0, 1, 0, 1}},
      {C::RefreshFruit, 0, Refresh, {1, 1, 1, 1}, {1, 1, 1, 1}},
      {C::BuyMultiple, 3, BuyFruit, {0, 0, 1, 0}, {0, 0, 1, 0}},
      {C::SpendMoneyMultiple, 2, BuyFruit, {1, 2, 1, 2}, {1, 2, 1, 2}},
      {C::SpendMoneyMultiple, 0, BuyFruit, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {C::BuyItemOfAppointedType, 0, BuyFruit, {1, 1, 1, 1}, {1, 1, 1, 1}},
      {C::BuyItemOfAppointedType, 0, Dine, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {C::SellItemOfAppointedType, 0, SellFruit, {1, 1, 1, 1}, {1, 1, 1, 1}},
      {C::SellFruitMultiple, 2, SellFruit, {0, 1, 0, 1}, {0, 1, 0, 1}},
      {C::TurnEatTimesLessThan, 2, Dine, {0, 0, 0, 0}, {1, 1, 0, 0}},
      {C::GetMedicine, 0, Dine, {1, 1, 1, 1}, {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    // Index 1 of the appointed values selects Fruit, so buying or selling fruit matches. Food is
    // in the list but not selected, and the Dine row must therefore stay at zero.
    const Card card = Counting(Weapon(1, 0), c.condition, c.para)
                          .With(&Card::appointedValues, {static_cast<int>(T::Food), static_cast<int>(T::Fruit)})
                          .With(&Card::appointedIndex, 1);
    EXPECT_EQ(Firings({kHero, card}, 4, c.round), c.inBag) << MemberName(c.condition);
    // Firings builds a new table on each call, so no counter from the bag run reaches the worn
    // run.
    EXPECT_EQ(Firings({kHero, card}, 4, c.round, true), c.worn) << MemberName(c.condition);
  }
}

TEST(Gates, ARefreshFiresForFruitOnlyWhenItLeavesFruitOnAnOpenOffer) {
  // No fruit comes from the pool here: the one fruit is put on offer by hand, and then kept under lock.
  Table table({.cards = {Card(7, {T::Fruit})}, .given = {Counting(Charm(1), C::RefreshFruit)}});
  const auto firings = [&] {
    const int before = table.run().counters.heartNum;
    table.Refresh();
    return table.run().counters.heartNum - before;
  };
  EXPECT_EQ(firings(), 0) << "no fruit on offer";
  table.Do(TestAddMarketItem, 7);
  table.Do(Lock, 0, static_cast<int>(SlotType::Market));
  EXPECT_EQ(firings(), 0) << "a locked fruit was not brought by the refresh";
  // The zero above would prove nothing had the fruit been swept away; it is still there, so the
  // lock is what kept the act quiet.
  EXPECT_EQ(table.View().marketSlotsAnim[0].itemID, 7);
}

TEST(Gates, AnItemsGateIsPassedOnceForAllItsActsButAFightersOncePerAct) {
  const auto twice = [](const Card& card, C condition, int para) {
    return Counting(Counting(card, condition, para), condition, para);
  };
  // Both acts fire in every second round, so they share one step of the counter. A step for each
  // act would bring the count to 2 within the first round.
  EXPECT_EQ(Firings({kHero, twice(Charm(1), C::TurnEndMultiple, 2)}, 4, PassTurn), Ids({0, 2, 0, 2}));
  // Three coins pass a step of 1 three times. One act is repeated for all three and the other
  // fires once, hence 3 + 1 and not 3 + 3.
  EXPECT_EQ(Firings({kHero, twice(Charm(1), C::SpendMoneyMultiple, 1)}, 1, BuyFruit), Ids{3 + 1});
  // On a fighter the counter moves on for each act: two acts take it to 2, 4 and 6 over three
  // meals. It meets a multiple of 3 once in the second round and once in the third.
  EXPECT_EQ(Firings({twice(kHero, C::EatMedicineMultiple, 3)}, 3, Dine), Ids({0, 1, 1}));
  EXPECT_EQ(Firings({Counting(kHero, C::RefreshCount, 3)}, 2, Refresh), Ids({1, 1})) << "no such gate on a fighter";
  // The money limit does apply to a fighter: 100 coins pass it in the first round, 4 fail it in
  // the second.
  EXPECT_EQ(Firings({Counting(kHero, C::TurnEndMoneyOver, 6)}, 2, PassTurn), Ids({1, 0}));
  EXPECT_EQ(Firings({Counting(kHero, C::TurnStartAndLiveLastBattle)}, 1, PassTurn), Ids{1});
}

TEST(Gates, ACardCanFireOnceEveryNthTimeOrALimitedNumberOfTimesBetweenBattles) {
  const Card bell = Counting(Charm(1), C::Refresh);
  Card once = bell;
  // Set on the act and not on the card, so the same act can be handed to a fighter below and has
  // to stop there as well.
  once.initialPlayResult[0].actOnce = true;
  EXPECT_EQ(Firings({once}, 3, Refresh), Ids({1, 0, 0}));
  EXPECT_EQ(Firings({kHero.On(once.initialPlayResult[0])}, 3, Refresh), Ids({1, 0, 0}));
  // conditionActivateTimes lets every second occasion through, while resultTimesMax lets the first
  // ones through and then shuts.
  EXPECT_EQ(Firings({bell.With(&Card::conditionActivateTimes, 2)}, 4, Refresh), Ids({0, 1, 0, 1}));
  EXPECT_EQ(Firings({bell.With(&Card::resultTimesMax, 2)}, 3, Refresh), Ids({1, 1, 0}));
  // Passing a turn sets off Refresh too. With a limit of 1, the firing in the second round shows
  // that the battle between them cleared the count.
  EXPECT_EQ(Firings({kHero, bell.With(&Card::resultTimesMax, 1)}, 2, PassTurn), Ids({1, 1}));
}

// The tea fed by the act is food itself and raises EatFood again. The act therefore has to count
// as used before it runs, or it would keep feeding. Life 1 + 10 = 11 is exactly one tea; a second
// would make 21.
TEST(Gates, AnActThatFiresOnceCannotSetItselfOffAgain) {
  ActionUnit secondHelping = MakeAct(C::EatFood, A::FeedOrangeTea, O::Self, 1);
  secondHelping.actOnce = true;
  Table table({.cards = {Food(8, 0, 0), Food(Settings::OrangeTeaID, 0, 10)}, .given = {kHero.On(secondHelping)}});
  Dine(table);
  EXPECT_EQ(table.View().teammatesAnim[0].life, 11);
}

TEST(Gates, AFightActRousesTheOtherTeammates) {
  Table table({});
  CloudHandler run(table.content, table.host, table.random);
  const Card listener = Counting(kHero, C::TeammateFight);
  // All three carry the TeammateFight act, the one that fights included. It must not hear itself:
  // 1 from its own Fight act and 2 from the others, not 1 + 3.
  GenerateFightersByTeamData(run, Team({Counting(listener, C::Fight), listener, listener}), kPlayer);
  ReleaseSkill(run, *run.player.fighters[0], C::Fight);
  EXPECT_EQ(run.counters.heartNum, 1 + 2);
}

TEST(Repetitions, BuffsRepeatTurnActsForTheSideOrForNeighbours) {
  const Card dawn = Counting(Charm(1), C::TurnStart);
  const Card dusk = Counting(Charm(1), C::TurnEnd);
  const Card rooster = Charm(2).With(&Card::extraTurnStartBuff, 1).Stackable();
  const Card lamp = Charm(2).With(&Card::closeItemTurnEndBuff, 2);
  // Each copy in a stack counts, so two roosters add two repeats to the normal firing.
  EXPECT_EQ(Firings({kHero, dawn, rooster, rooster}, 1, PassTurn), Ids{3});
  EXPECT_EQ(Firings({Counting(kHero, C::TurnStart), rooster}, 1, PassTurn), Ids{2});
  // The extra turn end covers fighters as well as items: 2 from the hero and 2 from the charm.
  EXPECT_EQ(Firings({Counting(kHero, C::TurnEnd), Charm(2).With(&Card::extraTurnEndBuff, 1), dusk}, 1, PassTurn),
            Ids{4});
  // The lamp adds 2 to the cards directly beside it, so they fire three times each, and the charm
  // two slots away fires once.
  EXPECT_EQ(Firings({kHero, dusk, lamp, dusk, dusk}, 1, PassTurn), Ids{3 + 3 + 1});
  EXPECT_EQ(Firings({kHero, Counting(Charm(1), C::TurnStartOnce), rooster}, 1, PassTurn), Ids{1});
  // Carrying an act that destroys its own card is enough to rule out the repeat, even though this
  // one answers Sell and not the turn start.
  EXPECT_EQ(
      Firings({kHero, Counting(Charm(1).On(C::Sell, A::Destroy, O::SelfItem), C::TurnStart), rooster}, 1, PassTurn),
      Ids{1});

  const auto underDawn = [](Table& table) {
    // Wearing the weapon emptied slot 0. Dawn has to move there to be in the place that the
    // weapon's buff covers for the first stand.
    table.Do(BagToBag, 1, 0);
    table.EndTurn();
  };
  EXPECT_EQ(Firings({kHero, Weapon(2, 0).With(&Card::upItemTurnStartBuff, 1), dawn}, 1, underDawn, true), Ids{2});
  // Two added preparations make three in all. The second round gives 3 again, so the addition does
  // not build up from turn to turn.
  EXPECT_EQ(Firings({kHero.On(C::Prepare, A::AddPrepareTimes, O::None, 2), Counting(Hero(103, 1, 1), C::Prepare)}, 2,
                    PassTurn),
            Ids({3, 3}));
}

TEST(Order, TheBagAnswersBeforeTheFightersAndACardThatLeftIsSkipped) {
  const auto says = [](const Card& card, int number) { return card.On(C::Refresh, A::AddExp, O::None, number); };
  // The spoiler destroys its right neighbour in the middle of the walk. The number 2 is missing
  // from the story because a card is checked again when its turn comes, not just when the walk
  // begins.
  const Card spoiler = says(Charm(2), 1).On(C::Refresh, A::Destroy, O::RightItem);
  Table table({.given = {says(kHero, 5), says(Weapon(1, 0), 4), spoiler, says(Charm(3), 2), says(Charm(4), 3)}});
  table.Do(BagToFighter, 0, 0);
  // Bag slots come first in their order, then the worn weapon, then its wearer, and the refresh's
  // own record closes the batch.
  EXPECT_THAT(Story(table.Refresh()), ElementsAre("bag1:GainExp 1", "bag3:GainExp 3", "equip0:GainExp 4",
                                                  "p0:GainExp 5", "ManualRefreshMarket"));
}

TEST(Order, AFighterTakenOffItsSideDuringAWalkFiresNoMore) {
  // The summoned animal raises Summon while the refresh is still being handled. The cook stands
  // first, so it boils its neighbour before that fighter and its weapon have had their turn to
  // answer.
  const Card cook = kHero.On(C::Refresh, A::SummonAnimal, O::None, 1).On(C::Summon, A::Boil, O::NextTeammate);
  Table table({.cards = {Animal(1, 1, 1), Animal(Settings::ZombieID, 1, 1)},
               .given = {cook, Counting(Hero(103, 1, 1), C::Summon), Counting(Weapon(2, 0), C::Summon)}});
  table.Do(BagToFighter, 0, 1);
  // Read after equipping, so that the refresh alone is measured.
  const int hearts = table.run().counters.heartNum;
  table.Refresh();
  EXPECT_EQ(table.Teammates(), Ids({101, 1}));
  EXPECT_EQ(table.run().counters.heartNum, hearts) << "neither the boiled fighter nor its weapon answers";
}

TEST(Order, AFighterShowsOneActivationAndEquipmentChangesFireEquip) {
  Table table({.given = {Counting(Counting(kHero, C::Prepare), C::Equip), Counting(Weapon(1, 0), C::Prepare)},
               .opponents = {Team({Hero(102, 0, 1)})}});
  // A run starts with 5 hearts, so 6 means that putting on the weapon fired Equip once.
  EXPECT_EQ(table.Do(BagToFighter, 0, 0).back().heartNum, 6);
  // The hero and its weapon both have a Prepare act, yet p0 shows a single activation for the two.
  EXPECT_THAT(Story(table.EndTurn()),
              ElementsAre("BattleStart", "p0:PrepareActivate", "BattleFinish", "NewRound 0 1", "StartPlayerTurn"));
}

TEST(GlobalBuffs, EachKindGetsItsBonusExceptInTheMarket) {
  const Card banner = Charm(1)
                          .With(&Card::animalPropertyBuff, {1, 2})
                          .With(&Card::equipPropertyBuff, {10})
                          .With(&Card::CharacterPropertyBuff, {100, 200});
  // The animal adds up both buffs: 1 + 1 + 0 attack and 1 + 2 + 3 life. The weapon's ratio doubles
  // the bonus but not its own attack, 1 + 2 * 10 = 21. The animal put into the market keeps its
  // plain 1/1.
  Table table({.given = {kHero, banner, Charm(2).With(&Card::animalPropertyBuff, {0, 3}), Animal(3, 1, 1),
                         Weapon(4, 1).With(&Card::getPropertyRatio, 2)}});
  const ViewData view = table.Do(TestAddMarketItem, 3).at(0);
  EXPECT_EQ(Values(view.playerBagSlotsAnim[2]), "2/6");
  EXPECT_EQ(Values(view.playerBagSlotsAnim[3]), "21/0");
  EXPECT_EQ(Values(view.teammatesAnim[0]), "101/201");
  EXPECT_EQ(Values(view.marketSlotsAnim[0]), "1/1");
}

TEST(GlobalBuffs, ThoseOfThePreparationHoldThroughABattle) {
  const Card banner = Charm(1).With(&Card::CharacterPropertyBuff, {5, 5}).With(&Card::copyGetItemInBattle, 1);
  // The hero first destroys the banner above it and then gains item 2, all during the preparation.
  // Both of the banner's effects must outlast it until the battle is over.
  const Card vandal = kHero.On(C::Prepare, A::Destroy, O::LeftUpSlot).On(C::Prepare, A::GetItem, O::None, 2);
  Table table({.cards = {Charm(2)}, .given = {vandal, banner}, .opponents = {Team({Hero(102, 0, 1)})}});
  const Records records = table.EndTurn();
  // The hero still has 1 + 5 at the end of the battle and is back to 1/1 when the next turn
  // starts.
  EXPECT_EQ(Values(FirstOf(records, Reply::BattleFinish).teammatesAnim[0]), "6/6");
  EXPECT_EQ(Values(records.back().teammatesAnim[0]), "1/1");
  // One charm was gained and one is the copy granted by the banner, which was already gone by
  // then.
  EXPECT_EQ(table.Bag(), Ids({2, 2}));
}

}  // namespace
}  // namespace lantern::test
