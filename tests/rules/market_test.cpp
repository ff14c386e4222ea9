// Offers, pools, prices and tasks.

#include "rules/pools.h"
#include "table.h"

namespace lantern::test {
namespace {

using testing::Each;

constexpr int kMarket = static_cast<int>(SlotType::Market);

Card Task(int id) { return {id, {T::Task}}; }

TEST(Market, OffersGrowWithTheLevelAndComeFromTheRunsSitesOnly) {
  Table table({.cards = {Charm(1).Shop(), Charm(2).Shop(5), Charm(3).Shop().With(&Card::site, Site::Gold),
                         Hero(101, 1, 1), Hero(102, 1, 1), Hero(103, 1, 1), Hero(104, 1, 1), Task(11), Task(12)}});
  std::vector<Ids> rows;
  for (int level = 1; level <= 4; ++level) {
    const ViewData view = table.Refresh().back();
    // Card 2 is of level 5, above the last refresh at level 4, and card 3 belongs to another site,
    // so card 1 is left.
    EXPECT_THAT(IdsOf(view.marketSlotsAnim), Each(1));
    rows.push_back(Ids{Ids::value_type(view.marketSlotsAnim.size()), Ids::value_type(view.characterSlotsAnim.size()),
                       Ids::value_type(view.taskSlotsAnim.size())});
    table.Do(Command::AddExp, 8);
  }
  EXPECT_THAT(rows, ElementsAre(Ids{3, 1, 1}, Ids{4, 1, 1}, Ids{4, 2, 1}, Ids{5, 2, 2}));
}

TEST(Market, LockedOffersKeepTheirPlaces) {
  Table table({.cards = {Charm(1)}});
  table.Do(Command::AddExp, 6);
  table.Do(Command::TestAddMarketItem, 1);
  // Locking twice unlocks, so 1 ends open; 9 is outside the market, and the bag slot below is no
  // offer. That leaves 0 and 2 locked.
  for (const int index : {0, 1, 2, 1, 9}) table.Do(Command::Lock, index, kMarket);
  table.Do(Command::Lock, 1, static_cast<int>(SlotType::PlayerBag));

  const std::vector<SlotAnimPiece> market = table.Refresh().back().marketSlotsAnim;
  Ids locks;
  for (const SlotAnimPiece& offer : market) locks.push_back(offer.locked);
  EXPECT_EQ(locks, Ids({1, 0, 1, 0}));
  // Card 1 is not in the pool, so finding it here proves that the locked offer was kept and not
  // drawn again.
  EXPECT_EQ(market[0].itemID, 1);
}

TEST(Market, ARefreshIsFreeOrCostsOnePlusTheFeeOrIsRefused) {
  Table table({.given = {Charm(1).With(&Card::tradeFee, 2)},
               .dialogActs = {MakeAct(C::None, A::FreeRefresh, O::None)},
               .money = 5});
  table.Do(Command::ClickDialogOption, kDialog);
  // The fee makes a refresh cost 1 + 2 = 3. The dialog's free one leaves 5, the next leaves 2, and
  // the third is refused because 2 is too little.
  EXPECT_EQ(table.Refresh().back().playerMoney, 5);
  EXPECT_EQ(table.Refresh().back().playerMoney, 2);
  EXPECT_THAT(Story(table.Refresh()), ElementsAre("ManualRefreshMarket 1"));
  EXPECT_EQ(table.money(), 2);
}

TEST(Market, TheTutorialDealsItsOwnFirstTwoTurns) {
  Scenario scenario{.cards = {Charm(1001), Charm(2009), Charm(2019), Charm(3001), Charm(2001), Charm(6001),
                              Hero(116, 1, 1), Hero(101, 1, 1), Hero(102, 1, 1)}};
  scenario.host.tutorialFinished = false;
  Table table(scenario);
  EXPECT_EQ(IdsOf(table.View().marketSlotsAnim), Ids({1001, 2009, 2019}));
  // A refresh draws from the pool, which holds none of the listed cards, so the filler comes.
  EXPECT_THAT(IdsOf(table.Refresh().back().marketSlotsAnim), Each(kFiller));
  EXPECT_THAT(table.View().characterSlotsAnim, IsEmpty());

  // Neither step may show in the second turn's deal: a locked offer would stay at 0, and a higher
  // level would bring a fourth offer.
  table.Do(Command::Lock, 0, kMarket);
  table.Do(Command::AddExp, 6);
  const ViewData second = table.EndTurn().back();
  EXPECT_EQ(IdsOf(second.marketSlotsAnim), Ids({3001, 2001, 6001}));
  EXPECT_EQ(IdsOf(second.characterSlotsAnim), Ids{116});
}

TEST(Pools, ADrawDiscountsTheOffersAndFiltersByAnyTag) {
  Table table({.cards = {Charm(1).Shop(), Card(2, {T::Fruit, T::Food}).Shop(6), Card(3, {}).Shop(6),
                         Weapon(4, 1).Shop(5), Card(5, {T::Fruit}).With(&Card::level, 6)}});
  // Asking for 99 empties the filtered pool, so the result counts the copies left: 13 of a level 1
  // card, less the three on offer. `Ids(n, id)` with parentheses is n times that id; braces would
  // make a list of two.
  const auto draw = [&](const ItemFilter& filter) { return GetItemIDsFromMarketPool(table.run(), 99, filter); };
  EXPECT_EQ(draw(UpToLevel(1)), Ids(13 - 3, 1));
  EXPECT_EQ(draw(OfLevel(6, std::vector{T::Weapon, T::Food})), Ids(5, 2));
  // An empty type list accepts untagged cards alone, so card 3 with its 5 copies. `nullopt` below
  // accepts any type, and there the excluded ids 2 and 3 leave the 7 copies of the level 5 weapon.
  EXPECT_EQ(draw(OfLevel(6, std::vector<T>{})), Ids(5, 3));
  EXPECT_EQ(draw({5, 6, std::nullopt, {2, 3}}), Ids(7, 4));

  // The whole table counts here, and every type is needed.
  EXPECT_EQ(GetItemIDFromDic(table.run(), {6, 6, std::vector{T::Fruit}, {2}}), 5);
  EXPECT_EQ(GetItemIDFromDic(table.run(), {1, 6, std::vector{T::Fruit, T::Weapon}}), 0);
}

TEST(Pools, CharactersOnOfferInTheTeamOrSpentAreNotDrawn) {
  Table table({.cards = {Hero(105, 1, 1), Hero(102, 1, 1), Hero(103, 1, 1)},
               .given = {Hero(101, 1, 1)},
               .dialogActs = {MakeAct(C::None, A::AddHeart, O::None, 1)}});
  EXPECT_EQ(table.Do(Command::ClickDialogOption, kDialog).back().heartNum, 6);
  const int offered = table.Refresh().back().characterSlotsAnim.at(0).itemID;
  // 101 is in the team, 105 counts as spent after the dialog, and one of the other two is on
  // offer. That offer is random, so the test works out which hero must be left.
  EXPECT_THAT(GetRandomFighterChoices(table.run(), 9), ElementsAre(offered == 102 ? 103 : 102));
}

TEST(Pools, CopiesLeaveByBuyingAndReturnBySellingButNeverAboveTheCap) {
  Table table({.cards = {Charm(1).Shop()}});
  table.Do(Command::BuyToBag, 0, 0);
  table.Give(1);
  // The given copy takes nothing from the pool: 13 - 1 = 12. Two sales would make 14, so the
  // second has to stop at the cap.
  EXPECT_EQ(table.Pool(1), 12);
  table.Do(Command::BagSell, 0);
  table.Do(Command::BagSell, 1);
  EXPECT_EQ(table.Pool(1), 13);
}

TEST(Pools, ACardThatSoldOutComesBackWhenOneIsSold) {
  Table table({.cards = {Charm(kFiller).Shop(), Weapon(1, 1).Shop(6)}, .given = {Hero(101, 1, 1)}});
  table.Buy(1, Command::BuyToFighter, 0);
  // One worn and four in the bag are all 5 copies of a level 6 card.
  for (int slot = 0; slot < 4; ++slot) table.Buy(1, Command::BuyToBag, slot);
  EXPECT_THAT(GetItemIDsFromMarketPool(table.run(), 9, OfLevel(6)), IsEmpty());
  table.Do(Command::EquipSell, 0);
  EXPECT_THAT(GetItemIDsFromMarketPool(table.run(), 9, OfLevel(6)), ElementsAre(1));
}

TEST(Prices, TheFeeIsOnItemsAndTheCapOnCharactersAndFreeStaysFree) {
  const Card broker = Hero(101, 1, 1).With(&Card::tradeFee, 2).With(&Card::characterMaxPrice, 5);
  Table table({.cards = {Hero(103, 1, 1).With(&Card::buyPrice, 7)},
               .given = {broker, Hero(102, 1, 1).With(&Card::characterMaxPrice, 6)}});
  const ViewData view = table.Refresh().back();
  // An item costs 3 + 2. The hero's 7 falls to 5, the lower of the two caps, and takes no fee.
  EXPECT_EQ(Ids({view.marketSlotsAnim[0].buyPrice, view.characterSlotsAnim.at(0).buyPrice}), Ids({5, 5}));

  const int before = table.money();
  table.Do(Command::BuyToBag, 0, 0);
  table.Do(Command::RecruitTeammate, 0, 2);
  table.rules.FreeRandomShopItems(9);
  EXPECT_TRUE(table.Take().at(0).marketSlotsAnim[1].free);
  table.Do(Command::BuyToBag, 1, 1);
  EXPECT_EQ(table.Bag(), Ids({kFiller, kFiller}));
  // The first card and the hero cost 5 each. The freed card costs 0, without the fee of 2.
  EXPECT_EQ(table.money(), before - 10);
  EXPECT_THAT(Story(table.Do(Command::SellTeammate, 1)), ElementsAre("Sell 1")) << "no fee on a teammate";
}

TEST(Selling, EachCardOfAStackIsPaidAndAnnounced) {
  const Card plum = Card(2, {T::Fruit}).Stackable();
  const Card stall = Charm(1).With(&Card::tradeFee, 1).On(C::SellFruit, A::AddExp, O::None, 1);
  Table table({.given = {stall, plum, plum, plum}, .money = 95});
  EXPECT_THAT(Story(table.Do(Command::RightClickBagSell, 1)), ElementsAre("bag0:GainExp 1", "Sell 2"));
  EXPECT_THAT(Story(table.Do(Command::BagSell, 1)), ElementsAre("bag0:GainExp 1", "bag0:GainExp 1", "Sell 4"));
  // Each plum brings 1 plus a fee of 1. 95 + 2 + 4 would be 101, so money stops at 100.
  EXPECT_EQ(table.money(), 100);
  EXPECT_THAT(table.Do(Command::BagSell, 1), IsEmpty());
  EXPECT_THAT(Story(table.Do(Command::RightClickBagSell, 1)), ElementsAre("Sell"));
}

TEST(Tasks, ATaskConsumesAnItemOfItsTypeAndPerformsItsPlainActs) {
  const Card errand = Task(11)
                          .With(&Card::appointedValues, {static_cast<int>(T::Fruit)})
                          .On(C::None, A::AddExp, O::None, 2)
                          .On(C::Buy, A::AddExp, O::None, 9);
  const Card plum = Card(2, {T::Fruit}).Stackable();
  Table table({.cards = {errand}, .given = {Weapon(1, 1), plum, plum}, .money = 2});
  EXPECT_THAT(table.Do(Command::BurnTask, 0, -1), IsEmpty());
  EXPECT_THAT(table.Do(Command::BurnTaskWithBagItem, 0, 0), IsEmpty());
  // The fruit passes the type test, and the price of 3 stops it with 2 money. The two calls before
  // fail earlier, one without an item and one with a weapon.
  EXPECT_THAT(Story(table.Do(Command::BurnTaskWithBagItem, 0, 1)), ElementsAre("Buy 1"));

  table.Do(Command::AddMoney, 1);
  const Records records = table.Do(Command::BurnTaskWithBagItem, 0, 1);
  // The act without a condition runs, and the 9 under `Buy` must not show.
  EXPECT_THAT(Story(records), ElementsAre("BurnTask 0 11", "task0:GainExp 2"));
  EXPECT_EQ(Ids({records.back().playerBagSlotsAnim[1].itemAmount, records.back().playerMoney}), Ids({1, 0}));
  EXPECT_THAT(table.Do(Command::BurnTaskWithBagItem, 0, 1), IsEmpty()) << "the offer is gone";
}

TEST(Tasks, OneThatNeedsNoItemTakesNone) {
  Table table({.cards = {Task(11)}, .given = {Hero(101, 1, 1), Weapon(1, 1)}});
  table.Do(Command::BagToFighter, 0, 0);
  EXPECT_THAT(Story(table.Do(Command::BurnTaskWithEquipItem, 0, 0)), ElementsAre("BurnTask -1 11"));
  // The worn weapon was offered but stays on, since the task has no appointed type.
  EXPECT_EQ(table.Equipment(), Ids({1, 0}));
}

}  // namespace
}  // namespace lantern::test
