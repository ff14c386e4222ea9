// The packaged opponents, and whole runs against them.

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "autoplay/runs.h"
#include "content/shipped.h"
#include "model/settings.h"
#include "rules/battle.h"

namespace lantern::test {
namespace {

using namespace autoplay;

// A team carries whole cards, so it goes stale when the table is edited.
void ExpectUpToDate(const ItemDetails& card) {
  SCOPED_TRACE(testing::Message() << "card " << card.itemID << "; `autoplay --make-teams` remakes the teams");
  const ItemDetails* row = Shipped().items.Find(card.itemID);
  ASSERT_TRUE(row);
  // A card can learn further acts, and meat takes its amounts from the animal.
  ASSERT_GE(card.initialPlayResult.size(), row->initialPlayResult.size());
  for (std::size_t i = 0; i < row->initialPlayResult.size() && card.itemID != Settings::MeatID; ++i) {
    ActionUnit act = card.initialPlayResult[i];
    act.acted = false;
    EXPECT_EQ(act, row->initialPlayResult[i]);
  }
}

void ExpectSound(const TeamData& team) {
  int fighters = 0;
  for (int stand = 0; stand < TeamData::kStands; ++stand) {
    if (!team.FighterOn(stand)) continue;
    ++fighters;
    EXPECT_TRUE(team.FighterOn(stand)->isCharacter);
    EXPECT_THAT(team.EquipmentOn(stand), testing::SizeIs(2));
  }
  EXPECT_GT(fighters, 0);
  for (int slot = 0; slot < TeamData::kBagSlots; ++slot) {
    const std::vector<ItemPtr>& stack = team.BagStack(slot);
    EXPECT_LE(std::ssize(stack), Settings::ItemOverlapMax);
    for (const ItemPtr& item : stack) EXPECT_TRUE(item && item->itemID == stack.front()->itemID);
  }
  EXPECT_EQ(team.attackBlessList.size(), team.IDBlessList.size());
  EXPECT_EQ(team.lifeBlessList.size(), team.IDBlessList.size());
  EXPECT_THAT(team.peachBuff, testing::Optional(testing::SizeIs(2)));
  EXPECT_NE(team.userName.value_or(""), "");
  EXPECT_THAT(Shipped().items.Rows(),
              testing::Contains(testing::Field(&ItemDetails::iconIndex, Settings::kHeadIconBase + team.userHeadIndex)));
  for (const ItemDetails* card : CardsOf(team)) ExpectUpToDate(*card);
}

TEST(PackagedTeams, AreSoundAndCoverFifteenTurns) {
  const OpponentLists opponents = ShippedOpponents();
  for (const auto* lists : {&opponents.storyTeamDataList_hard0, &opponents.storyTeamDataList_hard1}) {
    for (const TeamData_SO& list : *lists) {
      std::map<int, int> teamsOfTurn;
      for (const TeamData& team : list.teamDataList) {
        SCOPED_TRACE(testing::Message() << "story " << &list - lists->data() << ", team " << team.teamDataID);
        EXPECT_GE(team.turn, 1);
        ExpectSound(team);
        ++teamsOfTurn[team.turn];
      }
      for (int turn = 1; turn <= 15; ++turn) EXPECT_GE(teamsOfTurn[turn], 3) << "turn " << turn;
    }
  }
}

// The tutorial meets the first team of turns 1 and 2. A newcomer who wears one of its first offers, and on the second
// day has its recruit too, wins there.
TEST(PackagedTeams, OpenGentlyForTheTutorial) {
  const OpponentLists opponents = ShippedOpponents();
  Random random(1);
  Seat seat(Shipped(), opponents, random);
  const auto card = [](int id) { return Shipped().items.Find(id)->Copy(); };
  for (int story = 0; story < std::ssize(opponents.storyTeamDataList_hard0); ++story) {
    const CharacterStory& told = seat.story(story);
    for (const int offer : {1001, 2009, 2019}) {
      TeamData newcomer{.fighter0 = card(told.characterID), .peachBuff = std::vector{1, 1}};
      newcomer.items_fighter0 = {nullptr, nullptr};
      newcomer.items_fighter0[card(offer)->IsType(ItemType::Helmet)] = card(offer);
      for (const int turn : {1, 2}) {
        if (turn == 2) newcomer.fighter1 = card(116), newcomer.items_fighter1 = {nullptr, nullptr};
        newcomer.turn = turn;
        for (const int hard : {0, 1}) {
          const auto& teams = seat.dispatcher().GetStoryTeamDataList(story, hard).teamDataList;
          const auto first = std::ranges::find(teams, turn, &TeamData::turn);
          ASSERT_NE(first, teams.end());
          EXPECT_EQ(seat.dispatcher().GetTeamDataBattleResult(newcomer, *first, told.siteList), kBattleWon)
              << "story " << story << ", hard " << hard << ", turn " << turn << ", wearing " << offer;
        }
      }
    }
  }
}

class Story : public testing::TestWithParam<int> {};

// Too few runs to measure the balance, which is autoplay's job; enough to notice that it has been wrecked.
TEST_P(Story, RewardsSenseOverChance) {
  constexpr int kRuns = 40;
  Random random(1);
  Seat seat(Shipped(), ShippedOpponents(), random);
  const Tally greedy = PlayRuns(seat, random, {.player = PlayerKind::Greedy, .story = GetParam()}, kRuns);
  const Tally careless = PlayRuns(seat, random, {.player = PlayerKind::Random, .story = GetParam()}, kRuns);
  EXPECT_GE(greedy.won, kRuns / 5);
  EXPECT_GE(greedy.lost, kRuns / 5);
  EXPECT_LE(careless.won, kRuns / 10);
  EXPECT_EQ(greedy.unfinished + careless.unfinished, 0);
  EXPECT_EQ(greedy.runaways + careless.runaways, 0);
  // Our own cards must stay far from the bound that is there for strangers' teams.
  EXPECT_LT(std::max(greedy.mostReadings, careless.mostReadings), WorkBudget::kMaxReadingCost / 10);
}

INSTANTIATE_TEST_SUITE_P(Each, Story, testing::Range(0, 3));

}  // namespace
}  // namespace lantern::test
