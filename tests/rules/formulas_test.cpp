// Formulas and the variables they read.

#include "rules/formulas.h"

#include <set>

#include "model/settings.h"
#include "rules/team_records.h"
#include "rules/variables.h"
#include "table.h"

namespace lantern::test {
namespace {

using enum Command;

constexpr int kMax = std::numeric_limits<int>::max();

FuncNumber Follows(V variable, float factor = 1, int base = 0) { return {base, 0, factor, variable}; }

TEST(Formulas, AnActsAmountIsDrawnBetweenItsBoundsRoundedUp) {
  Table table({.money = 3});
  const Card bow = Weapon(1, 0).With(&Card::multipleAttack, 3);
  const auto amounts = [&](FuncNumber formula, A type = A::Harm) {
    // A set drops repeats and sorts, so it lists the possible amounts. With even odds, 60 draws
    // miss one of six values about once in 10,000 runs.
    std::set<int> seen;
    for (int i = 0; i < 60; ++i)
      seen.insert(DecodeAct(table.run(), {type, O::None, formula}, nullptr, &bow, kPlayer).amount);
    return seen;
  };
  EXPECT_THAT(amounts({2, 5}), ElementsAre(2, 3, 4, 5));
  EXPECT_THAT(amounts({2, 0}), ElementsAre(2));
  // An attack is multiplied by the weapon's 3, which gives 12, while the harm above is not.
  EXPECT_THAT(amounts({4}, A::Attack), ElementsAre(12));
  EXPECT_THAT(amounts(Follows(V::PlayerMoney, 1.5f, 1)), ElementsAre(6));
  EXPECT_THAT(amounts(Follows(V::RandomNumberUnder6)), ElementsAre(1, 2, 3, 4, 5, 6));
  // Three times the largest int, and the 3e30 of the next case, do not fit an int. The amount has
  // to stop at the largest one.
  EXPECT_THAT(amounts({kMax, kMax}, A::Attack), ElementsAre(kMax));
  EXPECT_THAT(amounts(Follows(V::PlayerMoney, 1e30f)), ElementsAre(kMax));
  // This decoder drops the fraction towards zero instead of rounding up: 5.5 gives 5 and -4.5
  // gives -4.
  EXPECT_EQ(DecodeSimpleFuncNum(table.run(), Follows(V::PlayerMoney, 1.5f, 1), kPlayer), 5);
  EXPECT_EQ(DecodeSimpleFuncNum(table.run(), Follows(V::PlayerMoney, -1.5f), kPlayer), -4);
}

TEST(Formulas, ASlotAddsWhatItsCardDrawsFromAroundIt) {
  const Card mirror = Helmet(1, 1).With(&Card::getUpEquipProperty, true);
  const Card scales = Weapon(2, 1).With(&Card::getItemsSellPriceProperty, true).With(&Card::extraProperty, {10});
  const Card darts = Weapon(3, 4).Stackable().With(&Card::tradeFee, 1);
  Table table({.given = {Hero(101, 1, 1), mirror, scales, darts, darts}});
  table.Do(BagToEquip, 0, 1);
  const ViewData view = table.Do(TestAddMarketItem, 2).at(0);
  // Four cards count: the worn mirror, the scales and two darts. Each is worth its sell price of 1
  // plus a fee of 1 from each dart, so the scales show 1 + 10 + 12 = 23. The mirror, worn below
  // them, adds that 23 to its own life. On the market the scales keep the extra 10 but count no
  // sell prices.
  EXPECT_EQ(view.playerBagSlotsAnim[1].attack, 1 + 10 + 4 * (1 + 2));
  EXPECT_EQ(view.playerEquipSlotsAnim[1].life, 1 + 23);
  EXPECT_EQ(view.marketSlotsAnim[0].attack, 1 + 10);
  EXPECT_EQ(view.playerBagSlotsAnim[2].attack, 0) << "a stack";
}

TEST(Formulas, TheCapComesBeforeTheAttackPercentage) {
  const auto attack = [](int base, int change) {
    Table table({.given = {Hero(101, base, 1).On(C::Refresh, A::AddAttackRatio, O::Self, change)}});
    return table.Refresh().back().teammatesAnim[0].attack;
  };
  // 7 halved is 3.5 and rounds up to 4, and a negative attack shows as 0. 1500 is capped at 1000
  // and then doubled, so a percentage can lift an attack above the cap. The last case leaves the
  // int range and stops at its largest value.
  EXPECT_EQ(Ids({attack(7, -50), attack(50, -40), attack(-3, 0), attack(1500, 100), attack(kMax, kMax)}),
            Ids({4, 30, 0, 2000, kMax}));
}

TEST(Formulas, OneThatReadsItselfReadsZeroThere) {
  const auto hero = [](int id, V variable, int base) {
    return Hero(id, 0, 1).With(&Card::attack, Follows(variable, 1, base));
  };
  const auto firstAttack = [](std::vector<Card> team) {
    return Table({.given = std::move(team)}).View().teammatesAnim[0].attack;
  };
  // The attack is 5 plus itself. The inner read gives 0, which ends the recursion.
  EXPECT_EQ(firstAttack({hero(101, V::Attack, 5)}), 5);
  // The first hero reads the second, which reads the unfinished first as 0 and comes to 3; the
  // first is then 2 + 3 = 5.
  EXPECT_EQ(firstAttack({hero(101, V::BestTeammateAttack, 2), hero(102, V::BestTeammateAttack, 3)}), 5);
  // Here the extra property reads itself. The inner read still sees the plain attack of 4, so the
  // sum is 4 + 4 = 8.
  EXPECT_EQ(firstAttack({Hero(101, 4, 1).With(&Card::extraProperty, Follows(V::TeammateHighestAttack))}), 8);

  Card food = Food(1, 0, 0).With(&Card::var1, V::GetAttack);
  food.initialPlayResult[0].funcAmount = Follows(V::GetAttack, 1, 3);
  EXPECT_EQ(Ids(Table({.given = {food}}).View().playerBagSlotsAnim[0].var1), Ids{3});
}

TEST(Variables, ReadTheCardItsSlotTheFighterAndTheRun) {
  Card card = Weapon(1, 7)
                  .On(C::TurnEndCount, A::GetAttack, O::Self, 8, 5)
                  .On(C::RefreshCount, A::GetLife, O::Self, 9, 9)
                  .On(C::BuyMultiple, A::Copy, O::None, 0, 6)
                  .On(C::TurnEatTimesLessThan, A::Copy, O::None, 0, 2);
  card.breakAttack = 11, card.breakLife = 12, card.babyAmount = 13, card.saveMoney = 14, card.slideDistance = 15;
  card.spendMoneyCount = 16, card.turnEatCount = 3, card.appointedValues = {17, 18}, card.appointedIndex = 1;
  card.hasSellEffect = true;
  const Card hero = Hero(101, 2, 20)
                        .On(C::Refresh, A::AddLuck, O::Self, 4)
                        .On(C::Refresh, A::AddPeachBuff, O::None, 1)
                        .On(C::Refresh, A::AddPeachBuffLife, O::None, 1)
                        .On(C::Refresh, A::FeedOrangeTea, O::Self, 1);
  Table table({.cards = {Helmet(4, 6), Weapon(5, 30), Food(Settings::OrangeTeaID, 0, 0)},
               .given = {hero, Hero(102, 40, 3), card, Animal(2, 1, 1).With(&Card::level, 3)}});
  // These steps make the run's numbers. Two purchases leave 6 - 2 = 4 on the card's buy countdown,
  // and the helmet is bought last, so the bought item shows life 6. Money goes 20 - 3 - 3 + 1 - 1
  // = 14, with 7 spent. The second weapon is sold from slot 2, while the first stays worn under
  // slot 0.
  table.Buy(5, BuyToEquip, 0);
  table.Buy(4, BuyToEquip, 1);
  table.Give(5);
  table.Do(BagSell, 2);
  table.Refresh();

  const CloudHandler& run = table.run();
  const Reading reading{run.player.fighters[0].get(), &run.player.bagSlots[0]->front(), kPlayer, 21};
  // The best teammate is chosen by attack: hero 102 with 40 beats 2 + 30. Its life of 3 is read,
  // although the highest life is 26.
  const struct {
    V variable;
    int value;
    // True where the value hangs on the fighter, the card or the damage in `reading`, so that an
    // empty reading gives 0. Rows that leave it out are false.
    bool needsActor;
  } cases[] = {
      {V::BreakAttack, 11, true},
      {V::BreakLife, 12, true},
      {V::BabyAmount, 13, true},
      {V::SaveMoney, 14, true},
      {V::SlideDistance, 15, true},
      {V::SpendMoneyCount, 16, true},
      {V::AppointedValue, 17, true},
      {V::AppointedValueOfType, 18, true},
      {V::UnAppointedValueOfType, 17, true},
      {V::LeftTurn, 4, true},
      {V::LeftRefresh, 8, true},
      {V::LeftBuy, 4, true},
      {V::LeftEatTimes, 0, true},
      {V::GetAttack, 8, true},
      {V::GetLife, 9, true},
      {V::SelfItemAttack, 7, true},
      {V::ItemProperty, 7, true},
      {V::ItemLife, 0, true},
      {V::DownItemAttack, 30, true},
      {V::RightSlotsNum, 5, true},
      {V::Attack, 2, true},
      {V::Life, 20, true},
      {V::LifeMax, 26, true},
      {V::Luck, 4, true},
      {V::Hurt, 21, true},
      {V::FighterEatNum, 1, true},
      {V::RandomOtherTeammateAttack, 40, true},
      {V::BestTeammateAttack, 40},
      {V::BestTeammateLife, 3},
      {V::TeammateHighestAttack, 40},
      {V::TeammateHighestLife, 26},
      {V::BestArmorLife, 6},
      {V::EmptyBagSlotNum, 4},
      {V::EmptyEquipSlotNum, 2},
      {V::AnimalLevelSum, 3},
      {V::SellEffectNum, 1},
      {V::PeachBuffAttack, 2},
      {V::PeachBuffLife, 3},
      {V::BuyItemAttack, 0},
      {V::BuyItemLife, 6},
      {V::SellItemProperty, 30},
      {V::TurnSpendMoney, 7},
      {V::PlayerMoney, 14},
      {V::BattleLose, 0},
      {V::None, 1},
      {V::Guard, 1},
      {V{999}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(MemberName(c.variable));
    EXPECT_EQ(GetVariable(run, c.variable, reading), c.value);
    EXPECT_EQ(GetVariable(run, c.variable, {}), c.needsActor ? 0 : c.value);
  }
  EXPECT_EQ(GetVariable(run, V::FighterEatNum, {.item = reading.item, .site = kPlayer}), 3) << "the card's, then";
}

TEST(Variables, ThoseOfABattleBelongToTheReadersSide) {
  const auto shows = [](int id, V variable) { return Charm(id).With(&Card::var1, variable); };
  const std::vector<Card> gauges{shows(1, V::DieNum),           shows(2, V::SummonNum),
                                 shows(3, V::SummonBearAmount), shows(4, V::DieFighterAttack),
                                 shows(5, V::WinLastBattle),    shows(6, V::BattleLose)};
  std::vector<Card> given = gauges;
  // The amount of a summon act is the animal's id, which is why both ids are among the table's
  // cards.
  given.push_back(
      Hero(101, 9, 9).On(C::Prepare, A::SummonAnimal, O::None, 5007).On(C::Prepare, A::SummonAnimal, O::None, 7));
  Table table(
      {.cards = {Animal(5007, 1, 1), Animal(7, 1, 1)}, .given = given, .opponents = {Team({Hero(102, 3, 5)}, gauges)}});
  const auto read = [](const std::vector<SlotAnimPiece>& bag) {
    Ids values;
    for (const SlotAnimPiece& slot : bag) values.push_back(slot.var1[0]);
    return values;
  };
  const Records records = table.EndTurn();
  // The opponent lost one fighter and summoned none. The player summoned two and lost two, and one
  // of its two summons counts as a bear.
  EXPECT_EQ(read(FirstOf(records, Reply::BattleFinish).enemyBagSlotsAnim), Ids({1, 0, 0, 3, 1, 0}));
  EXPECT_EQ(read(records.back().playerBagSlotsAnim), Ids({2, 2, 1, 3, 1, 1}));
}

TEST(Variables, CountersTellTheSidesApartOrAreThePlayers) {
  Table table({});
  CloudHandler run(table.content, table.host, table.random);
  GenerateFightersByTeamData(run, Team({Hero(1, 11, 1), Hero(2, 12, 1)}), kPlayer);
  GenerateFightersByTeamData(run, Team({Hero(3, 13, 1)}), kOpponent);
  run.player.fighters[0]->alive = false;
  run.player.level = 4;
  run.opponent.level = 1;
  run.opponent.improveAmount = 5;
  run.opponent.totalDressNum = 6;
  run.thisTurn.turnSwallowNum = 7;
  const Card card = Charm(1).With(&Card::tradeFee, 8).With(&Card::CharacterPropertyBuff, {9, 10});
  // The reader is the lone opponent, so it has no other teammate and reads 0 there. Improvements
  // and dresses come from its own side, while the market level is the player's 4, not its own 1.
  const std::pair<V, int> cases[] = {{V::MarketLevel, 4},
                                     {V::ImproveAmount, 5},
                                     {V::TotalDressNum, 6},
                                     {V::TurnSwallowNum, 7},
                                     {V::TradeFee, 8},
                                     {V::FrontEnemyAttack, 12},
                                     {V::TeammateHighestAttack, 12},
                                     {V::RandomOtherTeammateAttack, 0},
                                     {V::TurnUseMoney, 0},
                                     {V::CharacterPropertyBuff, 9}};
  for (const auto& [variable, value] : cases) {
    EXPECT_EQ(GetVariable(run, variable, {run.opponent.fighters[0].get(), &card, kOpponent}), value)
        << MemberName(variable);
  }
}

TEST(Variables, AnotherItemIsDrawnOrThereIsNone) {
  Table table({.cards = {Charm(2)}, .given = {Charm(1).With(&Card::var1, V::RandomOtherItemID)}});
  // The card does not draw itself, so alone in the bag it finds none and shows -1.
  EXPECT_EQ(Ids(table.View().playerBagSlotsAnim[0].var1), Ids{-1});
  table.Give(2);
  EXPECT_EQ(Ids(table.View().playerBagSlotsAnim[0].var1), Ids{2});
}

}  // namespace
}  // namespace lantern::test
