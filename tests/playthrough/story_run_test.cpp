/*
 * Plays a whole story run with simulated pointer input, once for each of three stories. Each day
 * the player shops, the numbers on the screen are compared with the run's own counters, and the
 * battle is fought, until the campaign is no longer on. Then the final counters, the kinds of
 * command sent and the return to the main menu are checked.
 */
#include <gmock/gmock.h>

#include "game/services/campaign_manager.h"
#include "game/services/command_center.h"
#include "harness/pointer_player.h"
#include "model/settings.h"
#include "rules/cloud_handler.h"

namespace lantern::test {
namespace {

using testing::Contains;
using testing::FieldsAre;
using testing::IsEmpty;

// Far more days than ten wins, five defeats and a few draws take.
constexpr int kMostDays = 40;

class StoryRun : public testing::TestWithParam<int> {};

TEST_P(StoryRun, IsPlayedToItsEndWithThePointerAlone) {
  const int story = GetParam();
  TestGame game({.language = story == 1 ? Language::ChineseSimplified : Language::English, .frameSeconds = 0.1f});
  PointerPlayer player(game);
  game.StartStory(story);
  // A reference, so that each day's comparisons read the current counters. It is taken after
  // StartStory, which sets up the run.
  const RunCounters& run = CommandCenter::Instance()->Dispatcher().cloudHandler()->counters;

  for (int day = 1; CampaignManager::Instance()->campaignIsOn(); ++day) {
    SCOPED_TRACE(testing::Message() << "day " << day);
    ASSERT_LE(day, kMostDays);
    player.Shop();
    ASSERT_EQ(player.Read("Day"), day);
    ASSERT_EQ(player.Read("Money"), run.playerMoney);
    ASSERT_EQ(player.Read("Wins"), run.winProgress);
    ASSERT_THAT(game.OverflowingTexts(), IsEmpty());
    game.Screenshot(fmt::format("story{}_day{}", story, day));
    player.Fight();
  }

  EXPECT_TRUE(Settings::IsRunOver(run.heartNum, run.winProgress));
  EXPECT_GT(run.winProgress, 0);
  for (const Command command : {Command::RecruitTeammate, Command::BuyToEquip, Command::BuyToBag}) {
    EXPECT_THAT(game.commands, Contains(FieldsAre(command, testing::_, testing::_)));
  }
  // The main menu's cover waits a second at most for its pictures.
  EXPECT_TRUE(
      game.WaitUntil([&] { return game.Find("MainMenu").IsShown() && !game.Find("Covers/LoadPage").IsShown(); }, 3));
}

// Range leaves out its end, which gives stories 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(EachStory, StoryRun, testing::Range(0, 3));

}  // namespace
}  // namespace lantern::test
