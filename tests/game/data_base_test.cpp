/*
 * Drives the database screen through its buttons and input fields, then checks both what the
 * screen shows and what the rules hold. Each test builds an Archive, a game that has already
 * opened the screen, and works it with Fill and Push. The outcome is read back from the widgets,
 * from the game's log of commands and from the dispatcher's team lists. The helpers reach the
 * dispatcher through a singleton, so they see the game that is running, and a test that changes
 * the current list changes what they return.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/text/text_input.h"
#include "engine/widgets/image.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/command_center.h"
#include "game/services/display_texts.h"
#include "game/stage/fighter_control.h"
#include "game/stage/view_manager.h"
#include "harness/test_game.h"
#include "harness/tutorial_pupil.h"
#include "model/json_forms.h"
#include "rules/cloud_handler.h"

namespace lantern::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The tutorial steps that the replay test waits for, the first at the start of the battle and the
// second at its result.
constexpr int kBattleLesson = 9;
constexpr int kResultLesson = 11;

CommandDispatcher& Dispatcher() { return CommandCenter::Instance()->Dispatcher(); }
// This is the list that is current at the moment of the call. After a Load or a
// SwitchCurrentTeamData it can be another list, so a position found earlier need not fit it.
const std::vector<TeamData>& Teams() { return Dispatcher().currentTeamData().teamDataList; }
// Counts in the current list alone, not over all stories and levels.
int TeamsOfTurn(int turn) { return static_cast<int>(std::ranges::count(Teams(), turn, &TeamData::turn)); }

class Archive : public TestGame {
 public:
  // Throws when the cover stays, because the fatal assertions of googletest cannot be used in a
  // constructor.
  explicit Archive(GameSetup setup = {}) : TestGame(std::move(setup)) {
    CampaignManager::Instance()->CheckDatabase();
    PlayRecords();
    // As a player does, until the screen shows through the cover that may hide it while its pictures come in.
    if (!WaitUntil([this] { return !Find("LoadPage").IsShown() || Find("LoadPage").Alpha() < 1; }, 2))
      throw std::runtime_error("the database stays covered");
  }

  Node& Part(const std::string& name) { return Find("Database/" + name); }
  void Push(const std::string& button) { ClickOn("Database/" + button); }
  // The old text is selected before typing, so that the new text replaces it instead of being
  // added to it.
  void Fill(const std::string& field, std::string text) {
    Push(field);
    PressKey(Key::A, true);
    Type(std::move(text));
  }
  std::string Field(const std::string& name) { return Part(name).Get<TextInput>()->Text(); }
  // Throws if the part shows no text or no number, so a blank readout fails the test. A position
  // of -1 stands for no loaded team.
  int Readout(const std::string& name) { return std::stoi(TextsOf(Part(name)).at(0)); }
};

TEST(Database, BrowsesTheTeamsOfATurn) {
  for (const Language language : {Language::English, Language::ChineseSimplified}) {
    Archive game({.language = language});
    // Opening the screen gives exactly these two commands in this order: fresh rules first, then
    // the team at position 0.
    EXPECT_THAT(game.commands, ElementsAre(std::tuple(Command::NewCloudHandler, 0, 0),
                                           std::tuple(Command::LoadDatabaseTeamData, 0, 0)));
    // Position 0 has nothing before it, so the button must leave it there.
    game.Push("Last");
    EXPECT_EQ(game.Readout("Position"), 0);

    game.Fill("Story", "2");
    game.Fill("HardLevel", "1");
    game.Fill("Turn", "9");
    game.Push("Load");
    game.Push("Next");
    game.Wait(1);
    game.Screenshot(fmt::format("database_{}", static_cast<int>(language)));
    const std::vector<TeamData>& teams = Dispatcher().GetStoryTeamDataList(2, 1).teamDataList;
    // Takes the position after the first team of turn 9, which is the second one only while the
    // teams of a turn stand side by side: if the first is at 16, this gives 17.
    const int second = static_cast<int>(std::ranges::find(teams, 9, &TeamData::turn) - teams.begin()) + 1;
    // The command carries the position in the whole list, not the number within the turn.
    EXPECT_EQ(game.commands.back(), std::tuple(Command::LoadDatabaseTeamData, second, 0));
    EXPECT_EQ(game.Readout("Total"), TeamsOfTurn(9));
    EXPECT_EQ(game.Field("TeamName"), teams[second].userName);
    EXPECT_EQ(game.Part("BagSlots").Children().size(), TeamData::kBagSlots);
    EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
    game.Push("Return");
    EXPECT_TRUE(game.Find("MainMenu").IsShown());
  }
}

TEST(Database, NextAndLastLoadWhatTheInputsNameWithTheNextNumber) {
  Archive game;
  // Both turns need a second team. Were turn 1 without one, a Next that ignored the typed turn
  // would have nothing to show.
  ASSERT_GE(TeamsOfTurn(1), 2);
  ASSERT_GE(TeamsOfTurn(2), 2);
  game.Fill("Turn", "2");  // typed, not loaded
  game.Push("Next");
  EXPECT_EQ(game.Field("Turn"), "2");
  EXPECT_EQ(game.Field("Number"), "2");
  int second = -1;
  // Finds the second team of turn 2 wherever it stands: turns 1, 1, 2, 1, 2 give position 4.
  // Position counts from 0 through the whole list, Number from 1 within the turn.
  for (int position = 0, seen = 0; position < std::ssize(Teams()) && second < 0; ++position) {
    if (Teams()[position].turn == 2 && ++seen == 2) second = position;
  }
  EXPECT_EQ(game.Readout("Position"), second);
  game.Push("Last");
  EXPECT_EQ(game.Field("Number"), "1");
  game.Push("Last");  // there is no team before the first
  EXPECT_EQ(game.Field("Number"), "1");
}

TEST(Database, StartsFromFreshRulesAtEveryVisit) {
  Archive game;
  game.Push("Return");
  game.StartStory();
  // Without story mode set here, finding it unset after the second visit would prove nothing.
  ASSERT_TRUE(Dispatcher().cloudHandler()->isStoryMode);
  CampaignManager::Instance()->DealCampaignFinish(false);
  // Emptied so that the first entry belongs to the second visit.
  game.commands.clear();
  CampaignManager::Instance()->CheckDatabase();
  game.PlayRecords();
  EXPECT_EQ(std::get<0>(game.commands.at(0)), Command::NewCloudHandler);
  EXPECT_FALSE(Dispatcher().cloudHandler()->isStoryMode);
  EXPECT_EQ(Dispatcher().cloudHandler()->counters.heartNum, 0);
}

TEST(Database, LoadsNothingForAChoiceThatNamesNoTeam) {
  Archive game;
  // Emptied once and not again, so the check at the end covers every refused Load and the refused
  // Replay.
  game.commands.clear();
  // Values just outside the ranges: stories run from 0 to 2, hard levels from 0 to 1, and numbers
  // start at 1.
  const std::pair<const char*, const char*> choices[] = {{"Story", "3"},      {"Story", "-1"}, {"HardLevel", "2"},
                                                         {"HardLevel", "-1"}, {"Number", "0"}, {"Number", "99"},
                                                         {"Turn", "99"}};
  for (const auto& [field, value] : choices) {
    SCOPED_TRACE(fmt::format("{} {}", field, value));
    // Names another story than the loaded one, so that a Load refused for its level, number or
    // turn would be caught if it had already switched the list.
    game.Fill("Story", "1");
    game.Fill(field, value);
    game.Push("Load");
    EXPECT_EQ(game.Readout("Position"), -1);
    EXPECT_EQ(game.Field("Number"), "1");
    EXPECT_EQ(&Dispatcher().currentTeamData(), &Dispatcher().GetStoryTeamDataList(0, 0));
  }
  game.Fill("Turn", "two");
  game.Push("Load");
  game.Fill("RedTeam", "0");
  // The size of the list is one past its last position. The red team is valid, so one bad side
  // must be enough to refuse the replay.
  game.Fill("BlueTeam", std::to_string(Teams().size()));
  game.Push("Replay");
  EXPECT_THAT(game.commands, IsEmpty());
}

TEST(Database, DeletesTheShownTeamAndFallsBackToTheDefaults) {
  Archive game;
  const int total = TeamsOfTurn(2);
  game.Fill("Turn", "2");
  // The number equal to the total picks the last team of the turn, so after the deletion no team
  // has that number.
  game.Fill("Number", std::to_string(total));
  game.Push("Load");
  game.Push("Delete");
  EXPECT_EQ(TeamsOfTurn(2), total - 1);
  EXPECT_EQ(game.Field("Turn"), "1");

  // The count is taken once, before the first deletion, and each push relies on the screen having
  // moved on to another team of turn 1.
  for (int left = TeamsOfTurn(1); left > 0; --left) game.Push("Delete");
  game.PlayRecords();
  EXPECT_EQ(game.Field("Number"), "0");
  EXPECT_EQ(game.Readout("Score"), 0);
  EXPECT_FALSE(game.Part("Team").IsShown());
  EXPECT_THAT(FighterControl::Instance()->teammates(), IsEmpty());
}

TEST(Database, CopyingAndEditingChangeNoList) {
  Archive game;
  // Joins all six lists, three stories by two levels, so that a change in a list other than the
  // current one shows too.
  const auto everyList = [] {
    std::string lists;
    for (int story = 0; story < 3; ++story) {
      for (int hardLevel = 0; hardLevel < 2; ++hardLevel)
        lists += ToJson(Dispatcher().GetStoryTeamDataList(story, hardLevel));
    }
    return lists;
  };
  const std::string before = everyList();
  // Two empty strings would be equal and prove nothing.
  ASSERT_THAT(before, Not(IsEmpty()));
  // The element type is deduced from the first entry, which is why only that one spells out the
  // pair.
  for (const auto& [field, text] : {std::pair("Story", "1"),
                                    {"HardLevel", "1"},
                                    {"TeamName", "Copied"},
                                    {"TeamTurn", "3"},
                                    {"TeamHead", "2"},
                                    {"FighterStand", "0"},
                                    {"FighterCard", "1001"},
                                    {"FighterAttack", "9"},
                                    {"FighterLife", "9"}}) {
    game.Fill(field, text);
  }
  for (const char* button : {"Copy", "EditFighter", "EditTeam"}) game.Push(button);
  game.PlayRecords();
  EXPECT_EQ(everyList(), before);
}

TEST(Database, RescoresWithANoticeForEachOfItsBattles) {
  Archive game;
  // Two teams of the first turn stay in one list and none in the other, which is enough to score: they fight twice.
  for (const auto& [hardLevel, kept] : {std::pair(1, 0), {0, 2}}) {
    // Deleting at the same position repeatedly keeps the teams before it: with five teams and two
    // kept, position 2 is deleted three times. Level 0 comes last, so it is the current list
    // afterwards.
    Dispatcher().SwitchCurrentTeamData(0, hardLevel);
    while (std::ssize(Teams()) > kept) Dispatcher().DeleteTeamData(kept);
  }
  // A score that the rescoring has to replace, written through the const view because the list is
  // only handed out as const.
  const_cast<TeamData&>(Teams()[0]).score = 99;
  game.Push("Rescore");
  EXPECT_NE(Teams()[0].score, 99);
  EXPECT_EQ(game.Readout("Score"), Teams()[0].score);
  const std::string notice = Enums::GetNoticeText(NoticeType::NoCloudTeamData);
  EXPECT_THAT(game.TextsOf(game.GetEngine().Overlay()), ElementsAre(notice, notice));
}

// A replay is fought by fresh rules, whose side has no hearts yet: the result tells of a run that ends, as at the end
// of the last heart. During the tutorial, a replay of first-turn teams teaches as a run's first battle does, at its
// start and at its result. There is no run to end, so it then goes back.
TEST(Database, ReplaysABattleAsTheLastOfARunAndComesBack) {
  Archive game({.finishTutorial = false});
  // A faster battle, which also gives the check of the animation speed at the end something to
  // find restored.
  ClientManager::Instance()->Saves().ChangeBattleSpeed(3);
  game.Fill("RedTeam", "0");
  game.Fill("BlueTeam", "1");
  game.Push("Replay");
  game.Wait(8);
  game.Screenshot("replay");
  EXPECT_EQ(AwaitTutorialStep(game).tutorialID, kBattleLesson);
  // Neither side is the player's, nor the last run's hero.
  EXPECT_THAT(game.TextsOf(game.Find("Battle/UserBanner")), ElementsAre("Replayed team"));
  EXPECT_EQ(game.Find("Battle/UserBanner/Head").Children().at(0)->Get<Image>()->GetSprite().Name(), "ui/icon_fight");
  EXPECT_THAT(game.TextsOf(game.Find("Battle/EnemyBanner")), ElementsAre(testing::Not(IsEmpty())));
  while (AwaitTutorialStep(game).tutorialID != kResultLesson) DoTutorialStep(game);
  // Either side may win, so the expected heading is derived from the result that the rules
  // recorded.
  const int result = Dispatcher().cloudHandler()->counters.lastBattleResult;
  const std::string heading = Enums::GetBattleResultText(result);
  // While the lesson is open only the result stands there. The text on the end of the run follows
  // once the step is done.
  EXPECT_THAT(game.TextsOf(game.Find("BattleResult")), ElementsAre(heading, "0", "/ 10"));
  DoTutorialStep(game);
  ASSERT_TRUE(game.WaitUntil([&] { return game.Find("BattleResult/Continue").IsShown(); }, 10));
  game.Screenshot("replay_result");
  EXPECT_THAT(game.TextsOf(game.Find("BattleResult")),
              ElementsAre("Journey's End", "Your lantern has gone out. Your rivals walk on.", heading, "0", "/ 10",
                          "Click anywhere to continue"));

  game.Click({0, 0});
  const Node& cover = game.Find("LoadPage");
  // The cover must be fully opaque while the battle is still shown, or the change of screens would
  // be visible.
  EXPECT_TRUE(game.WaitUntil([&] { return cover.IsShown() && cover.Alpha() == 1 && game.Find("Battle").IsShown(); }, 2))
      << "the battle goes under the cover";
  game.PlayRecords();
  ASSERT_TRUE(game.WaitUntil([&] { return !cover.IsShown(); }, 3));
  EXPECT_TRUE(game.Part("Team").IsShown());
  EXPECT_FALSE(game.Find("ResultPanel").IsShown());
  EXPECT_FALSE(CampaignManager::Instance()->campaignIsOn());
  // A replay teaches single lessons but must not count as finishing the tutorial.
  EXPECT_FALSE(ClientManager::Instance()->userSettings().finishTutorial);
  EXPECT_EQ(ViewManager::Instance()->animSpeed(), 1);
  EXPECT_EQ(game.Part("BagSlots").Children().size(), TeamData::kBagSlots);
  EXPECT_THAT(FighterControl::Instance()->teammates(), Not(IsEmpty()));
}

}  // namespace
}  // namespace lantern::test
