/*
 * Turns the command line into one of two jobs, which share the loaded content and a single random
 * generator. One plays a batch of runs against the packaged opponents and prints the tally as a
 * line of JSON, and the other makes those opponents anew and writes them to the data folder.
 * Failures that are thrown end up in the outer function, which reports them and sets the exit
 * code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "autoplay/packaged_teams.h"
#include "autoplay/runs.h"
#include "model/json.h"

namespace lantern::autoplay {
namespace {

void Measure(const Content& content, const std::string& dataFolder, const RunPlan& plan, int runs, Random& random) {
  // The upper limit depends on the loaded content, so it cannot be checked with the other options.
  // Negative numbers are already refused there.
  if (plan.story >= std::ssize(content.characterStoryData.characterStoryList)) {
    throw DataError(fmt::format("there is no story {}", plan.story));
  }
  // The opponents are loaded before the clock starts, so the speed covers the playing alone.
  Seat seat(content, LoadOpponentLists(dataFolder, content.characterStoryData), random);
  const auto start = std::chrono::steady_clock::now();
  const Tally tally = PlayRuns(seat, random, plan, runs);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

  std::vector<std::string> sites;
  for (const auto& [site, count] : tally.sites) {
    sites.push_back(fmt::format(R"("{}":{{"runs":{},"won":{}}})", MemberName(site), count.runs, count.won));
  }
  // Doubled braces print as single ones, here and in the entries for the sites.
  fmt::print(R"({{"runs":{},"won":{},"lost":{},"unfinished":{},"runs_per_second":{:.0f},"runaways":{},)"
             R"("most_readings":{},"sites":{{{}}}}})"
             "\n",
             runs, tally.won, tally.lost, tally.unfinished, runs / seconds.count(), tally.runaways, tally.mostReadings,
             fmt::join(sites, ","));
}

int Main(int argc, char** argv) {
  std::string player = "greedy", dataFolder = LANTERN_DATA_FOLDER;
  RunPlan plan;
  int runs = 1000;
  std::uint64_t seed = 1;
  bool makeTeams = false;

  CLI::App app("Plays story games with no screen, to measure the cards' balance or to remake the packaged opponents.");
  // Has to precede the options, as only those added later inherit it. It makes the help show the
  // initial values of the variables above.
  app.option_defaults()->always_capture_default();
  app.add_option("--player", player, "Who plays")->check(CLI::IsMember({"greedy", "random"}));
  app.add_option("--story", plan.story, "The story's index")->check(CLI::NonNegativeNumber);
  app.add_option("--hard", plan.hardLevel, "The hard level")->check(CLI::Range(0, 1));
  app.add_option("--runs", runs, "How many runs to play")->check(CLI::PositiveNumber);
  app.add_option("--seed", seed, "The same seed gives the same runs");
  app.add_option("--data", dataFolder, "The folder of the cards and the teams");
  app.add_flag("--make-teams", makeTeams, "Rewrite every packaged team instead of measuring");
  // Returns from this function by itself after a bad option or a request for help, so nothing is
  // loaded in those cases.
  CLI11_PARSE(app, argc, argv);
  plan.player = player == "greedy" ? PlayerKind::Greedy : PlayerKind::Random;

  const Content content = LoadContent(dataFolder);
  Random random(seed);
  // Making teams uses only the seed and the data folder. The player, story, hard level and number
  // of runs have no effect on it.
  if (makeTeams) {
    WriteOpponentLists(MakeOpponentLists(content, random), dataFolder);
  } else {
    Measure(content, dataFolder, plan, runs, random);
  }
  return 0;
}

}  // namespace
}  // namespace lantern::autoplay

int main(int argc, char** argv) {
  try {
    return lantern::autoplay::Main(argc, argv);
  } catch (const std::exception& error) {
    // Errors go to the error stream, which leaves standard output to the JSON.
    fmt::print(stderr, "autoplay: {}\n", error.what());
    return 1;
  }
}
