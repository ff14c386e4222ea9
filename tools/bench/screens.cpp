// Our own work in a frame of the two busiest screens: updating, and building the draw list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "busy_screens.h"
#include "game/stage/view_manager.h"

namespace lantern::test {
namespace {

constexpr float kFrameSeconds = 1.f / 60;

// Plays `records` over and over. Beside the mean, it reports the time that 99 frames in 100 stay under, the slowest
// frame, and how many nodes were made after the first pass.
void MeasureFrames(benchmark::State& state, TestGame& game, const std::vector<ViewData>& records) {
  using Clock = std::chrono::steady_clock;
  const auto frame = [&] {
    if (ViewManager::Instance()->IsIdle()) ViewManager::Instance()->TransferReply(records);
    const Clock::time_point start = Clock::now();
    game.GetEngine().Step(kFrameSeconds);
    benchmark::DoNotOptimize(game.GetEngine().BuildDrawList());
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  };
  // Two passes warm the pools and the glyphs: only the second plays over what the first left floating.
  for (int pass = 0; pass < 2; ++pass) {
    do frame();
    while (!ViewManager::Instance()->IsIdle());
  }
  const int warmNodes = game.CountNodes();

  std::vector<double> times;
  for (auto _ : state) times.push_back(frame());
  std::sort(times.begin(), times.end());
  state.counters["p99_us"] = times[times.size() * 99 / 100];
  state.counters["max_us"] = times.back();
  // Anything that a pool should have lent rather than made.
  state.counters["nodes_made"] = game.CountNodes() - warmNodes;
}

void Screen_FullPreparation(benchmark::State& state) {
  TestGame game;
  MeasureFrames(state, game, BusyPreparation(game));
}

void Screen_EightAgainstEight(benchmark::State& state) {
  TestGame game;
  game.StartStory();
  MeasureFrames(state, game, CrowdedBattle(game));
}

BENCHMARK(Screen_FullPreparation)->Unit(benchmark::kMicrosecond);
BENCHMARK(Screen_EightAgainstEight)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantern::test
