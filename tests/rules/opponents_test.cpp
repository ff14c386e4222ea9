// The packaged opponents: picking one, and the team database's operations.

#include <set>

#include "model/json.h"
#include "table.h"

namespace lantern::test {
namespace {

// The one fighter has `strength` as both attack and life, so between two such teams the greater
// strength wins. The identifier can then be told apart from the team's index in the list.
TeamData Named(int id, int turn, int strength = 1) {
  TeamData team = Team({Hero(102, strength, strength)}, {}, turn);
  team.teamDataID = id;
  return team;
}

TEST(Opponents, ThePickFallsBackToEarlierTurnsAndIsFixedDuringTheTutorial) {
  Table table({.opponents = {Named(1, 4), Named(2, 2), Named(3, 2), Named(4, 1), Named(0, 0)}});
  // Collects the distinct teams that thirty picks return. With two equally likely teams, thirty
  // draws all but surely show both, and the fixed seed makes the outcome repeat. The set is
  // sorted, so ElementsAre can list the identifiers in ascending order.
  const auto picks = [&](int turn) {
    std::set<int> ids;
    for (int i = 0; i < 30; ++i) ids.insert(table.rules.PickEnemy(turn).teamDataID);
    return ids;
  };
  EXPECT_THAT(picks(1), ElementsAre(4));
  // No team has turn 3, so the pick falls back to turn 2, where teams 2 and 3 share the draw. Turn
  // 9 falls back in the same way to team 1 of turn 4.
  EXPECT_THAT(picks(3), ElementsAre(2, 3));
  EXPECT_THAT(picks(9), ElementsAre(1));
  table.host.tutorialFinished = false;
  EXPECT_THAT(picks(3), ElementsAre(2));

  EXPECT_EQ(table.rules.PickEnemyById(3), table.rules.GetTeamDataByIndex(2));
  // A team with identifier 0 is in the list, yet 0 finds nothing: it does not count as an
  // identifier to search for.
  EXPECT_EQ(table.rules.PickEnemyById(0), nullptr);
}

TEST(Opponents, WithoutAListALoneFighterStandsInWhoGainsNoExperience) {
  const Card bandit = Hero(101, 1, 1).On(C::Prepare, A::AddExp, O::None, 50);
  Table table({.cards = {bandit}, .opponents = {Named(1, 1)}});
  table.rules.SwitchCurrentTeamData(5, 1);
  const ViewData start = FirstOf(table.EndTurn(), Reply::BattleStart);
  ASSERT_EQ(start.enemiesAnim.size(), 1u);
  EXPECT_EQ(start.enemiesAnim[0].fighterID, 101);
  EXPECT_EQ(Ids({table.run().opponent.level, table.run().opponent.exp}), Ids({0, 0}));
}

TEST(Opponents, NoBattleAltersAPackagedTeam) {
  const Card whetstone = Weapon(1, 1).On(C::OtherTeammateAttack, A::AddItemAttack, O::SelfItem, 5);
  const Card learner = Hero(102, 1, 9).On(C::BeforeAttack, A::GetAttack, O::Self, 1);
  Table table({.given = {Hero(101, 3, 50)}, .opponents = {Team({learner}, {whetstone})}});
  // Cards are held through pointers, so comparing the JSON text also catches a change inside a
  // card that the record still points to.
  const std::string before = ToJson(*table.rules.GetTeamDataByIndex(0));

  // The learner has 9 life and takes 3 a hit, so it attacks three times, and the whetstone grows
  // from 1 to 1 + 3 * 5 = 16. The battle has thus altered its cards, and the last line checks that
  // the packaged record was not among them.
  EXPECT_EQ(FirstOf(table.EndTurn(), Reply::BattleFinish).enemyBagSlotsAnim[0].attack, 16);
  table.rules.GetTeamDataBattleResult(*table.rules.GetTeamDataByIndex(0), *table.rules.GetTeamDataByIndex(0), {});
  EXPECT_EQ(ToJson(*table.rules.GetTeamDataByIndex(0)), before);
}

TEST(Opponents, WhatARecordLacksReadsAsNothingAndAStackIsCutToSize) {
  // Card 4242 is absent from the item table but still fights, while the hero with identifier 0 is
  // passed over. That leaves two fighters, the second of them on stand 2.
  TeamData ragged = Team({Hero(4242, 2, 2), Hero(0, 9, 9), Hero(102, 1, 1)}, {Charm(1).With(&Card::breakID, 777)});
  ragged.items_fighter2 = {Weapon(2, 4).Copy()};
  ragged.bagItem1 = {nullptr, Charm(0).Copy()};
  ragged.bagItem2.assign(99, Charm(3).Copy());
  ragged.peachBuff = Ids{5};
  ragged.IDBlessList = {102};
  ragged.attackBlessList = {10};
  Table table({.cards = {Hero(102, 1, 1)}, .opponents = {ragged}});

  const ViewData start = FirstOf(table.EndTurn(), Reply::BattleStart);
  ASSERT_EQ(start.enemiesAnim.size(), 2u);
  EXPECT_EQ(start.enemiesAnim[1].baseIndex, 2);
  // Attack is 1 of its own, 4 from the weapon and 10 from the blessing for card 102. The record
  // has no life blessing to match, which adds nothing, so life stays 1.
  EXPECT_EQ(Values(start.enemiesAnim[1]), "15/1");
  EXPECT_EQ(IdsOf(start.enemyBagSlotsAnim), Ids({1, 0, 3, 0, 0, 0}));
  EXPECT_EQ(start.enemyBagSlotsAnim[2].itemAmount, 3);
  EXPECT_EQ(table.run().opponent.peachBuff.attack, 1);
}

TEST(Database, ShowsATeamAndReplaysABattle) {
  Table table({.opponents = {Named(1, 1, 2), Named(2, 1, 5)}});
  table.Do(Command::NewCloudHandler);
  EXPECT_EQ(Values(table.Do(Command::LoadDatabaseTeamData, 1).at(0).teammatesAnim.at(0)), "5/5");

  const Records replay = table.Do(Command::BattleSimulate, 0, 1);
  EXPECT_EQ(replay.front().reply, Reply::BattleStart);
  EXPECT_EQ(replay.front().turn, 1);
  // The first index plays the near side: team 0 with 2/2 loses to team 1 with 5/5.
  EXPECT_EQ(ResultOf(replay), -1);
  EXPECT_EQ(replay.back().reply, Reply::LoadDataBase);
  EXPECT_THAT(replay.back().enemiesAnim, IsEmpty());

  EXPECT_THAT(table.Do(Command::BattleSimulate, 2, 0), IsEmpty());
  EXPECT_THAT(table.Do(Command::BattleSimulate, 0, -1), IsEmpty());
  EXPECT_THAT(table.Do(Command::LoadDatabaseTeamData, 2), IsEmpty());
}

TEST(Database, ScoresAreWinsLessLossesWithinATurnAcrossBothLevels) {
  std::vector<TeamData> normal{Named(1, 2, 1), Named(2, 2, 3), Named(3, 5, 9), Named(4, 0, 9)};
  // A marker that shows which scores the refresh writes. Team 3, alone in turn 5, goes to 0, while
  // team 4 of turn 0 keeps 77.
  for (TeamData& team : normal) team.score = 77;
  Table table({});
  CommandDispatcher rules(table.content, {{{normal}}, {{{Named(5, 2, 2)}}}}, table.host, table.random);
  rules.RefreshTeamDataScore();

  Ids scores;
  for (const TeamData& team : rules.currentTeamData().teamDataList) scores.push_back(team.score);
  // Turn 2 holds strengths 1, 3 and, from the other level, 2. Each pair meets twice, once in
  // either role, so the weakest loses 2 * 2 battles, the strongest wins 4 and the middle one ends
  // at 0. That makes 3 * 2 = 6 battles, the number of notices below.
  EXPECT_EQ(scores, Ids({-4, 4, 0, 77}));
  EXPECT_EQ(rules.GetStoryTeamDataList(0, 3).teamDataList[0].score, 0);
  EXPECT_THAT(table.host.log, testing::Contains("Turn:2   0 vs 1   result:-1"));
  EXPECT_EQ(std::ranges::count(table.host.notices, NoticeType::NoCloudTeamData), 6) << "as at any ranked launch";
  EXPECT_THAT(table.Take(), IsEmpty());
}

TEST(Database, CleansAndDeletes) {
  std::vector<TeamData> teams{Named(1, 0), Named(2, 4), Named(3, 4)};
  teams[1].userName = "Test";
  teams[1].fighter0->iconIndex = 6003;
  Table table({.opponents = teams});
  // The team of turn 0 goes, and the other two move up to indexes 0 and 1. Deleting index 2 then
  // does nothing, and deleting index 1 leaves the team that was prepared above.
  table.rules.DeleteInvalidData();
  table.rules.DeleteTeamData(2);
  table.rules.DeleteTeamData(1);

  ASSERT_EQ(table.rules.currentTeamData().teamDataList.size(), 1u);
  EXPECT_EQ(table.rules.GetTeamDataByIndex(0)->userName, "江湖杂鱼");
  EXPECT_EQ(table.rules.GetTeamDataByIndex(0)->userHeadIndex, 3);
}

}  // namespace
}  // namespace lantern::test
