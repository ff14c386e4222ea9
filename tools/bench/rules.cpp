// The rules with the shipped cards. `items_per_second` counts runs or battles.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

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

// Leaves out the time in which other programs had the processor.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// An end of turn computes the battle and the next turn's start within one frame, so the slowest must stay under 8 ms.
void SlowestEndOfTurn(benchmark::State& state) {
  const Content content = LoadContent(LANTERN_DATA_FOLDER);
  Random random(1);
  Seat seat(content, LoadOpponentLists(LANTERN_DATA_FOLDER, content.characterStoryData), random);
  const RunPlan plan{.story = static_cast<int>(state.range(0)), .hardLevel = static_cast<int>(state.range(1))};
  std::vector<double> times;
  double began = 0;
  const auto start = [&] { began = ThreadMilliseconds(); };
  const auto stop = [&](const TeamData&) { times.push_back(ThreadMilliseconds() - began); };
  for (auto _ : state) PlayRun(seat, random, plan, stop, start);
  std::ranges::sort(times);
  state.counters["turns"] = static_cast<double>(times.size());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["slowest_ms"] = times.back();
}
BENCHMARK(SlowestEndOfTurn)
    ->ArgNames({"story", "hard"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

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
