#include "autoplay/packaged_teams.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "autoplay/runs.h"
#include "model/json.h"
#include "model/settings.h"

namespace lantern::autoplay {
namespace {

constexpr int kLastTurn = 15;
constexpr int kTeamsPerTurn = 6;
constexpr int kGentleTurns = 2;  // the tutorial meets the first team of each
constexpr int kRunsPerRound = 2500;
constexpr int kCarelessOneIn = 5;  // runs of the random player, which supply the gentle teams
constexpr int kCandidatesPerTurn = 500;
constexpr int kRankingBattles = 60;

// Where a hard level's teams stand in the ranking of their turn, from 0 for the weakest to 1 for the strongest. The
// place rises evenly from the first turn to the last, and a turn's teams are spread over `kBandWidth` around it.
struct Band {
  double first;
  double last;
};
constexpr double kBandWidth = 0.2;
constexpr std::array<Band, 2> kBands{{{0.17, 0.73}, {0.50, 0.83}}};  // by hard level

// A record has one name for every reader, so each is given in both languages. By leading site.
constexpr std::array<std::array<std::string_view, 4>, kMemberCount<Site>> kTeamNames{{
    {"过路客 Drifters", "草莽 Ruffians", "黑风寨 Black Wind", "野店 Wayside Inn"},
    {"饭桶帮 Big Eaters", "醉仙楼 Tipsy Inn", "桃源 Peach Vale", "伙房 Cookhouse"},
    {"夜行人 Night Walk", "纸扎铺 Paper Men", "孤魂 Lost Souls", "乱葬岗 Bone Hill"},
    {"当铺 Pawnshop", "盐商 Salt Barons", "铁公鸡 Misers", "金满堂 Gold Hall"},
    {"梨园 Pear Garden", "草台班 Buskers", "千面 Many Faces", "红船 Red Boat"},
    {"快刀门 Quick Cut", "五毒 Five Venoms", "铁拳 Iron Fists", "飞鹰堡 Hawk Fort"},
    {"百炼坊 Steelworks", "打铁铺 Smithy", "剑庐 Sword Lodge", "机关城 Tinkers"},
}};

// The teams of each turn, turn 1 first.
using TeamsByTurn = std::array<std::vector<TeamData>, kLastTurn>;

// Makes the two lists of one story.
class TeamMaker {
 public:
  TeamMaker(const Content& content, int story, Random& random)
      : content_(content),
        storyIndex_(story),
        story_(content.characterStoryData.characterStoryList[story]),
        random_(random) {}

  std::array<TeamData_SO, 2> Make() {
    // Against nobody a run is over in ten turns. Its teams are the sparring partners that draw the next runs out.
    TeamData_SO sparring;
    for (const std::vector<TeamData>& teams : Collect({}, kRunsPerRound / 10)) {
      sparring.teamDataList.insert(sparring.teamDataList.end(), teams.begin(), teams.end());
    }
    std::array<TeamData_SO, 2> lists;
    for (std::vector<TeamData>& teams : Collect(std::move(sparring), kRunsPerRound)) {
      if (teams.size() < kTeamsPerTurn) throw DataError("too few runs lasted until the last turn");
      Rank(teams);
      for (std::size_t hard = 0; hard < lists.size(); ++hard) Choose(teams, kBands[hard], lists[hard]);
    }
    return lists;
  }

 private:
  TeamsByTurn Collect(TeamData_SO opponents, int runs) {
    OpponentLists lists;
    lists.storyTeamDataList_hard0.resize(storyIndex_);
    lists.storyTeamDataList_hard0.push_back(std::move(opponents));
    Seat seat(content_, std::move(lists), random_);
    TeamsByTurn collected;
    for (int i = 0; i < runs; ++i) {
      const PlayerKind player = i % kCarelessOneIn == 0 ? PlayerKind::Random : PlayerKind::Greedy;
      PlayRun(seat, random_, {player, storyIndex_, 0, DrawRival()}, [&](const TeamData& team) {
        if (team.turn > kLastTurn || HasStoryCharacter(team)) return;
        if (player == PlayerKind::Random && team.turn > kGentleTurns) return;
        std::vector<TeamData>& teams = collected[team.turn - 1];
        if (teams.size() < kCandidatesPerTurn) teams.push_back(team);
      });
    }
    return collected;
  }

