// Our own work in a frame of the two busiest screens: updating, and building the draw list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "game/stage/view_manager.h"
#include "harness/records.h"
#include "harness/test_game.h"
#include "model/settings.h"

namespace lantern::test {
namespace {

constexpr float kFrameSeconds = 1.f / 60;

// Plays `records` over and over. Beside the mean, it reports the time that 99 frames in 100 stay under.
void MeasureFrames(benchmark::State& state, TestGame& game, const std::vector<ViewData>& records) {
  using Clock = std::chrono::steady_clock;
  const auto frame = [&] {
    if (ViewManager::Instance()->IsIdle()) ViewManager::Instance()->TransferReply(records);
    const Clock::time_point start = Clock::now();
    game.GetEngine().Step(kFrameSeconds);
    benchmark::DoNotOptimize(game.GetEngine().BuildDrawList());
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  };
  do {
    frame();  // One pass warms the pools and the glyphs.
  } while (!ViewManager::Instance()->IsIdle());

  std::vector<double> times;
  for (auto _ : state) times.push_back(frame());
  std::sort(times.begin(), times.end());
  state.counters["p99_us"] = times[times.size() * 99 / 100];
}

// Every card of the bag keeps gaining attack while the pointer rests on the market.
void Screen_FullPreparation(benchmark::State& state) {
  TestGame game;
  game.StartStory();
  game.MoveTo({600, 400});
  ViewData record = PreparationRecord();
  for (SlotAnimPiece& piece : record.playerBagSlotsAnim) {
    piece.animType = AnimType::SettleActivate;
    piece.animNumber = 2;
  }
  MeasureFrames(state, game, {record});
}

// All sixteen fighters are wounded again and again.
void Screen_EightAgainstEight(benchmark::State& state) {
  TestGame game;
  game.StartStory();
  ViewManager::Instance()->TransferReply({BattleStartRecord()});
  game.PlayRecords();
  ViewData record = BattleRecord(Settings::BattleUnitLimit);
  for (auto* side : {&record.teammatesAnim, &record.enemiesAnim}) {
    for (FighterAnimPiece& piece : *side) {
      piece.animType = AnimType::SufferHarm;
      piece.AnimNumber = 123;
    }
  }
  MeasureFrames(state, game, {record});
}

BENCHMARK(Screen_FullPreparation)->Unit(benchmark::kMicrosecond);
BENCHMARK(Screen_EightAgainstEight)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantern::test
