// What each target kind selects on one crowded board.

#include "rules/targets.h"

#include <set>

#include "model/settings.h"
#include "rules/team_records.h"
#include "table.h"

namespace lantern::test {
namespace {

using enum Command;

// For a random kind the candidates must be in ascending order, because they are compared with a
// sorted set.
struct Selection {
  O object;
  Ids candidates;
  int drawn = 0;  // above 0: that many of the candidates at random; otherwise all, in order
};

// Runs `select` for each row and compares identifiers. A fixed kind must match in content and
// order. A random kind is drawn 100 times: each draw must give `drawn` different identifiers, and
// together the draws must show every candidate and nothing else.
template <typename Select>
void Check(const std::vector<Selection>& selections, Select select) {
  for (const auto& [object, candidates, drawn] : selections) {
    SCOPED_TRACE(MemberName(object));
    if (drawn == 0) {
      EXPECT_EQ(select(object), candidates);
      continue;
    }
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
      const Ids targets = select(object);
      // Counts distinct identifiers, so a card drawn twice makes the draw too small.
      ASSERT_EQ(std::ssize(std::set(targets.begin(), targets.end())), drawn);
      seen.insert(targets.begin(), targets.end());
    }
    EXPECT_EQ(Ids(seen.begin(), seen.end()), candidates);
  }
}

// Each card's identifier is its place; an empty slot is 0.
//
//   bag, row 1    7 weapon 1   8 helmet   9 fish     10 fruit   11 food  12 tree
//   bag, row 0    1 helmet     2 animal   3 weapon 3 4 weapon 1  5 animal  6 fish
//   equipment     21 weapon 9  -          (stand 1 is empty)     25 helmet 26 weapon 1, firm
class SlotTargets : public testing::Test {
 protected:
  SlotTargets() {
    // Leaves stand 1 empty. The list of worn slots then has four entries, so indexes 2 and 3 are
    // the two hands of the fighter on stand 2.
    table.Do(MoveTeammate, 1, 2);
    table.Buy(21, BuyToEquip, 0);
    table.Buy(25, BuyToEquip, 2);
    table.Buy(26, BuyToEquip, 3);
    // Adds the second row of six slots, which has to exist before twelve cards are given.
    table.Do(ClickDialogOption, kDialog);
    // Cards fill the bag in order, so card n lies at index n - 1, which the lookup in Bag relies
    // on.
    for (int id = 1; id <= 12; ++id) table.Give(id);
  }

  // Asks for targets as if `slot` or `fighter` were acting for the player's side; either may be
  // null. An empty slot that is selected shows up as 0.
  void CheckFrom(Slot* slot, Fighter* fighter, const std::vector<Selection>& selections) {
    Check(selections, [&](O object) {
      Ids ids;
      for (const Slot* target : GetObjSlots(table.run(), fighter, object, slot, kPlayer))
        ids.push_back(target->itemID());
      return ids;
    });
  }

  Slot* Bag(int id) { return table.run().player.bagSlots.at(id - 1).get(); }
  Slot* Worn(int index) { return table.run().player.equipSlots.at(index); }

