// Battles: blows, deaths, rebirth and summons, and the bounds that end them.

#include "rules/battle.h"
#include "model/settings.h"
#include "rules/team_records.h"
#include "table.h"

namespace lantern::test {
namespace {

using testing::Contains;

// One attack and 100 life: it outlasts short exchanges, and what it has lost tells how hard it was
// hit, so 97 means a total of 3.
const Card kDummy = Hero(110, 1, 100);

// Plays one turn on a table that lives only for this call, so just the records survive. Tests that
// need the run afterwards, or a second battle, keep a Table of their own. The defaulted list adds
// cards beyond those the player is given, such as the animals that acts summon by id.
Records Fight(std::vector<Card> own, const TeamData& opponent, std::vector<Card> cards = {}) {
  return Table({.cards = std::move(cards), .given = std::move(own), .opponents = {opponent}}).EndTurn();
}

// The state at the start of each exchange.
Records Exchanges(Records records) {
  // The queue is reset before each exchange, so index 0 is the state after preparation and before
  // any blow, and index n the state after n exchanges. A battle decided in its first exchange
  // leaves a single record, and at(1) would throw.
  std::erase_if(records, [](const ViewData& record) { return record.reply != Reply::ResetFightersQueue; });
  return records;
}

// Such as "101:3/5 102:1/1".
std::string LineUp(const std::vector<FighterAnimPiece>& fighters) {
  std::string line;
  for (const FighterAnimPiece& f : fighters)
    line += (line.empty() ? "" : " ") + std::to_string(f.fighterID) + ":" + Values(f);
  return line;
}

// First 101 (2/3) meets 103 (3/4): 101 falls to the 3, and 103 keeps 2 life. Then 102 steps up,
// and its 5 finishes 103 while it takes 3 itself. The last record shows 101:2/3 and 102:5/9 again,
// so neither wounds nor deaths outlast the battle.
TEST(Battle, TheFrontFightersTradeBlowsUntilASideIsGone) {
  const Records records = Fight({Hero(101, 2, 3), Hero(102, 5, 9)}, Team({Hero(103, 3, 4)}));
  EXPECT_THAT(Story(records), ElementsAre("BattleStart", "ResetFightersQueue", "p0:Attack, e0:Attack",
                                          "p0:SufferAttackToDeath 3, e0:SufferAttack 2", "ResetFightersQueue",
                                          "p0:Attack, e0:Attack", "p0:SufferAttack 3, e0:SufferAttackToDeath 5",
                                          "BattleFinish 1", "NewRound 0 1", "StartPlayerTurn"));
  const ViewData& start = records.front();
  // Battle ids run on from the player's side to the opponent's: 101 and 102 hold 1 and 2, so the
  // first enemy gets 3.
  EXPECT_EQ(Ids({start.teammatesAnim[1].battleFighterID, start.enemiesAnim[0].battleFighterID}), Ids({2, 3}));
  EXPECT_FALSE(start.inBattle);
  EXPECT_TRUE(FirstOf(records, Reply::BattleFinish).inBattle);
  EXPECT_EQ(LineUp(records.back().teammatesAnim), "101:2/3 102:5/9");
}

// Results are seen from the player: 1 is a win, 0 a draw and -1 a loss. An empty side loses
// outright, while a side whose only fighter has no attack draws, even against an enemy that could
// strike.
TEST(Battle, Results) {
  EXPECT_EQ(ResultOf(Fight({Hero(101, 5, 5)}, Team({Hero(102, 5, 5)}))), 0) << "both fall";
  EXPECT_EQ(ResultOf(Fight({}, Team({kDummy}))), -1) << "nobody to send";
  EXPECT_EQ(ResultOf(Fight({Hero(101, 0, 5)}, Team({kDummy}))), 0) << "nobody to strike";
  EXPECT_EQ(ResultOf(Fight({Hero(101, 0, 1), Hero(102, 9, 9)}, Team({Hero(103, 5, 5)}))), 1)
      << "the unarmed stand back";
}

// Both fighters gain 1 life before striking and lose 1 to the blow, so neither can fall and only
// the exchange limit ends the battle, as a draw.
TEST(Battle, AnEndlessOneIsFoughtToTheExchangeLimitButShownOnlyInPart) {
  const Card grower = Hero(101, 1, 5).On(C::BeforeAttack, A::GetLife, O::Self, 1);
  const Records records = Fight({grower}, Team({grower}));
  // The shown part fills indexes 0 to kMaxBattleRecords - 1, and the finish still follows at the
  // next one, so a viewer gets an ending even when exchanges were left out.
  EXPECT_EQ(records.at(CloudHandler::kMaxBattleRecords).reply, Reply::BattleFinish);
  EXPECT_EQ(ResultOf(records), 0);
  EXPECT_EQ(records.back().reply, Reply::StartPlayerTurn);
  // GetLife is a lasting gain of 1 per exchange. The total therefore proves that the exchanges
  // went on to the limit after the records had stopped.
  EXPECT_EQ(records.back().teammatesAnim.at(0).life, 5 + kMaxExchanges);
}

// Without an act the first exchange would leave 10/12 against 8/20, and each row differs from that
// by what its act does. Fractions end up rounded upwards: 10 plus 15% is 11.5 and gives 12, while
// 8 less 70% is 2.4 and gives 3, which leaves 20 - 3 = 17 life. Fixed life may exceed the starting
// value: 20 + 9 - 8 = 21.
TEST(Battle, WhatAFighterPreparesShowsInTheNextExchanges) {
  const struct {
    A type;
    O object;
    int amount;
    const char* afterOneBlow;  // the player's 10/20 against the opponent's 8/30, before the second exchange
  } cases[] = {
      {A::FirstAttackImmune, O::Self, 0, "10/20 8/20"},
      {A::HalfEnemyAttack, O::Self, 0, "10/16 4/20"},
      {A::AttackMakeEnemyOneLife, O::Self, 0, "10/12 8/1"},
      {A::AddFixLife, O::Self, 5, "10/17 8/20"},
      {A::AddFixLife, O::Self, 9, "10/21 8/20"},
      {A::AddFixFighterProperty, O::Self, 2, "12/14 8/18"},
      {A::AddAttackRatio, O::Self, 15, "12/12 8/18"},
      {A::ReduceAttackRatio, O::FrontEnemy, 70, "10/17 3/20"},
      {A::DoubleAttack, O::Self, 0, "20/12 8/10"},
      {A::CopyAttack, O::FrontEnemy, 0, "8/12 8/22"},
      {A::Attack, O::FrontEnemy, 5, "10/12 8/15"},
      {A::Harm, O::All, 5, "10/7 8/15"},
      {A::HalfAttack, O::FrontEnemy, 5, "10/12 8/15"},
      {A::LoseLife, O::Self, 5, "10/7 8/20"},
      {A::AddLifeMaxRatio, O::Self, 50, "10/12 8/20"},
  };
  for (const auto& c : cases) {
    const Card fighter = Hero(101, 10, 20).On(C::Prepare, c.type, c.object, c.amount);
    // Index 1 is the state after one blow. It exists for these rows because neither side falls in
    // the first exchange.
    const ViewData view = Exchanges(Fight({fighter}, Team({Hero(102, 8, 30)}))).at(1);
    EXPECT_EQ(Values(view.teammatesAnim.at(0)) + " " + Values(view.enemiesAnim.at(0)), c.afterOneBlow)
        << MemberName(c.type);
  }
}

// The extra 4 is part of the life that a blow is taken from: 5 + 4 = 9, and the dummy's 1 leaves
// 8.
TEST(Battle, ABlowNeverHealsAFighterWithAnExtraProperty) {
  const Card sturdy = Hero(101, 1, 5).With(&Card::extraProperty, {4});
  EXPECT_EQ(Exchanges(Fight({sturdy}, Team({kDummy}))).at(1).teammatesAnim[0].life, 5 + 4 - 1);
}

// The snake deals only 1 of the dummy's 100 life, so a win within one exchange can come only from
// the poison. Against an absorbed first blow the poison is gone as well: the later blows do not
// kill the dummy, and the snake with its 3 life loses.
TEST(Battle, PoisonKillsInTheSameExchangeUnlessTheBlowIsAbsorbed) {
  const Card snake = Hero(101, 1, 3).On(C::Prepare, A::Poisonous, O::Self);
  const Records poisoned = Fight({snake}, Team({kDummy}));
  EXPECT_EQ(ResultOf(poisoned), 1);
  EXPECT_EQ(Exchanges(poisoned).size(), 1u);
  EXPECT_EQ(ResultOf(Fight({snake}, Team({kDummy.On(C::Prepare, A::FirstAttackImmune, O::Self)}))), -1);
}

TEST(Battle, AReachingWeaponHitsTheSecondEnemyOncePerBattle) {
  Table table({.given = {Hero(101, 1, 9), Weapon(1, 2).With(&Card::columnWeaponAttackCoverSecondEnemy, true)},
               .opponents = {Team({kDummy, kDummy})}});
  // The weapon arrives in the bag and has to be moved onto the fighter before it counts.
  table.Do(Command::BagToFighter, 0, 0);
  for (int battle = 0; battle < 2; ++battle) {
    // Two exchanges at 3 attack cost the front dummy 6, leaving 94. The second one has lost 3 just
    // once, leaving 97; a reach in both exchanges would have left 94 there too. The same line in
    // the second battle shows that the reach is renewed.
    EXPECT_EQ(LineUp(Exchanges(table.EndTurn()).at(2).enemiesAnim), "110:1/94 110:1/97");
  }
}

// The blow leaves the killer 19 life, and the bomber's dying harm of 50 takes it. Only then does
// the mourner answer its teammate's death, and the killer's own death follows as a later round.
// The mourner's AnimalDie act has nothing to answer, since only heroes fall here.
TEST(Battle, DeathFiresItsConditionsInOrderAndFurtherDeathsFollowInRounds) {
  const Card bomber = Hero(101, 1, 1).On(C::Die, A::Harm, O::FrontEnemy, 50);
  const Card mourner =
      Hero(102, 1, 9).On(C::TeammateDie, A::AddFixAttack, O::Self, 2).On(C::AnimalDie, A::AddExp, O::None, 9);
  const Card killer = Hero(103, 1, 20).On(C::Kill, A::AddFixAttack, O::Self, 7);
  // The slice skips the battle's start, the queue and the attack, and covers the six entries from
  // the blow to the finish, so their order is checked without gaps.
  const std::vector<std::string> story = Story(Fight({bomber, mourner}, Team({killer})));
  // The dead have no piece, so nothing shows for the bomber; the killer has no life left to answer with.
  EXPECT_THAT(std::vector(story.begin() + 3, story.begin() + 9),
              ElementsAre("p0:SufferAttackToDeath 1, e0:SufferAttack 1", "e0:SufferHarm 50", "p0:TeammateDieActivate",
                          "p0:AddFighterAttack 2", "e0:Die", "BattleFinish 1"));
  // Against a victim without a dying act the killer survives, and its Kill condition does fire.
  EXPECT_THAT(Story(Fight({Hero(101, 1, 1)}, Team({killer}))), Contains("e0:AddFighterAttack 7"));
}

// Each probed fighter carries an AddKey act that would raise the heart count if it still answered.
// An unchanged count therefore means that a fighter already taken off its side was passed over.
TEST(Battle, AFighterTakenOffItsSideWhileADeathIsAnsweredAnswersNoMore) {
  // The fallen one's last act boils the killer; the first mourner boils the second.
  const Card bomber = Hero(101, 1, 1).On(C::Die, A::Boil, O::FrontEnemy);
  const Card cook = Hero(102, 1, 9).On(C::TeammateDie, A::Boil, O::NextTeammate);
  // Returns the hearts held after one turn. The dummy behind the killer keeps the opposing side
  // manned once the killer has been boiled.
  const auto hearts = [&](const Card& mourner, const Card& killer) {
    Table table({.cards = {Animal(Settings::ZombieID, 1, 1)},
                 .given = {bomber, cook, mourner},
                 .opponents = {Team({killer, kDummy})}});
    table.EndTurn();
    return table.run().counters.heartNum;
  };
  const Card mourner = Hero(103, 1, 9);
  const Card killer = Hero(104, 1, 50);
  // Measured with neither fighter carrying AddKey, so whatever else the turn does to the hearts
  // cancels out of the comparisons.
  const int plain = hearts(mourner, killer);
  EXPECT_EQ(hearts(mourner.On(C::TeammateDie, A::AddKey, O::None, 1), killer), plain) << "the boiled mourner";
  EXPECT_EQ(hearts(mourner, killer.On(C::Kill, A::AddKey, O::None, 1)), plain) << "the boiled killer";
}

// The giant's 50 kills the phoenix in each exchange, so two exchanges mean exactly one rebirth.
// With both kinds prepared the phoenix returns with half of 9, rounded up to 5, although that kind
// was added last, and the one-life kind does not grant a second return.
TEST(Battle, RebirthHappensOnceAndHalfLifeComesFirst) {
  const Card phoenix = Hero(101, 1, 9).On(C::Prepare, A::RebornWithOneLife, O::Self);
  const TeamData giant = Team({Hero(102, 50, 50)});
  const Records one = Exchanges(Fight({phoenix}, giant));
  const Records half = Exchanges(Fight({phoenix.On(C::Prepare, A::RebornWithHalfLife, O::Self)}, giant));
  // These must stop the test on failure, because index 1 is read straight afterwards.
  ASSERT_EQ(one.size(), 2u);
  ASSERT_EQ(half.size(), 2u);
  EXPECT_EQ(Ids({one[1].teammatesAnim[0].life, half[1].teammatesAnim[0].life}), Ids({1, 5}));

  // The side's bonus is part of the life, and counts once in its half.
  const Card banner = Charm(1).With(&Card::CharacterPropertyBuff, {0, 6});
  // Life is 4 + 6 = 10 and its half is 5. Adding the bonus again after halving would give 11, and
  // halving only the hero's own 4 would give 8.
  const Records boosted =
      Exchanges(Fight({Hero(101, 1, 4).On(C::Prepare, A::RebornWithHalfLife, O::Self), banner}, giant));
  ASSERT_EQ(boosted.size(), 2u);
  EXPECT_EQ(boosted[0].teammatesAnim[0].life, 10);
  EXPECT_EQ(boosted[1].teammatesAnim[0].life, 5);
}

// The second Summon act finds both animals already out and adds nothing. The enemy's 12 life drops
// by 1, 2 and 3 as 101 and the two animals fall in turn, and the shepherd's 9 finishes the last 6.
// So the animals are certain to have died by the time the finish is recorded.
TEST(Summons, EnterAheadOfTheirSummonerAndGoHomeAfterwards) {
  const Card shepherd =
      Hero(102, 9, 99).On(C::Prepare, A::Summon, O::AllAnimals).On(C::Prepare, A::Summon, O::AllAnimals);
  const Records records =
      Fight({Hero(101, 1, 1), shepherd, Animal(1, 2, 1), Animal(2, 3, 1)}, Team({Hero(103, 1, 12)}));
  const ViewData first = Exchanges(records).at(0);
  EXPECT_EQ(LineUp(first.teammatesAnim), "101:1/1 1:2/1 2:3/1 102:9/99");
  // A summoned fighter takes the next battle id after the three that started, and has no stand in
  // the team, hence -1.
  EXPECT_EQ(Ids({first.teammatesAnim[1].battleFighterID, first.teammatesAnim[1].baseIndex}), Ids({4, -1}));

  const SlotAnimPiece pen = FirstOf(records, Reply::BattleFinish).playerBagSlotsAnim[0];
  EXPECT_TRUE(pen.summoned && pen.died);
  const ViewData& after = records.back();
  // The flags belong to the battle only; by the next turn the animal is back in its slot, ready to
  // be summoned again.
  EXPECT_FALSE(after.playerBagSlotsAnim[0].summoned || after.playerBagSlotsAnim[0].died);
  EXPECT_EQ(LineUp(after.teammatesAnim), "101:1/1 102:9/99");
}

// The bag holds animal 1 at 4/6 and a zombie at 3/3, and the chick is 2/2. Of the recorded ids
// only the one flagged true comes out. AddSummonBuff raises both following summons by 2, while the
// temporary kind is used up by the first: 1 enters at 6/8 and the chick stays 2/2.
TEST(Summons, EveryWayToSummon) {
  const Card summoner = Hero(101, 1, 99);
  const auto with = [&](A type, O object, int amount = 0) { return summoner.On(C::Prepare, type, object, amount); };
  // Sets the buff and then summons animal 1. The order matters, as the acts run in the order they
  // were added and the buff must be in place first.
  const auto before = [&](A type, int amount) {
    return with(type, O::None, amount).On(C::Prepare, A::SummonAnimal, O::None, 1);
  };
  const std::pair<Card, std::string> cases[] = {
      {with(A::SummonAndDoubleProperty, O::FirstAnimal), "1:8/12 101:1/99"},
      {with(A::SummonAndDuplicate11, O::FirstAnimal), "1:4/6 1:1/1 101:1/99"},
      {with(A::SummonEnemy, O::FirstAnimal), "101:1/99 against 1:4/6"},
      {with(A::SummonChick, O::None), "3017:2/2 101:1/99"},
      {with(A::SummonZombies, O::None), "3014:3/3 101:1/99"},
      {with(A::SummonRandomAnimal, O::None), "1:4/6 101:1/99"},
      {with(A::SummonRandomAnimal11, O::None), "1:1/1 101:1/99"},
      {with(A::SummonAnimal, O::None, kFiller), "101:1/99"},
      {with(A::SummonRecord, O::None)
           .With(&Card::swallowIdList, {3017, 1})
           .With(&Card::swallowIdFreeList, {false, true}),
       "1:4/6 101:1/99"},
      {before(A::AddSummonBuff, 2).On(C::Prepare, A::SummonChick, O::None), "1:6/8 3017:4/4 101:1/99"},
      {before(A::AddTempSummonBuff, 2).On(C::Prepare, A::SummonChick, O::None), "1:6/8 3017:2/2 101:1/99"},
      {with(A::SummonChick, O::None).On(C::Summon, A::AddFixLife, O::SummonedFighter, 5), "3017:2/7 101:1/99"},
  };
  for (const auto& [card, expected] : cases) {
    const Card zombie = Animal(Settings::ZombieID, 3, 3).With(&Card::level, 5);
    const Card chick = Animal(Settings::ChickID, 2, 2).With(&Card::level, 5);
    ViewData view = Exchanges(Fight({card, Animal(1, 4, 6), zombie}, Team({kDummy}), {chick})).at(0);
    // Those summoned to the enemy's side stand ahead of the dummy, so removing the last fighter
    // leaves just them.
    view.enemiesAnim.pop_back();
    const std::string defectors = LineUp(view.enemiesAnim);
    EXPECT_EQ(LineUp(view.teammatesAnim) + (defectors.empty() ? "" : " against " + defectors), expected);
  }
}

// The queen's dying act fills the side before her rebirth is considered, so she finds no stand and
// a bee is last in line.
TEST(Summons, AFullSideTakesNoSummonAndAllowsNoRebirth) {
  ActionUnit swarm = MakeAct(C::Die, A::SummonAnimal, O::None, 1);
  swarm.funcTimes.baseAmount = Settings::BattleUnitLimit;
  const Card queen = Hero(101, 1, 1).With(&Card::rebornWithOneLife, true).On(swarm);
  const std::vector<Card> bee{Animal(1, 1, 1)};
  const ViewData view = Exchanges(Fight({queen}, Team({kDummy}), bee)).at(1);
  EXPECT_EQ(view.teammatesAnim.size(), 8u);
  EXPECT_EQ(view.teammatesAnim.back().fighterID, 1);

  // While preparing, the hero still holds one stand, so the same number of summons is one too
  // many: seven bees enter and exactly one is refused.
  swarm.conditionType = C::Prepare;
  const std::vector<std::string> story = Story(Fight({Hero(101, 1, 1).On(swarm)}, Team({kDummy}), bee));
  EXPECT_EQ(std::ranges::count(story, "p7:SummonNoSpace 1"), 1);
}

// The flute would summon before each of its bearer's attacks, but the limit of 1 holds it to the
// first. Finding one again in the second battle shows that the count starts over.
TEST(Summons, AnItemSummonsUpToItsLimitInEachBattle) {
  const Card flute = Weapon(2, 0).With(&Card::summonMax, 1).On(C::BeforeAttack, A::SummonAnimal, O::None, 1);
  Table table({.cards = {Animal(1, 1, 1)}, .given = {Hero(101, 1, 5), flute}, .opponents = {Team({kDummy})}});
  table.Do(Command::BagToFighter, 0, 0);
  for (int battle = 0; battle < 2; ++battle) EXPECT_EQ(std::ranges::count(Story(table.EndTurn()), "p0:Summoned"), 1);
}

// Outside a battle the animal gets a real stand, index 1, unlike the -1 of one summoned in battle.
// It still leaves once the next battle is over.
TEST(Summons, OneMadeWhilePreparingTakesAFreeStandForOneBattle) {
  Table table({.cards = {Animal(1, 1, 1)},
               .given = {Hero(101, 1, 1).On(C::Buy, A::SummonAnimal, O::None, 1)},
               .opponents = {Team({kDummy})}});
  EXPECT_EQ(table.View().teammatesAnim.at(1).baseIndex, 1);
  table.EndTurn();
  EXPECT_EQ(table.Teammates(), Ids{101});
}

// For the hero only the plain gain of 1 lasts, 1/9 becoming 2/10, and the fixed 20 is dropped. For
// the animal in the bag the fixed attack stays, 1 + 3 = 4, while the fixed life goes.
TEST(AfterBattle, LastingGainsAndItemsFixedAttackStayAndTheRestGoes) {
  const Card veteran = Hero(101, 1, 9)
                           .On(C::Prepare, A::AddFighterProperty, O::Self, 1)
                           .On(C::Prepare, A::AddFixFighterProperty, O::Self, 20)
                           .On(C::Prepare, A::AddFixAttack, O::FirstAnimal, 3)
                           .On(C::Prepare, A::AddFixLife, O::FirstAnimal, 3);
  const ViewData after = Fight({veteran, Animal(1, 1, 1)}, Team({kDummy})).back();
  EXPECT_EQ(Values(after.teammatesAnim[0]), "2/10");
  EXPECT_EQ(Values(after.playerBagSlotsAnim[0]), "4/1");
}

// The priest and both summoned copies of animal 1 fall. Blessings add up by id: 101 has died once
// and gets 1, animal 1 twice and gets 2. The animal then handed out is 1/1 plus 2, so 3/3, and the
// priest becomes 2/2.
TEST(AfterBattle, TheDeadAreBlessedAndRemembered) {
  const Card priest = Hero(101, 1, 1)
                          .On(C::Prepare, A::SummonAnimal, O::None, 1)
                          .On(C::Prepare, A::SummonAnimal, O::None, 1)
                          .On(C::BattleFinish, A::BlessDied, O::None, 1)
                          .On(C::BattleFinish, A::GetRandomDieAnimal, O::None)
                          .On(C::TurnStartAndLiveLastBattle, A::AddMoney, O::None, 9);
  Table table({.cards = {Animal(1, 1, 1)}, .given = {priest}, .opponents = {Team({kDummy})}});
  const ViewData after = table.EndTurn().back();
  const TeamData captured = CaptureTeam(table.run(), nullptr);
  EXPECT_EQ(captured.IDBlessList, Ids({101, 1}));
  EXPECT_EQ(captured.lifeBlessList, Ids({1, 2}));
  EXPECT_EQ(Values(after.playerBagSlotsAnim[0]), "3/3");
  EXPECT_EQ(Values(after.teammatesAnim[0]), "2/2");
  // The priest did not live through the battle, so the 9 for survivors is not paid.
  EXPECT_EQ(after.playerMoney, 4);
}

// The programs run away by sheer repetition, by acts that set themselves off again, or by a
// fighter whose half life is still 0 when reborn. Each must end as a draw, even though the
// player's 50/50 hero would easily beat a 1/1.
TEST(Runaways, AnOpponentsEndlessProgramIsADrawAndThePlayersNextTurnIsWhole) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  const Card plain = Hero(102, 1, 1);
  ActionUnit repeated = MakeAct(C::Prepare, A::AddLuck, O::Self, kHuge);
  repeated.funcTimes.baseAmount = kHuge;
  const Card nesting = Animal(1, 1, 1).On(C::TurnStart, A::PlayTurnStartResult, O::SelfItem);
  Card selfDoubling = Animal(1, 1, 1).On(C::Prepare, A::GetDieAct, O::SelfItem).On(C::Die, A::AddKey, O::None);
  selfDoubling.initialPlayResult[0].funcTimes.baseAmount = 99;
  TeamData armed = Team({plain});
  armed.items_fighter0 = {selfDoubling.Copy()};

