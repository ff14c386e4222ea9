// What a frame of each screen costs, stepped, drawn and presented, against a frame of bare-sdl. The two take turns, so
// that whatever else the machine does falls on both.
#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

#include "../busy_screens.h"
#include "game/stage/view_manager.h"
#include "measurements.h"
#include "stopwatch.h"
#include "support/files.h"

namespace lantern::bench {
namespace {

using namespace test;

constexpr double kMostTimesBare = 1.5;
constexpr int kRounds = 5;
constexpr int kFramesPerRound = 60;
constexpr float kFrameSeconds = 1.f / 60;

// Runs the bare loop as a process of its own and reads the two means it prints. The quotes keep a
// build path with spaces in one piece, and pclose runs on every way out once the pipe is open, the
// throw included.
Cost BareFrame() {
  const std::string command = fmt::format("'{}' {}", BuildPath("bin/bare-sdl").string(), kFramesPerRound);
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  Cost cost;
  if (!output || std::fscanf(output.get(), "%lf %lf", &cost.wall, &cost.cpu) != 2)
    throw std::runtime_error("bare-sdl failed");
  return cost;
}

// `records` are played over and over. No frame is skipped for being like the last.
Cost GameFrame(TestGame& game, const std::vector<ViewData>& records) {
  const Stopwatch watch;
  for (int frame = 0; frame < kFramesPerRound; ++frame) {
    // Records are handed over again only when the last have played out; with none, the screen is
    // measured as it stands.
    if (!records.empty() && ViewManager::Instance()->IsIdle()) ViewManager::Instance()->TransferReply(records);
    game.Step();
    game.GetEngine().GetWindow().Invalidate();
    game.GetEngine().Draw();
  }
  const Cost cost = watch.Elapsed();
  return {cost.wall / kFramesPerRound, cost.cpu / kFramesPerRound};
}

bool Compare(TestGame& game, std::string_view screen, const std::vector<ViewData>& records = {}) {
  GameFrame(game, records);  // The first frames are MeasureSwitches' subject.
  game.GetEngine().GetAssets().FinishDecoding();
  // Both passes so far are thrown away; this one runs with the pictures decoded.
  GameFrame(game, records);
  std::vector<double> own, bare, ratios, cpuRatios;
  for (int round = 0; round < kRounds; ++round) {
    const Cost yardstick = BareFrame();
    const Cost frame = GameFrame(game, records);
    own.push_back(frame.wall);
    bare.push_back(yardstick.wall);
    // Each round is divided by its own yardstick, so a slowdown shared by both cancels out: 6 ms
    // against 5 and 12 against 10 both give 1.2. The median of the rounds then shrugs off a single
    // odd one.
    ratios.push_back(frame.wall / yardstick.wall);
    cpuRatios.push_back(frame.cpu / yardstick.cpu);
  }
  game.Screenshot(screen);
  // Only the wall-time ratio is held to the limit; the CPU ratio is just printed.
  return Report(
      screen, Median(ratios), kMostTimesBare,
      fmt::format("{:.1f} ms against {:.1f} ms; in CPU time {:.2f}", Median(own), Median(bare), Median(cpuRatios)));
}

}  // namespace

bool MeasureFrames() {
  fmt::print("A frame, in times the bare loop's (limit {}; medians of {} rounds)\n", kMostTimesBare, kRounds);
  TestGame game(InWindow(Language::English, kFrameSeconds));
  const auto compareAfter = [&](std::string_view button, std::string_view screen) {
    game.ClickOn(button);
    game.Wait(2);
    return Compare(game, screen);
  };

  // The order matters, since each screen is reached from the one before, and the battle needs the
  // story that BusyPreparation starts. The &= does not short-circuit, so a screen over the limit
  // stops neither the later measurements nor the clicks that lead to them.
  bool kept = Compare(game, "title page");
  kept &= compareAfter("TitlePage/Start", "main menu");
  kept &= compareAfter("MainMenu/Story", "story selection");
  kept &= Compare(game, "full preparation screen", BusyPreparation(game));
  // GameFrame stops after a fixed number of frames, perhaps midway through the records, so they
  // are played out before the next click.
  game.PlayRecords();
  kept &= compareAfter("Prepare/OpenCatalogue", "catalogue over it");
  game.ClickOn("Catalogue/Close");
  kept &= compareAfter("Prepare/OpenBoard", "notice board over it");
  game.ClickOn("EventBoard/Close");
  kept &= Compare(game, "battle of eight against eight", CrowdedBattle(game));
  return kept;
}

}  // namespace lantern::bench