  Table table{{.cards = {Helmet(1, 1), Animal(2, 1, 1), Weapon(3, 3), Weapon(4, 1), Animal(5, 1, 1), Card(6, {T::Fish}),
                         Weapon(7, 1), Helmet(8, 1), Card(9, {T::Fish}), Card(10, {T::Fruit}), Card(11, {T::Food}),
                         Card(12, {T::Tree}), Weapon(21, 9), Helmet(25, 1), Weapon(26, 1).With(&Card::firm, true)},
               .given = {Hero(101, 1, 1), Hero(102, 1, 1)},
               .dialogActs = {MakeAct(C::None, A::AddBagSlot, O::None, 6)}}};
};

TEST_F(SlotTargets, Neighbours) {
  // The corner of the lower row: there is no left neighbour, and the weapon worn by the fighter on
  // stand 0 lies below.
  CheckFrom(Bag(1), nullptr,
            {{O::CloseItem, {21, 2}},
             {O::DownWeapon, {21}},
             {O::DownAnimal, {}},
             {O::RightAnimal, {2}},
             {O::RightFreeAnimal, {2}},
             {O::RightEquip, {}},
             {O::OtherColumnEquip, {7, 21}},
             {O::SelfItem, {1}}});
  // Stand 1 is empty, so nothing lies below card 3. Looking right runs on past the end of the row,
  // which is how weapon 7 of row 1 counts.
  CheckFrom(Bag(3), nullptr,
            {{O::DownItem, {}},
             {O::LeftAnimal, {2}},
             {O::LeftFreeAnimal, {2}},
             {O::RightWeapon, {4}},
             {O::LeftAndRightItem, {2, 4}},
             {O::LeftAndRightEquip, {4}},
             {O::RightTwoItems, {4, 5}},
             {O::ItemsInTheLeft, {1, 2}},
             {O::AllRightWeapons, {4, 7}},
             {O::RightItemForDestroy, {4}},
             {O::OtherColumnEquip, {25}}});
  // Left and right follow the bag's index, so the left neighbour of 7 is 6, at the far end of the
  // other row.
  CheckFrom(Bag(7), nullptr, {{O::CloseItem, {6, 8}}, {O::RowItem, {7, 8, 9, 10, 11, 12}}, {O::RandomRowHelmet, {8}}});
  // The first hand on stand 2 is column 2 * 2 = 4, under card 5. Weapon 26 to the right is found
  // as a neighbour but not as something to destroy, because it is firm.
  CheckFrom(Worn(2), nullptr,
            {{O::UpItem, {5}},
             {O::UpFreeAnimal, {5}},
             {O::UpEquip, {}},
             {O::LeftItem, {}},
             {O::RightItem, {26}},
             {O::RightItemForDestroy, {}},
             {O::ItemsInTheLeft, {21, 0}},
             {O::RowItem, {21, 0, 25, 26}}});
  // With neither a slot nor a fighter acting, relative kinds select nothing.
  CheckFrom(nullptr, nullptr,
            {{O::CloseItem, {}}, {O::SelfItem, {}}, {O::RowItem, {}}, {O::OtherAnimals, {}}, {O::FighterItems, {}}});
}

TEST_F(SlotTargets, ByKind) {
  // Fighter 1 of the list is the one on stand 2, who wears 25 and 26. The kinds named "Other"
  // leave out card 3, the acting one. Weapons 4, 7 and 26 tie for the lowest attack, but 26 is
  // firm and cannot be chosen for destruction. When fewer cards fit than a kind asks for, all of
  // them are taken: three souls yield the two fish.
  CheckFrom(Bag(3), table.run().player.fighters[1].get(),
            {{O::AllItem, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 0, 25, 26}},
             {O::Weapons, {3, 4, 7, 21, 26}},
             {O::Helmets, {1, 8, 25}},
             {O::AllEquips, {1, 3, 4, 7, 8, 21, 25, 26}},
             {O::AllAnimals, {2, 5}},
             {O::Fruits, {10}},
             {O::FirstAnimal, {2}},
             {O::FirstArmor, {1}},
             {O::LastWeapon, {7}},
             {O::LeftUpSlotUnderLevel4, {1}},
             {O::LeftDownEquipSlot, {21}},
             {O::WorstWeaponForDestroy, {7}},
             {O::FighterItems, {25, 26}},
             {O::FighterWeapon, {26}},
             {O::RandomEgg, {}},
             {O::RandomFighterEquip, {25, 26}, 1},
             {O::RandomWeapon, {3, 4, 7, 21, 26}, 1},
             {O::RandomThreeWeapons, {3, 4, 7, 21, 26}, 3},
             {O::RandomOtherWeapon, {4, 7, 21, 26}, 1},
             {O::Random2OtherWeapon, {4, 7, 21, 26}, 2},
             {O::WorstOtherWeapon, {4, 7, 26}, 1},
             {O::RandomHelmet, {1, 8, 25}, 1},
             {O::Random2Equip, {1, 3, 4, 7, 8, 21, 25, 26}, 2},
             {O::RandomOtherEquip, {1, 4, 7, 8, 21, 25, 26}, 1},
             {O::RandomOtherBagItem, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1},
             {O::RandomFish, {6, 9}, 1},
             {O::RandomThreeSouls, {6, 9}, 2},
             {O::RandomEatFruit, {10, 11}, 1},
             {O::RandomTwoSouls, {6, 9}, 2},
             {O::RandomFruit, {10}, 1},
             {O::RandomTree, {12}, 1}});
}

