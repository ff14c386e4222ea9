// Recruiting and arranging teammates, and what story events do to a run.

#include "table.h"

namespace lantern::test {
namespace {

using enum Command;

// The three numbers are item ID, attack and life, so each hero's stats tell it apart: Bo is 102
// with 2/2.
const Card kAnn = Hero(101, 1, 1), kBo = Hero(102, 2, 2), kCy = Hero(103, 3, 3), kDee = Hero(104, 4, 4);

// Table::Teammates gives IDs without places, so a gap in the line would go unnoticed there. This
// returns the stand of each teammate in list order: {1, 2} means that stand 0 is empty.
Ids Stands(Table& table) {
  Ids stands;
  for (const FighterAnimPiece& teammate : table.View().teammatesAnim) stands.push_back(teammate.baseIndex);
  return stands;
}

// Two acts watch the same purchase. Cy's Buy act must fire, giving p1 2 experience, and so must
// Ann's greeting, giving p0 1. Cy carries that greeting too, and a third record, "p1:GainExp 1",
// would show that a recruit answers its own arrival.
TEST(Teammates, ARecruitPushesTheOccupantAsideAndIgnoresItsOwnArrival) {
  const auto greeter = [](const Card& card) { return card.On(C::BuyAnimalOrCharacter, A::AddExp, O::None, 1); };
  Table table({.cards = {greeter(kCy).On(C::Buy, A::AddExp, O::None, 2)}, .given = {greeter(kAnn), kBo}});
  // Both recruit commands name offer 0, so Cy has to be there first.
  if (table.View().characterSlotsAnim[0].itemID != 103) table.Refresh();

  // Stands run from 0 to 2, so 3 is refused and the offer stays for the next command.
  EXPECT_THAT(table.Do(RecruitTeammate, 0, 3), IsEmpty());
  EXPECT_THAT(Story(table.Do(RecruitToFighter, 0, 1)), ElementsAre("Buy", "p1:GainExp 2", "p0:GainExp 1"));
  // Bo stood on 1, where Cy was sent, and moves to the free stand 2.
  EXPECT_EQ(table.Teammates(), Ids({101, 103, 102}));
  EXPECT_EQ(Stands(table), Ids({0, 1, 2}));
  EXPECT_THAT(table.Do(RecruitTeammate, 0, 0), IsEmpty()) << "the offer is gone";
}

TEST(Teammates, InAFullTeamTheRecruitBuysOutTheOccupantAndWearsItsGear) {
  Table table({.cards = {kDee.With(&Card::attack, {999})},
               .given = {kAnn, kBo, kCy, Weapon(1, 0), Helmet(2, 10)},
               .dialogActs = {MakeAct(C::None, A::AddShopCharacterAttack, O::None, 50),
                              MakeAct(C::None, A::AddShopCharacterAttack, O::None),
                              MakeAct(C::None, A::AddShopCharacterLife, O::None)},
               .money = 3});
  // Bag slots do not close up: after slot 0 is emptied the helmet is still in slot 1, so the next
  // command names 1.
  table.Do(BagToFighter, 0, 1);
  table.Do(BagToFighter, 1, 1);
  table.Do(ClickDialogOption, kDialog);
  // Dee's life of 4 becomes 5 through the act that was given no number, so an omitted value counts
  // as 1 here.
  EXPECT_EQ(Values(table.Refresh().back().characterSlotsAnim.at(0)), "1000/5");
  // "Buy 1" is the refusal for lack of money, while a plain "Buy" is a purchase. Nothing is sold
  // on a refusal, and a single coin more turns it into a sale followed by a purchase.
  EXPECT_THAT(Story(table.Do(RecruitTeammate, 0, 1)), ElementsAre("Buy 1"));

  table.Do(AddMoney, 1);
  EXPECT_THAT(Story(table.Do(RecruitTeammate, 0, 1)), ElementsAre("Sell 1", "Buy"));
  EXPECT_EQ(table.Teammates(), Ids({101, 104, 103}));
  // Equipment comes in pairs, weapon then helmet, so entries 2 and 3 belong to the second
  // teammate. Dee has taken over both pieces that Bo wore, and the helmet's 10 lifts her life from
  // 5 to 15.
  EXPECT_EQ(table.Equipment(), Ids({0, 0, 1, 2, 0, 0}));
  EXPECT_EQ(Values(table.View().teammatesAnim[1]), "1000/15");
}

TEST(Teammates, MovingAndExchangingKeepTheListInStandOrder) {
  Table table({.given = {kAnn, kBo, Weapon(1, 1)}});
  table.Do(BagToFighter, 0, 0);
  table.Do(MoveTeammate, 0, 2);
  // Ann now stands on 2 behind Bo on 1, so she comes second in the list although she joined first.
  // Her weapon moves with her, from the first equipment pair to the second.
  EXPECT_EQ(table.Teammates(), Ids({102, 101}));
  EXPECT_EQ(table.Equipment(), Ids({0, 0, 1, 0}));

  // The arguments are places in the list, not stands: with stand 0 empty, 0 and 1 mean the
  // teammates on stands 1 and 2.
  table.Do(ExchangeFighter, 0, 1);
  // Bad indices do not pass in silence here: the answer is a ResetFightersQueue record, and the
  // line-up stays as it was.
  EXPECT_THAT(Story(table.Do(ExchangeFighter, -1, -1)), ElementsAre("ResetFightersQueue"));
  EXPECT_THAT(Story(table.Do(MoveTeammate, 0, 3)), ElementsAre("ResetFightersQueue"));
  EXPECT_EQ(table.Teammates(), Ids({101, 102}));
  EXPECT_EQ(Stands(table), Ids({1, 2}));
}

TEST(Teammates, ASoldTeammatesGearIsKeptAsFarAsThereIsRoom) {
  const Card rock = Charm(5).On(C::SellCharacter, A::AddExp, O::None, 1);
  Table table({.cards = {Charm(6)}, .given = {kAnn, Weapon(1, 1), Helmet(2, 1).With(&Card::sellPrice, 4), rock}});
  table.Do(BagToFighter, 0, 0);
  table.Do(BagToFighter, 1, 0);
  // The bag has six slots. Worn gear freed 0 and 1 and the rock sits in 2, so four charms that do
  // not stack leave just slot 5 open.
  for (int i = 0; i < 4; ++i) table.Give(6);

  // The weapon takes the last slot and the helmet, finding none, is sold for its 4. The rock's
  // SellCharacter act fires before the record of the teammate's own sale for 1, which makes 20 + 4
  // + 1 = 25.
  EXPECT_THAT(Story(table.Do(SellTeammate, 0)), ElementsAre("bag5:GetItem", "Sell 4", "bag2:GainExp 1", "Sell 1"));
  EXPECT_EQ(table.money(), 25);
  EXPECT_THAT(table.Do(SellTeammate, 0), IsEmpty());
}

TEST(PickOne, TheChosenItemLeavesThePoolAndFiresItsBuyActs) {
  Table table({.cards = {Charm(1).Shop(), Weapon(2, 1).Shop(2).On(C::Buy, A::AddExp, O::None, 1)}});
  // The one weapon belongs to shop level 2 and the player is at level 1, so there is nothing to
  // choose from. The advanced selection below does reach it.
  table.rules.EventSelectItem({T::Weapon});
  EXPECT_THAT(table.Take(), IsEmpty()) << "no weapon of the player's level";

  table.rules.EventSelectAdvancedItem();
  // With a single candidate all three places show the same card.
  EXPECT_EQ(FirstOf(table.Take(), Reply::SelectItem).choices, Ids({2, 2, 2}));
  // Choices are numbered from 0, so 3 is out of range. It must not use up the selection, since the
  // next command still picks from it.
  EXPECT_THAT(table.Do(FinishSelect, 3), IsEmpty());
  EXPECT_THAT(Story(table.Do(FinishSelect, 2)), ElementsAre("bag0:GetItem", "bag0:GainExp 1"));
  // One copy leaves the pool, not one for each of the three choices shown: an upgrade that draws
  // two copies leaves 10, and this leaves 11.
  EXPECT_EQ(table.Pool(2), 11);
}

TEST(PickOne, AFighterCanLeaveForASuccessorOfThePlayersChoice) {
  Table table({.cards = {kBo, kCy}, .given = {kAnn.On(C::Refresh, A::RemoveAndSelectFighter, O::None), Weapon(1, 1)}});
  table.Do(BagToFighter, 0, 0);
  // The draw may offer either hero, so the choice is read back instead of being assumed.
  const Ids choices = FirstOf(table.Refresh(), Reply::SelectItem).choices;
  table.Do(FinishSelect, 0);
  EXPECT_EQ(table.Teammates(), Ids{choices.at(0)});
  // The weapon of the fighter that left goes back to the bag and is not handed to the successor.
  EXPECT_EQ(table.Bag(), Ids{1});
}

TEST(Events, ARecruitIntoAFullTeamWaitsToReplaceOneTeammate) {
  Table table({.cards = {kCy, kDee}, .given = {kAnn, kBo, Weapon(1, 1)}});
  table.Do(BagToFighter, 0, 1);
  // No recruit is waiting yet, so there is nobody to put in. The same command is refused again at
  // the end, once the waiting recruit has been placed.
  EXPECT_THAT(table.Do(SubstituteFighter, 1), IsEmpty());
  EXPECT_THAT(table.Do(AddFighter, 999), IsEmpty());
  table.Do(AddFighter, 103);
  // Cy took the third stand, so Dee has to wait. SubstituteFighter then names the teammate to go:
  // Bo is sold for 1, and Dee takes both the stand and the weapon.
  EXPECT_THAT(Story(table.Do(AddFighter, 104)), ElementsAre("SubstituteTeammate"));
  EXPECT_THAT(Story(table.Do(SubstituteFighter, 1)), ElementsAre("Sell 1"));
  EXPECT_THAT(table.Do(SubstituteFighter, 0), IsEmpty());

  EXPECT_EQ(table.Teammates(), Ids({101, 104, 103}));
  EXPECT_EQ(table.Equipment(), Ids({0, 0, 1, 0, 0, 0}));
  // Both recruits are paid for, and Bo's sale brings 1 back.
  EXPECT_EQ(table.money(), 20 - 2 * kPrice + 1);
}

TEST(Events, AnUpgradeKeepsTheStacksSizeOrWithNothingToDrawChangesNothing) {
  Table table({.cards = {Weapon(1, 1).Shop(1).Stackable(), Weapon(2, 1).Shop(2), Helmet(3, 1).Shop(2)}});
  table.Do(BuyToBag, 0, 0);
  table.Do(BuyToBag, 1, 0);
  // The first pass turns the stack of two into two of item 2, both drawn from its pool. No card of
  // a higher shop level exists for the second pass, so it must report the same four numbers.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const SlotAnimPiece stack = table.Do(EventUpgradeItem, 0, 0).at(0).playerBagSlotsAnim[0];
    EXPECT_EQ(Ids({stack.itemID, stack.itemAmount, table.Pool(1), table.Pool(2)}), Ids({2, 2, 13, 10}));
  }
  EXPECT_THAT(table.Do(EventUpgradeItem, 1, 0), IsEmpty());
}

TEST(Events, ItemsAreDestroyedOrHandedInToBeReturnedOrLost) {
  Table table({.given = {kAnn, Weapon(1, 1), Charm(2), Charm(3)}});
  table.Do(BagToFighter, 0, 0);
  // The weapon is being worn at this point, so equipment counts as well as the bag.
  EXPECT_TRUE(table.rules.IfHasItem(T::Weapon));
  // The second argument picks the place: 1 means equipment, and 0, used further down, means the
  // bag.
  table.Do(DestroyItem, 0, 1);
  EXPECT_FALSE(table.rules.IfHasItem(1));

  table.Do(EventSubmitItem, 2, 0);
  EXPECT_EQ(table.Bag(), Ids({0, 2}));
  // A returned item takes the first free slot, so charm 3 comes back to slot 0 and not to slot 2,
  // where it was.
  table.Do(EventReturnNoteItem);
  EXPECT_EQ(table.Bag(), Ids({3, 2}));
  table.Do(EventSubmitItem, 0, 0);
  EXPECT_THAT(table.Do(EventDestroyNoteItem), IsEmpty());
  // The handed-in item was destroyed just before, so this return has nothing to bring back.
  table.Do(EventReturnNoteItem);
  EXPECT_EQ(table.Bag(), Ids({0, 2}));

  EXPECT_TRUE(table.rules.IfHasItem(0));
  table.Do(DestroyItem, 1, 0);
  EXPECT_FALSE(table.rules.IfHasItem(0));
}

TEST(Bank, PaysInterestAndAWithdrawalTakesOnlyWhatFitsFromTheBalance) {
  Table table({.dialogActs = {MakeAct(C::None, A::SaveMoney, O::None, 7)}, .money = 13});
  EXPECT_THAT(Story(table.Do(ClickDialogOption, kDialog)), ElementsAre("Buy"));
  // The first click left 13 - 7 = 6, too little for another 7, hence the refusal.
  EXPECT_THAT(Story(table.Do(ClickDialogOption, kDialog)), ElementsAre("Buy 1"));
  table.rules.EventSaveMoney();
  // EventSaveMoney added 3 to the 7 in the bank. Next turn's money is the income of 4 plus a third
  // of 10 rounded down, 7 in all; the coins left in hand are not carried over.
  EXPECT_EQ(table.EndTurn().back().playerMoney, 4 + 10 / 3);

  table.Do(AddMoney, 91);
  table.rules.WithdrawEventSaveMoney();
  // Interest leaves the balance at 10. With 7 + 91 = 98 in hand there is room for 2 below the cap
  // of 100, so 8 stay in the bank.
  EXPECT_EQ(Ids({table.money(), table.rules.GetEventSaveMoney()}), Ids({100, 8}));
  EXPECT_TRUE(table.rules.IfHasMoney(100));
  EXPECT_EQ(table.Do(AddMoney, -500).at(0).playerMoney, 0);
}

// The money house is offered in ranked games too, and its keeper says that only a story game pays interest.
TEST(Bank, PaysInterestInAStoryGameAlone) {
  for (const auto& [mode, interest] : {std::pair(GameMode::Story, 9 / 3), std::pair(GameMode::Ranked, 0)}) {
    Table table({.dialogActs = {MakeAct(C::None, A::SaveMoney, O::None, 9)}, .money = 13, .mode = mode});
    table.Do(ClickDialogOption, kDialog);
    // The 4 is the new turn's income and not the 13 - 9 = 4 left in hand, which is lost when the
    // battle starts.
    EXPECT_EQ(table.EndTurn().back().playerMoney, 4 + interest) << static_cast<int>(mode);
  }
}

TEST(Bank, TheHousePaysTheWholeBalanceOnceEvenPastTheCap) {
  Table table({.dialogActs = {MakeAct(C::None, A::WithdrawMoney, O::None)}});
  table.rules.EventSaveMoney();
  table.Do(AddMoney, 100);
  const ViewData paid = FirstOf(table.Do(ClickDialogOption, kDialog), Reply::Buy);
  // EventSaveMoney banked 3 and AddMoney stopped at 100, so the payout ends at 103: this path
  // ignores the cap that holds for AddMoney and WithdrawEventSaveMoney.
  EXPECT_EQ(Ids({paid.playerMoney, paid.bankMoney}), Ids({103, 0}));
  EXPECT_THAT(Story(table.Do(ClickDialogOption, kDialog)), IsEmpty());
}

TEST(Gambling, AHighDiePaysTwiceTheStake) {
  Table table({.dialogActs = {MakeAct(C::None, A::EnterGambleHouse, O::None, 8), MakeAct(C::None, A::Bet, O::None, 4),
                              MakeAct(C::None, A::FinishStory, O::None, 8)},
               .money = 5});
  // One click runs all the acts of the option in order. The stake of 4 leaves 1 coin, so on the
  // second click the bet drops out while the acts around it still run.
  EXPECT_THAT(Story(table.Do(ClickDialogOption, kDialog)), ElementsAre("EnterGambleHouse 8", "Buy", "FinishStory"));
  EXPECT_THAT(Story(table.Do(ClickDialogOption, kDialog)), ElementsAre("EnterGambleHouse 8", "FinishStory"));
  EXPECT_THAT(table.Do(DealBetResult, 2), IsEmpty());
  // A result of 2 pays nothing and 3 pays 2 * 4 = 8 on top of the 1 coin left. The stake of the
  // first click still counts, although the second could not bet.
  EXPECT_EQ(table.Do(DealBetResult, 3).at(0).playerMoney, 1 + 8);

  EXPECT_THAT(table.Do(ClickDialogOption, kDialog, 1), IsEmpty());
  EXPECT_THAT(table.Do(ClickDialogOption, kDialog, 3), IsEmpty());
  EXPECT_THAT(table.Do(ClickDialogOption, kDialog + 1), IsEmpty());
}

}  // namespace
}  // namespace lantern::test