  int DrawRival() {
    std::vector<int> rivals;
    for (const ItemDetails& card : content_.items.Rows()) {
      const bool dealt = card.site == Site::None || std::ranges::count(story_.siteList, card.site) > 0;
      if (card.isCharacter && dealt && card.itemID != story_.characterID) rivals.push_back(card.itemID);
    }
    return rivals[random_.Index(rivals)];
  }

  // The player should not meet their own double.
  bool HasStoryCharacter(const TeamData& team) const {
    return std::ranges::count(CardsOf(team), story_.characterID, &ItemDetails::itemID) > 0;
  }

  // Weakest first.
  void Rank(std::vector<TeamData>& teams) {
    Seat referee(content_, {}, random_);
    for (TeamData& team : teams) {
      for (int i = 0; i < kRankingBattles; ++i) {
        team.score += referee.dispatcher().GetTeamDataBattleResult(team, teams[random_.Index(teams)], story_.siteList);
      }
    }
    std::ranges::stable_sort(teams, {}, &TeamData::score);
  }

  void Choose(const std::vector<TeamData>& ranked, Band band, TeamData_SO& list) {
    const int turn = ranked.front().turn, count = static_cast<int>(ranked.size());
    const double centre = band.first + (band.last - band.first) * (turn - 1) / (kLastTurn - 1);
    int index = -1;
    for (int i = 0; i < kTeamsPerTurn; ++i) {
      const double place = centre + kBandWidth * (i / (kTeamsPerTurn - 1.0) - 0.5);
      const bool gentle = i == 0 && turn <= kGentleTurns;
      index = gentle ? 0 : std::clamp(static_cast<int>(place * count), index + 1, count - (kTeamsPerTurn - i));
      list.teamDataList.push_back(Label(ranked[index], static_cast<int>(list.teamDataList.size()) + 1));
    }
  }

  TeamData Label(TeamData team, int id) {
    const auto& names = kTeamNames[static_cast<int>(LeadingSite(team))];
    team.userName = std::string(names[random_.Index(names)]);
    team.userHeadIndex = CardsOf(team).front()->iconIndex - Settings::kHeadIconBase;
    team.teamDataID = id;
    team.score = 0;
    return team;
  }

  const Content& content_;
  const int storyIndex_;
  const CharacterStory& story_;
  Random& random_;
};

void WriteList(const TeamData_SO& list, const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file << "{\"teamDataList\": [";
  for (const TeamData& team : list.teamDataList) {
    file << (&team == &list.teamDataList.front() ? "\n" : ",\n") << ToJson(team, JsonStyle::Sparse);
  }
  file << "\n]}\n";
  if (!file.flush()) throw DataError(path.string() + ": cannot be written");
}

}  // namespace

OpponentLists MakeOpponentLists(const Content& content, Random& random) {
  OpponentLists lists;
  for (int story = 0; story < std::ssize(content.characterStoryData.characterStoryList); ++story) {
    auto [normal, hard] = TeamMaker(content, story, random).Make();
    lists.storyTeamDataList_hard0.push_back(std::move(normal));
    lists.storyTeamDataList_hard1.push_back(std::move(hard));
  }
  return lists;
}

void WriteOpponentLists(const OpponentLists& lists, const std::string& dataFolder) {
  for (int story = 0; story < std::ssize(lists.storyTeamDataList_hard0); ++story) {
    WriteList(lists.storyTeamDataList_hard0[story], OpponentListPath(dataFolder, story, 0));
    WriteList(lists.storyTeamDataList_hard1[story], OpponentListPath(dataFolder, story, 1));
  }
}

}  // namespace lantern::autoplay