TEST_F(SlotTargets, TheFirmTheSummonedAndTheEmptyArePassedOver) {
  // Of the other cards only 1 and 2 are still not firm, and slot 1 is emptied next, so 2 is the
  // sole choice for destruction.
  for (int id = 4; id <= 12; ++id) Bag(id)->front().firm = true;
  Bag(1)->ClearSlot();
  // Both animals now carry the same identifier, so the free chick reads the same whichever of the
  // two is drawn, and the row needs no `drawn` count.
  Bag(2)->front().itemID = Bag(5)->front().itemID = Settings::ChickID;
  CheckFrom(Bag(3), nullptr,
            {{O::RandomOtherBagItemForDestroy, {Settings::ChickID}, 1}, {O::RandomFreeChick, {Settings::ChickID}}});
  Bag(2)->summoned = Bag(5)->summoned = true;
  // An emptied slot is still a slot, so LeftUpSlot returns it with identifier 0, while the kind
  // with a level limit needs a card in it.
  CheckFrom(Bag(3), nullptr, {{O::RandomFreeChick, {}}, {O::LeftUpSlot, {0}}, {O::LeftUpSlotUnderLevel4, {}}});
}

TEST_F(SlotTargets, ASummonedAnimalActsFromItsBagSlotButWithoutItsIndex) {
  // The fighter is built in a run of its own, so making it leaves the board under test as it was.
  CloudHandler scratch(table.content, table.host, table.random);
  Fighter animal(scratch, Bag(2)->GetSlotItem(), kPlayer);
  Bag(2)->summoned = true;
  Bag(2)->front().diedInBattle = true;
  // No slot is passed, yet the animal finds its own slot, its row and its right neighbour.
  // AllRightWeapons needs the index and so stays empty, although weapons 3, 4 and 7 lie further
  // on. Being summoned bars card 2 from the free animals but not from RandomAnimal.
  CheckFrom(nullptr, &animal,
            {{O::SelfItem, {2}},
             {O::RightItem, {3}},
             {O::AllRightWeapons, {}},
             {O::RowItem, {1, 2, 3, 4, 5, 6}},
             {O::OtherAnimals, {5}},
             {O::FirstFreeAnimal, {5}},
             {O::DieAnimals, {2}},
             {O::RandomFreeAnimal, {5}, 1},
             {O::RandomOtherAnimal, {5}, 1},
             {O::RandomAnimal, {2, 5}, 1}});
}

TEST_F(SlotTargets, TheMarket) {
  const SlotList& market = table.run().offers.marketSlots;  // its first offer has been bought
  market[2]->SetSlotItems({table.run().NewItem(10)});
  market[2]->SetFree();
  // MarketItems counts the slot that was bought empty, while ShopItems wants a card. The filler in
  // slot 1 is acting, so the "Other" kinds are left with card 10, and that one is free.
  CheckFrom(market[1].get(), nullptr,
            {{O::MarketItems, {0, kFiller, 10}},
             {O::ShopItems, {kFiller, 10}},
             {O::ShopFruits, {10}},
             {O::FirstMarketItem, {kFiller}},
             {O::RandomOtherShopItem, {10}, 1},
             {O::RandomOtherNoFreeShopItem, {}},
             {O::LeftItem, {}}});
}

TEST(BoardTargets, ARecruitOnOfferCanBeReached) {
  Table table({.cards = {Hero(101, 1, 1)}, .given = {Charm(1).On(C::Refresh, A::Price, O::RandomShopCharacter, 1)}});
  // Holds the recruit in place, because the refresh that sets off the charm also renews what is on
  // offer.
  table.Do(Lock, 0, static_cast<int>(SlotType::Character));
  EXPECT_EQ(table.Refresh().back().characterSlotsAnim.at(0).buyPrice, 1);
}

