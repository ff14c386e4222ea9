#pragma once

#include <string_view>
#include <vector>

#include "harness/test_game.h"

namespace lantern::bench {

// Each prints a table, and returns whether all its figures keep their limits.
bool MeasureLaunch();
bool MeasureFrames();
bool MeasureSwitches();
// Growth compares the runs after the first five with the last five, so there must be at least fifteen.
inline constexpr int kMemoryRuns = 20;
inline constexpr int kFewestMemoryRuns = 15;
bool MeasureMemory(int runs);

// The whole game in a real window that fills the screen.
test::GameSetup InWindow(Language language, float frameSeconds);

// Prints a row of a table, with "ok" or "OVER" at its end, and returns whether the figure keeps its limit.
bool Report(std::string_view what, double figure, double limit, std::string_view details = {});
double Median(std::vector<double> values);

}  // namespace lantern::bench
