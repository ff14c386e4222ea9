// Measures the game in a real window. scripts/measure gives it a display of the right size.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <map>

#include "measurements.h"
#include "stopwatch.h"

namespace lantern::bench {

test::GameSetup InWindow(Language language, float frameSeconds) {
  return {.config{.connectServer = false, .showDatabaseButton = true},
          .language = language,
          .windowSize = engine::PixelSize(kScreenWidth, kScreenHeight),
          .frameSeconds = frameSeconds,
          .realWindow = true};
}

bool Report(std::string_view what, double figure, double limit, std::string_view details) {
  // A figure exactly at the limit passes; NaN compares false and so shows as OVER.
  const bool kept = figure <= limit;
  fmt::print("  {:<34}{:>8.2f}  {:<4}  {}\n", what, figure, kept ? "ok" : "OVER", details);
  // Pushed out at once, so that rows show as they are measured even when stdout is a pipe or a
  // file.
  std::fflush(stdout);
  return kept;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // The list must not be empty. Seven values give index 3, the true middle; four give index 2, the
  // upper of the two middle ones.
  return values[values.size() / 2];
}

}  // namespace lantern::bench

int main(int argc, char** argv) {
  using namespace lantern::bench;
  int runs = kMemoryRuns;
  // The memory entry holds `runs` by reference, because the map is built before the command line
  // is parsed and --runs sets it later.
  const std::map<std::string, std::function<bool()>> measurements{{"launch", MeasureLaunch},
                                                                  {"frames", MeasureFrames},
                                                                  {"switches", MeasureSwitches},
                                                                  {"memory", [&] { return MeasureMemory(runs); }}};

  CLI::App app("Measures the game in a real window, and fails when a figure is over its limit");
  std::string name;
  app.add_option("measurement", name)->required()->check(CLI::IsMember(measurements));
  app.add_option("--runs", runs, "Story runs for the memory measurement")->check(CLI::Range(kFewestMemoryRuns, 1000));
  CLI11_PARSE(app, argc, argv);

  try {
    // The exit code is 0 when the limits are kept and 1 when one is not; 2 is for a measurement
    // that threw.
    return measurements.at(name)() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Cannot measure: {}\n", error.what());
    return 2;
  }
}
