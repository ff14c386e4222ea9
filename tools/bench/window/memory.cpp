// Resident memory over twenty story runs, or as many as asked for, played with the pointer in one window.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <fstream>

#include "game/services/campaign_manager.h"
#include "harness/pointer_player.h"
#include "measurements.h"

namespace lantern::bench {
namespace {

using namespace test;

constexpr int kStories = 3;
constexpr double kMostMegabytes = 400;
// Single readings wander by about this much, with what happens to be cached.
constexpr double kMostGrowthMegabytes = 5;
constexpr int kRunsCompared = 5;

double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024 / 1e6;
}

// Hours of play in minutes: every frame asks for its pictures and glyphs, but only some are presented.
class HurriedGame : public TestGame {
 public:
  HurriedGame() : TestGame(InWindow(Language::ChineseSimplified, 0.1f)) {}

 private:
  static constexpr int kFramesPerPresent = 40;

  void StepFrame(float dt) override {
    GetEngine().Step(dt);
    const engine::DrawList& frame = GetEngine().BuildDrawList();
    if (++frames_ % kFramesPerPresent == 0) GetEngine().GetWindow().Present(frame);
    GetEngine().PrepareAhead();
  }

  int frames_ = 0;
};

}  // namespace

bool MeasureMemory(int runs) {
  fmt::print("Resident memory over {} runs, in MB (limit {}; growth {})\n", runs, kMostMegabytes, kMostGrowthMegabytes);
  HurriedGame game;
  std::vector<double> afterRun;
  for (int run = 0; run < runs; ++run) {
    game.StartStory(run % kStories);
    for (PointerPlayer player(game); CampaignManager::Instance()->campaignIsOn();) player.PlayTurn();
    game.Wait(30);
    game.commands.clear();
    afterRun.push_back(Megabytes("VmRSS:"));
  }

  // The first runs fill the pools and caches.
  const auto medianFrom = [&](int run) {
    return Median({afterRun.begin() + run, afterRun.begin() + run + kRunsCompared});
  };
  const bool small = Report("peak", Megabytes("VmHWM:"), kMostMegabytes);
  const bool steady = Report(fmt::format("growth, runs 6-10 to runs {}-{}", runs - kRunsCompared + 1, runs),
                             medianFrom(runs - kRunsCompared) - medianFrom(kRunsCompared), kMostGrowthMegabytes,
                             fmt::format("after each run: {:.0f}", fmt::join(afterRun, " ")));
  return small && steady;
}

}  // namespace lantern::bench
