// The rules with the shipped cards. `items_per_second` counts runs or battles.

#include <benchmark/benchmark.h>

#include "autoplay/runs.h"

namespace lantern::autoplay {
namespace {

// The greedy player's own thinking is timed with it. Every view record is built and handed over.
void WholeRuns(benchmark::State& state) {
  const Content content = LoadContent(LANTERN_DATA_FOLDER);
  Random random(1);
  Seat seat(content, LoadOpponentLists(LANTERN_DATA_FOLDER, content.characterStoryData), random);
  const RunPlan plan{.story = static_cast<int>(state.range(0))};
  for (auto _ : state) benchmark::DoNotOptimize(PlayRun(seat, random, plan));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WholeRuns)->ArgName("story")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Between the story's packaged teams of turn 10, of both hard levels.
void SilentBattles(benchmark::State& state) {
  constexpr int kTurn = 10;
  const int story = static_cast<int>(state.range(0));
  const Content content = LoadContent(LANTERN_DATA_FOLDER);
  Random random(1);
  Seat seat(content, LoadOpponentLists(LANTERN_DATA_FOLDER, content.characterStoryData), random);
  CommandDispatcher& rules = seat.dispatcher();
  std::vector<const TeamData*> teams;
  for (const int hardLevel : {0, 1}) {
    for (const TeamData& team : rules.GetStoryTeamDataList(story, hardLevel).teamDataList) {
      if (team.turn == kTurn) teams.push_back(&team);
    }
  }
  for (auto _ : state) {
    const TeamData& first = *teams[random.Index(teams)];
    const TeamData& second = *teams[random.Index(teams)];
    benchmark::DoNotOptimize(rules.GetTeamDataBattleResult(first, second, seat.story(story).siteList));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SilentBattles)->ArgName("story")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantern::autoplay
