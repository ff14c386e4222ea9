// The turn cycle, the end of a run, and what passes between a run and the server.

#include <ctime>

#include "rules/battle_launch.h"
#include "rules/team_records.h"
#include "table.h"

namespace lantern::test {
namespace {

// The strengths settle the result: the champion beats the weakling, loses to the giant and draws
// against itself.
const Card kChampion = Hero(101, 50, 50);
const TeamData kWeakling = Team({Hero(102, 1, 1)});
const TeamData kGiant = Team({Hero(103, 99, 99)});

// The local date, as year, month from 1 and day.
Ids Today() {
  const std::time_t now = std::time(nullptr);
  std::tm date{};
  localtime_r(&now, &date);
  // The C library counts tm_year from 1900 and tm_mon from 0, hence the two corrections.
  return {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday};
}

TEST(Turns, AGameBeginsWithItsCharacterAndHandsControlToThePlayer) {
  // The Buy act is there to show that the starting character is not bought: had it fired, the
  // money would not be 3.
  Table table({.cards = {kChampion.On(C::Buy, A::AddMoney, O::None, 9)}});
  table.rules.NewGame(GameMode::Story, {}, 101);
  const Records records = table.Take();

  EXPECT_THAT(Story(records), ElementsAre("NewRound 0 1", "StartPlayerTurn"));
  const ViewData& view = records.back();
  EXPECT_EQ(Ids({view.turn, view.playerMoney, view.moneyNextTurn, view.heartNum, view.level, view.refreshPrice,
                 view.levelUpNeedBuyNum}),
            Ids({1, 3, 4, 5, 1, 1, 3}));
  // The bag opens with six empty slots, and an empty slot still carries a price of -1 and an
  // improve amount of 1.
  EXPECT_EQ(view.playerBagSlotsAnim, std::vector(6, SlotAnimPiece{.buyPrice = -1, .improveAmount = 1}));
  EXPECT_EQ(table.Teammates(), Ids{101});
  EXPECT_THAT(table.host.requests, IsEmpty());
}

TEST(Turns, TenWinsEndTheRunAndEachTurnPaysItsIncome) {
  Table table({.given = {kChampion}, .opponents = {kWeakling}});
  Ids incomes;
  for (int win = 1; win < 10; ++win) {
    const Records records = table.EndTurn();
    // Unspent money is gone once the battle starts, so the amounts collected below are pure
    // income.
    EXPECT_EQ(FirstOf(records, Reply::BattleStart).playerMoney, 0);
    incomes.push_back(records.back().playerMoney);
  }
  // The income grows by 1 a turn from 4 and stops at 10.
  EXPECT_EQ(incomes, Ids({4, 5, 6, 7, 8, 9, 10, 10, 10}));
  EXPECT_EQ(table.View().level, 4);  // 27 experience: 6 + 6 + 8, and 7 over
  EXPECT_FALSE(table.run().IsOver());

  // The tenth win ends the run at once: BattleFinish is the last record, with no new round and no
  // income after it.
  const ViewData last = table.EndTurn().back();
  EXPECT_EQ(last.reply, Reply::BattleFinish);
  EXPECT_EQ(Ids({last.winProgress, last.heartNum, last.playerMoney}), Ids({10, 5, 0}));
  EXPECT_TRUE(table.run().IsOver());
  EXPECT_THAT(table.EndTurn(), IsEmpty()) << "the hearts that are left start no further turn";
}

TEST(Turns, FiveLossesEndTheRunAndADrawCostsNothing) {
  // Team's third argument is the turn the opponent belongs to. The giant without one serves turns
  // 1 to 4, the champion draws turn 5 and the second giant wins turn 6, which gives six entries
  // for five losses.
  Table table(
      {.given = {kChampion}, .opponents = {kGiant, Team({kChampion}, {}, 5), Team({Hero(103, 99, 99)}, {}, 6)}});
  Ids hearts;
  while (!table.run().IsOver()) hearts.push_back(table.EndTurn().back().heartNum);
  EXPECT_EQ(hearts, Ids({4, 3, 2, 1, 1, 0}));
}

TEST(Turns, ExperienceRaisesOneLevelAtATimeAndStopsAtTheLast) {
  Table table({});
  const auto gain = [&](int exp) {
    const ViewData view = table.Do(Command::AddExp, exp).at(0);
    return Ids{view.level, view.exp};
  };
  // The steps cost 6, 6, 8, 10 and 12, and one grant climbs at most one of them. 20 - 6 leaves 14,
  // enough for the next level, but that waits for the next grant: 14 + 1 - 6 = 9.
  EXPECT_EQ(gain(20), Ids({2, 14}));
  EXPECT_EQ(gain(1), Ids({3, 9}));
  EXPECT_EQ(gain(1), Ids({4, 2}));
  EXPECT_EQ(gain(19), Ids({5, 11}));
  EXPECT_EQ(gain(1), Ids({6, 0}));
  // At level 6 further experience is dropped, not stored.
  EXPECT_EQ(gain(5), Ids({6, 0}));
  EXPECT_THAT(table.Do(Command::AddExp, 0), IsEmpty());
}

TEST(Turns, TurnEndRecordsComeAsABatchBeforeTheBattleAndTurnStartOnesAfterIt) {
  const Card clock = Charm(1)
                         .On(C::TurnStart, A::AddExp, O::None, 1)
                         .On(C::BattleWin, A::AddMoneyNextTurn, O::None, 2)
                         .On(C::BattleFinish, A::AddMoney, O::None, 3)
                         .On(C::TurnEnd, A::AddMoneyNextTurn, O::None, 4);
  Table table({.given = {kChampion, clock}, .opponents = {kWeakling, Team({kChampion}, {}, 2)}});
  // Called on the rules directly, so that the host's batches can be inspected one by one.
  table.rules.EndTurn();

  ASSERT_EQ(table.host.batches.size(), 2u);
  EXPECT_THAT(Story(table.host.batches[0]), ElementsAre("bag0:SettleActivate", "bag0:GainMoneyNextTurn 4"));
  const std::vector<std::string> story = Story(table.host.batches[1]);
  EXPECT_EQ(story.front(), "BattleStart");
  // Just the last eight records are compared, which leaves out the course of the fight. The
  // BattleFinish and BattleWin acts answer after NewRound, so their gains land in the new turn.
  EXPECT_THAT(std::vector(story.end() - 8, story.end()),
              ElementsAre("BattleFinish 1", "NewRound 0 1", "bag0:GainMoney 3", "AddMoney", "bag0:GainMoneyNextTurn 2",
                          "bag0:GrowActivate", "bag0:GainExp 1", "StartPlayerTurn"));
  // The income of 4, the 4 promised at the turn's end and the 3 paid after the battle. The 2 for
  // the win came after the new turn's money had been settled and are not part of it.
  EXPECT_EQ(table.money(), 4 + 4 + 3);
  EXPECT_THAT(Story(table.EndTurn()), testing::Not(testing::Contains("bag0:GainMoneyNextTurn 2"))) << "after a draw";
}

TEST(Turns, AnEventBattleKeepsTheMoneyAndTheTurn) {
  Table table({.given = {kChampion}, .money = 7});
  // A null team starts nothing and sends no record.
  table.rules.LaunchEventBattle(nullptr);
  EXPECT_THAT(table.Take(), IsEmpty());

  table.rules.LaunchEventBattle(&kWeakling);
  const ViewData last = table.Take().back();
  EXPECT_EQ(last.reply, Reply::ReturnToPrepareUI);
  // A turn battle would empty the purse first. Here the 7 coins stay and 4 are added, the win
  // counts towards the run, and the turn number does not move.
  EXPECT_EQ(Ids({last.turn, last.playerMoney, last.winProgress, last.inBattle}), Ids({1, 7 + 4, 1, false}));
}

TEST(Turns, ALaunchWithoutAnyOpponentIsAnErrorThatCostsNothing) {
  Table table({});
  CloudHandler run(table.content, table.host, table.random);
  run.counters.playerMoney = 7;
  LaunchBattle(run, nullptr, BattleKind::Turn);
  run.FinishHandle();
  // The money must still be 7: an ordinary launch empties it, so a launch that fails has to stop
  // before that point.
  EXPECT_EQ(FirstOf(table.Take(), Reply::Error).playerMoney, 7);
  EXPECT_THAT(table.host.notices, ElementsAre(NoticeType::NoCloudTeamData, NoticeType::NoTeamData));
}

TEST(Turns, WhatIsNoCommandOrComesBeforeAGameDoesNothing) {
  Table table({});
  // Two commands exist but have no effect on a run, and the other two values lie just outside the
  // enumeration at either end.
  for (const Command command : {Command::Unlock, Command::DeleteTeamData, Command{-1}, Command{kCommandCount}}) {
    EXPECT_THAT(table.Do(command), IsEmpty());
  }
  // This dispatcher was given no NewGame, so there is no run for its commands to act on.
  CommandDispatcher idle(table.content, {}, table.host, table.random);
  for (const Command command : {Command::EndTurn, Command::ManualRefreshMarket}) idle.TransferCommand(command);
  EXPECT_THAT(table.Take(), IsEmpty());
}

// A ranked game with a user, whose packaged opponent is called "Packaged".
Scenario Ranked(std::optional<TeamData> serverTeam) {
  // An empty serverTeam means that the server has no opponent to give. The packaged one carries a
  // name so that a test can tell from BattleStart which of the two was used.
  Scenario scenario{.given = {kChampion}, .opponents = {kWeakling}, .mode = GameMode::Ranked};
  scenario.opponents[0].userName = "Packaged";
  scenario.host.user = UserData{.uid = "u1", .userName = "Mei", .headIconIndex = 4};
  scenario.host.switches.upLoadData = true;
  scenario.host.serverTeam = std::move(serverTeam);
  scenario.host.addScore = 12;
  return scenario;
}

// As strong as the weakling, so a battle ends the same way whichever opponent turns up; just the
// name and the head differ.
TeamData Stranger() {
  TeamData team = kWeakling;
  team.userName = "Stranger";
  team.userHeadIndex = 9;
  return team;
}

TEST(Ranked, UploadsFetchesReportsAndPrefetchesInOrder) {
  Table table(Ranked(Stranger()));
  const Records records = table.EndTurn();

  // The first two requests come from starting the game. The prefetched team has not arrived by the
  // end of the turn, so a fetch has to follow, and it comes after the player's own upload.
  EXPECT_THAT(table.host.requests,
              ElementsAre("report 1 0", "prefetch 1 5", "upload", "fetch 1 5", "report 1 1", "prefetch 2 5"));
  EXPECT_EQ(records.front().replyStr, "Stranger");
  EXPECT_THAT(Story(records), testing::IsSupersetOf({"BattleStart 9", "BattleFinish 1 12", "NewRound 12"}));
  EXPECT_THAT(table.host.notices, IsEmpty());
}

TEST(Ranked, AKeptTeamIsKeptBeforeAnyRankedExchangeAndAgainAfterTheUpload) {
  const auto requests = [](GameMode mode, bool tutorialFinished) {
    Scenario scenario = Ranked(Stranger());
    scenario.mode = mode;
    scenario.host.switches.saveIntoLocalFile = true;
    scenario.host.tutorialFinished = tutorialFinished;
    Table table(scenario);
    // Drops what the start of the game requested, leaving the requests of the turn end alone.
    table.host.requests.clear();
    table.EndTurn();
    return table.host.requests;
  };
  // The second keep comes from the upload. With the tutorial unfinished there is neither upload
  // nor fetch, so one keep remains, but the result is still reported. A story game does no more
  // than keep the team.
  EXPECT_THAT(requests(GameMode::Ranked, true),
              ElementsAre("keep", "upload", "keep", "fetch 1 5", "report 1 1", "prefetch 2 5"));
  EXPECT_THAT(requests(GameMode::Ranked, false), ElementsAre("keep", "report 1 1", "prefetch 2 5"));
  EXPECT_THAT(requests(GameMode::Story, true), ElementsAre("keep"));
}

TEST(Ranked, TheOpponentAndTheRequestsDependOnTheCircumstances) {
  // The flags are the expected requests and notice. A prefetched team replaces the fetch, but not
  // during the tutorial, where the packaged opponent is used even if one has arrived. The notice
  // appears when a ranked game had to do without a server team, not when local opponents were
  // chosen.
  const struct {
    const char* name;
    void (*change)(Scenario&);
    const char* opponent;
    bool uploads, fetches, notice;
  } cases[] = {
      {"prefetched", [](Scenario& s) { s.host.prefetchArrives = true; }, "Stranger", true, false, false},
      {"server has none", [](Scenario& s) { s.host.serverTeam.reset(); }, "Packaged", true, true, true},
      {"local opponents", [](Scenario& s) { s.host.switches.useLocalData = true; }, "Packaged", true, false, false},
      {"upload off", [](Scenario& s) { s.host.switches.upLoadData = false; }, "Stranger", false, true, false},
      {"no user", [](Scenario& s) { s.host.user.reset(); }, "Stranger", false, true, false},
      {"tutorial", [](Scenario& s) { s.host.tutorialFinished = false; }, "Packaged", false, false, true},
      {"tutorial, prefetched", [](Scenario& s) { s.host.tutorialFinished = false, s.host.prefetchArrives = true; },
       "Packaged", false, false, false},
      {"story", [](Scenario& s) { s.mode = GameMode::Story; }, "Packaged", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario scenario = Ranked(Stranger());
    c.change(scenario);
    Table table(scenario);
    EXPECT_EQ(table.EndTurn().front().replyStr, c.opponent);
    // Compared with a bool, a count must be exactly 0 or 1, so a request sent twice fails too.
    EXPECT_EQ(std::ranges::count(table.host.requests, "upload"), c.uploads);
    EXPECT_EQ(std::ranges::count(table.host.requests, "fetch 1 5"), c.fetches);
    EXPECT_EQ(std::ranges::count(table.host.notices, NoticeType::NoCloudTeamData), c.notice);
  }
}

TEST(Ranked, AFailureInTheTurnEndIsLoggedAndAnErrorTakesThePlaceOfItsRecords) {
  Table table(Ranked(Stranger()));
  // Set after the table is built, because starting a ranked game already sends a report.
  table.host.reportThrows = true;
  const Records records = table.EndTurn();
  // The battle's records are discarded along with the failed turn end, leaving the error alone in
  // the batch. The run has left the battle, and the command at the end shows that it still accepts
  // input.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].reply, Reply::Error);
  EXPECT_FALSE(records[0].inBattle);
  EXPECT_THAT(table.host.log, ElementsAre("the line is down"));
  EXPECT_EQ(table.Do(Command::AddMoney, 1).size(), 1u);
}

TEST(Capture, HoldsTheTeamByStandAndTheBagByStack) {
  const Card berry = Charm(3).Stackable();
  Scenario scenario = Ranked(Stranger());
  scenario.given = {kChampion, Hero(102, 1, 1), Helmet(2, 5), berry, berry};
  Table table(scenario);
  table.Do(Command::MoveTeammate, 1, 2);
  // Equipment slot 3 is the helmet place of the second teammate in the list, 2 * 1 + 1, although
  // that teammate now stands on 2. The capture goes by stand and files the helmet under fighter 2,
  // with a null for the missing weapon.
  table.Do(Command::BagToEquip, 0, 3);
  // Read on both sides of the turn end, so a run across midnight still matches one of the two
  // dates.
  const Ids before = Today();
  table.EndTurn();
  const Ids after = Today();

  const TeamData& team = table.host.captured.at(0);
  EXPECT_EQ(team.fighter0->itemID, 101);
  EXPECT_EQ(team.fighter1, nullptr);
  EXPECT_THAT(team.items_fighter1, IsEmpty());
  EXPECT_THAT(team.items_fighter2, ElementsAre(nullptr, testing::Pointee(testing::Field(&ItemDetails::itemID, 2))));
  EXPECT_THAT(team.bagItem0, IsEmpty());
  // The helmet left slot 0 empty, and the two berries share slot 1 as one stack.
  EXPECT_EQ(team.bagItem1.size(), 2u);
  EXPECT_EQ(team.userName, "Mei");
  EXPECT_EQ(team.uid, "u1");
  EXPECT_EQ(team.peachBuff, Ids({1, 1}));
  EXPECT_EQ(Ids({team.userHeadIndex, team.turn, team.heartNum, team.level, team.improveAmount}), Ids({4, 1, 5, 1, 1}));
  EXPECT_THAT(Ids({team.year, team.month, team.day}), testing::AnyOf(before, after)) << "the day of the capture";
}

TEST(Capture, WithoutAUserTheFirstTeammateLendsItsHead) {
  Table table({.cards = {kChampion.With(&Card::iconIndex, 6003)}});
  EXPECT_EQ(CaptureTeam(table.run(), nullptr).userHeadIndex, 0) << "an empty team";
  table.Give(101);
  const TeamData team = CaptureTeam(table.run(), nullptr);
  // Icon 6003 comes out as head 3, while the empty team above falls back to head 0.
  EXPECT_EQ(team.userHeadIndex, 3);
  EXPECT_EQ(team.userName, "江湖杂鱼");
  EXPECT_EQ(team.uid, std::nullopt);
}

}  // namespace
}  // namespace lantern::test