  const TeamData opponents[] = {
      Team({plain.On(repeated)}),
      Team({plain.On(C::Prepare, A::PlayTurnStartResult, O::FirstAnimal)}, {nesting}),
      Team({plain.On(C::Prepare, A::FeedOrangeTea, O::Self, kHuge)}),
      Team({plain.On(C::Prepare, A::Dress, O::Self).On(C::BeforeDress, A::AddDressTimes, O::Self, kHuge)}),
      Team({plain.On(C::Prepare, A::AddPrepareTimes, O::None, kHuge), plain}),
      Team({Hero(102, 1, 0).On(C::Die, A::RebornWithHalfLife, O::Self)}),
      armed,
  };
  // One runaway is counted and logged once per turn, however much was cut off. The money of 4 + 1
  // shows that the player's TurnStart act still ran after the battle had used up its allowance.
  for (const TeamData& opponent : opponents) {
    SCOPED_TRACE(&opponent - opponents);
    const Card earner = Hero(101, 50, 50).On(C::TurnStart, A::AddMoney, O::None, 1);
    Table table({.cards = {plain, Hero(103, 1, 1)}, .given = {earner}, .opponents = {opponent}});
    const Records records = table.EndTurn();
    EXPECT_EQ(ResultOf(records), 0);
    EXPECT_LE(std::ranges::count(records, true, &ViewData::inBattle), CloudHandler::kMaxBattleRecords);
    EXPECT_EQ(table.money(), 4 + 1);
    EXPECT_EQ(table.host.log.size(), 1u);
    EXPECT_EQ(table.run().budget.runawayCount(), 1);
  }
}

// Two separate bounds: the number of acts one command may perform, and how deeply acts may set off
// further acts.
TEST(Runaways, OneCommandPerformsTenThousandActsAndNestsSixtyFourDeep) {
  ActionUnit wide = MakeAct(C::Refresh, A::AddLuck, O::Self, 1);
  wide.funcTimes = {20'000, 20'000};
  Table spender({.given = {Hero(101, 1, 1).On(wide)}});
  // hasBuff gives the amount of the buff, so with 1 luck per act it counts the acts performed.
  const auto luck = [&] { return spender.run().player.fighters[0]->hasBuff(BuffType::Luck); };
  spender.Refresh();
  EXPECT_EQ(luck(), 10'000);
  spender.Refresh();
  EXPECT_EQ(luck(), 20'000) << "the next command has the whole budget";
  // One report for each command that was cut short, not one for each refused act.
  EXPECT_EQ(spender.host.log.size(), 2u);

  // Each level gains a heart, then sets off its own turn-start acts once more.
  const Card mirror = Charm(1)
                          .On(C::Refresh, A::PlayTurnStartResult, O::SelfItem)
                          .On(C::TurnStart, A::AddKey, O::None, 1)
                          .On(C::TurnStart, A::PlayTurnStartResult, O::SelfItem);
  Table nester({.given = {mirror}});
  const int hearts = nester.run().counters.heartNum;
  nester.Refresh();
  // The Refresh act takes up a level without giving a heart, so the gain stays below 64. The lower
  // bound shows that the nesting really went deep before it was stopped.
  EXPECT_THAT(nester.run().counters.heartNum - hearts, testing::AllOf(testing::Ge(60), testing::Lt(64)));
  EXPECT_EQ(nester.host.log.size(), 1u);
}

// The hive answers the dummy's attack by asking for 100 animals and a million slots. The side
// passes the eight of the full-side test but stops at 64, and the bag stops at 36. The player's
// hero survives the first blow with 1 life, so the state after it is recorded.
TEST(Runaways, NeitherABagNorASideGrowsWithoutEnd) {
  ActionUnit swarm = MakeAct(C::OtherTeammateAttack, A::SummonAnimal, O::None, 1);
  swarm.funcTimes = {100};
  const Card hive = Charm(2).On(swarm).On(C::OtherTeammateAttack, A::AddBagSlot, O::None, 1'000'000);
  const ViewData view = Exchanges(Fight({Hero(101, 1, 2)}, Team({kDummy}, {hive}), {Animal(1, 1, 1)})).at(1);
  EXPECT_EQ(view.enemiesAnim.size(), 64u);
  EXPECT_EQ(view.enemyBagSlotsAnim.size(), 36u);
}

// Few acts are performed here; the cost lies in working out values that depend on one another.
// This bound is therefore separate from the one on acts, but it ends the battle in the same way,
// as a draw with a single report.
TEST(Runaways, ValuesThatReadTheWholeSideOverAndOverCostABoundedAmount) {
  ActionUnit swarm = MakeAct(C::OtherTeammateAttack, A::SummonAnimal, O::None, 1);
  swarm.funcTimes = {100};
  const Card hive = Charm(2).On(swarm);
  // One stronger than the best of the others, whose attack is worked out the same way. Unbounded, the 64 of them
  // would have this end of turn look through about a hundred million values.
  const Card rival = Animal(1, 0, 1).With(&Card::attack, {1, 0, 1, V::BestTeammateAttack});
  const Card earner = Hero(101, 1, 1000).On(C::TurnStart, A::AddMoney, O::None, 1);
  Table table({.cards = {rival}, .given = {earner}, .opponents = {Team({kDummy}, {hive})}});

  const Records records = table.EndTurn();
  const WorkBudget& budget = table.run().budget;
  EXPECT_EQ(ResultOf(records), 0);
  EXPECT_EQ(budget.runawayCount(), 1);
  EXPECT_THAT(table.host.log, ElementsAre(testing::HasSubstr("read too many")));
  EXPECT_LT(budget.mostReadings(), WorkBudget::kMaxReadingCost + 10'000) << "what is refused costs little";
  EXPECT_EQ(table.money(), 4 + 1) << "the next turn starts in full";

  // A new command starts with fresh readings, so the log does not grow.
  table.Refresh();
  EXPECT_EQ(table.host.log.size(), 1u);
}

// The formula is a base of 5 plus the turn number, 1 here. Once the bound is passed it falls back
// to the bare 5 rather than failing.
TEST(Runaways, PastTheReadingBoundAFormulaGivesItsBaseUntilTheNextCommand) {
  Table table({.given = {Hero(101, 0, 1).With(&Card::attack, {5, 0, 1, V::Turn})}});
  const Fighter& hero = *table.run().player.fighters[0];
  EXPECT_EQ(hero.GetAttack(), 5 + 1);
  // Asks for the entire bound in one go. The refusal leaves the budget spent, which is what the
  // next call to GetAttack meets.
  EXPECT_FALSE(table.run().budget.Read(WorkBudget::kMaxReadingCost));
  EXPECT_EQ(hero.GetAttack(), 5);
  EXPECT_THAT(table.host.log, ElementsAre(testing::HasSubstr("read too many")));
  EXPECT_EQ(table.View().teammatesAnim[0].attack, 5 + 1);
}

// An entry on the stack makes GetAttack look like part of a formula still being worked out, so it
// shares that formula's count of readings instead of starting its own.
TEST(Runaways, PastTheReadingsThatOneFormulaMayMakeTheNextGivesItsBaseToo) {
  Table table({.given = {Hero(101, 0, 1).With(&Card::attack, {5, 0, 1, V::Turn})}});
  const Fighter& hero = *table.run().player.fighters[0];
  OpenFormulas& open = table.run().openFormulas;
  const FuncNumber outer;
  open.stack.push_back(&outer);
  open.readings = OpenFormulas::kMaxReadings;
  EXPECT_EQ(hero.GetAttack(), 5);
  // The stack holds a bare pointer to the local outer, so it must be emptied before that goes
  // away. The count is left at its maximum on purpose: a formula that starts on an empty stack has
  // to reset it by itself.
  open.stack.clear();
  EXPECT_EQ(hero.GetAttack(), 5 + 1) << "the next formula reads afresh";
}

}  // namespace
}  // namespace lantern::test