TEST(BoardTargets, TheHandsOfASummonAreNotOnTheBoard) {
  // The acts run in this order, so the summoned animal already stands on the board when everything
  // is swallowed.
  const Card glutton =
      Hero(101, 1, 1).On(C::Prepare, A::SummonAnimal, O::None, 1).On(C::Prepare, A::Swallow, O::AllItem);
  Table table({.cards = {Animal(1, 1, 1)}, .given = {glutton}, .opponents = {Team({Hero(102, 0, 1)})}});
  table.EndTurn();
  // Empty slots count as swallowed too: one bag row and the hands of the one hero. Had the
  // animal's hands been included, the sum would be greater by another `kEquipSlots`.
  EXPECT_EQ(table.run().player.totalSwallowNum, kBagRowSize + Fighter::kEquipSlots);
}

TEST(FighterTargets, AreRelativeToTheActorAndPassOverTheDead) {
  Table table({});
  CloudHandler run(table.content, table.host, table.random);
  const int spirit = Settings::BadSpiritID;
  // Fighter 3 starts with no life but is not marked dead, so it belongs to AllEnemies and is
  // passed over by kinds that look for someone able to fight.
  GenerateFightersByTeamData(run, Team({Hero(1, 1, 9), Hero(2, 1, 9), Hero(3, 1, 0)}), kPlayer);
  GenerateFightersByTeamData(
      run, Team({Hero(4, 7, 5), Hero(5, 7, 2), Hero(spirit, 1, 2).With(&Card::diedInBattle, true)}), kOpponent);
  Fighter* actor = run.opponent.fighters[0].get();
  // Captures `actor` by reference, so the assignments further down change whose view the same
  // function takes.
  const auto select = [&](O object) {
    Ids ids;
    for (const Fighter* target : GetObjFighters(run, actor, object)) ids.push_back(target->fighterDetails->itemID);
    return ids;
  };
  // The actor is on the opponent's side, so its enemies are the player's 1, 2 and 3. Ties show the
  // rules of choice: 4 and 5 share the best attack and the first is taken, 5 and the spirit share
  // the lowest life and DangerTeammates takes both, and enemies 1 and 2 share the best life and
  // one is drawn.
  Check({{O::Self, {4}},
         {O::All, {1, 2, 3, 4, 5, spirit}},
         {O::AllTeammates, {4, 5, spirit}},
         {O::OtherTeammates, {5, spirit}},
         {O::FrontTeammate, {4}},
         {O::NextTeammate, {5}},
         {O::TeammateAhead, {}},
         {O::DangerTeammate, {5}},
         {O::DangerTeammates, {5, spirit}},
         {O::BestAttackTeammate, {4}},
         {O::DieTeammates, {spirit}},
         {O::BadSpirits, {spirit}},
         {O::AllEnemies, {1, 2, 3}},
         {O::FrontEnemy, {1}},
         {O::SecondEnemy, {2}},
         {O::BackEnemy, {2}},
         {O::SummonedFighter, {}},
         {O::RandomEnemy, {1, 2}, 1},
         {O::BestLifeEnemy, {1, 2}, 1},
         {O::RandomOtherTeammate, {5, spirit}, 1},
         {O::RandomTeammate, {4, 5, spirit}, 1},
         {O::RandomFighter, {1, 2, 3, 4, 5, spirit}, 1}},
        select);

  for (const FighterPtr& dead : {run.player.fighters[0], run.player.fighters[1], run.opponent.fighters[1]})
    dead->alive = false;
  // With 1 and 2 dead, fighter 3 is the last one standing and becomes a target despite having no
  // life. There is no second enemy left.
  Check({{O::NextTeammate, {spirit}}, {O::RandomEnemy, {3}}, {O::BackEnemy, {3}}, {O::SecondEnemy, {}}}, select);
  actor = run.opponent.fighters[2].get();
  Check({{O::TeammateAhead, {4}}, {O::NextTeammate, {}}}, select);
  actor = run.opponent.fighters[1].get();  // dead, as when its `Die` acts run
  // A dead actor still has its place in the row, so ahead and next are measured from there.
  Check({{O::TeammateAhead, {4}}, {O::NextTeammate, {spirit}}}, select);
  actor = nullptr;
  // Without an actor the view is the player's, so the front enemy is the opponent's first fighter.
  Check({{O::Self, {}}, {O::FrontEnemy, {4}}}, select);
}

}  // namespace
}  // namespace lantern::test
