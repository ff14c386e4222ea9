// A random player let loose on the whole game: on both platforms, in both languages, at several frame rates, with
// saves that outlast each start and a server that comes and goes. Every life of the game ends where it happens to be,
// and from there a player who wants to go home must reach the main menu and play a turn of a new run.
//
// LANTERN_MONKEY_SEED and LANTERN_MONKEY_MINUTES (of game time) give a longer or a different run.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

#include "harness/monkey.h"
#include "servers/servers.h"

namespace lantern::test {
namespace {

constexpr std::uint64_t kSeed = 12;
constexpr float kMinutes = 6;
constexpr float kShortestLifeSeconds = 20;
constexpr float kLongestLifeSeconds = 600;
constexpr float kFewestLives = 3;
constexpr float kLongestServerSpellSeconds = 90;

struct Outing {
  std::uint64_t seed = kSeed;
  float gameSeconds = kMinutes * 60;
  // Without one the game plays offline, and the same seed plays the very same game.
  Servers* servers = nullptr;
};

struct Account {
  double gameSeconds = 0;
  // Of those, the time that the monkey had the game to itself, and the kinds of command that it sent meanwhile.
  double monkeySeconds = 0;
  std::set<Command> monkeyCommands;
  int lives = 0;
  int gestures = 0;
  int exits = 0;
  int serverChanges = 0;
  std::vector<TestGame::SentCommand> commands;
  std::vector<std::uint64_t> digests;
};

std::uint64_t SeedFromEnvironment() {
  const char* value = std::getenv("LANTERN_MONKEY_SEED");
  return value ? std::stoull(value) : kSeed;
}

float MinutesFromEnvironment() {
  const char* value = std::getenv("LANTERN_MONKEY_MINUTES");
  return value ? std::stof(value) : kMinutes;
}

GameSetup SetupOfLife(Dice& dice, const TempFolder& computer, const Servers* servers) {
  GameSetup setup;
  setup.config.dataFolder = computer.Path();
  setup.config.platform = dice.Chance(0.5f) ? GamePlatform::TapTap : GamePlatform::Steam;
  setup.config.tapAccountName = "Wanderer";
  setup.config.tapAccountUnionId = "wanderer";
  setup.config.connectServer = servers && dice.Chance(0.9f);
  if (servers) setup.config.serverPort = servers->Port();
  // Only a new computer takes these.
  setup.finishTutorial = dice.Chance(0.7f);
  setup.language = dice.Chance(0.5f) ? Language::English : Language::ChineseSimplified;
  setup.seed = static_cast<std::uint64_t>(dice.Below(1 << 30));
  setup.frameSeconds = dice.Pick(std::vector{1.f / 60, 1.f / 30, 0.1f});
  return setup;
}

void ChangeServers(Dice& dice, Servers& servers, bool& serverUp) {
  if (dice.Chance(0.1f)) {
    // The store forgets everything, users included.
    servers.StopRedis();
    servers.StartRedis();
  } else if (std::exchange(serverUp, !serverUp)) {
    servers.StopServer();
  } else {
    servers.StartServer();
  }
}

// Plays lives of the game one after another until the game time is spent. Fails the test at the first fault.
Account Loose(const Outing& outing) {
  Account account;
  Dice dice(outing.seed);
  auto computer = std::make_unique<TempFolder>();
  bool serverUp = true;
  while (account.gameSeconds < outing.gameSeconds) {
    if (dice.Chance(0.25f)) computer = std::make_unique<TempFolder>();
    const GameSetup setup = SetupOfLife(dice, *computer, outing.servers);
    // A short outing still sees several lives.
    const float lifeSeconds =
        dice.Between(kShortestLifeSeconds, std::min(kLongestLifeSeconds, outing.gameSeconds / kFewestLives));
    const std::string life =
        fmt::format("seed {}, life {}, {} on {}, frames of {:.3f} s", outing.seed, account.lives,
                    setup.language == Language::English ? "English" : "Chinese",
                    setup.config.platform == GamePlatform::TapTap ? "TapTap" : "Steam", setup.frameSeconds);
    SCOPED_TRACE(life);
    TestGame game(setup);
    Monkey monkey(game, static_cast<std::uint64_t>(dice.Below(1 << 30)));
    const auto now = [&] { return game.GetEngine().GetScene().Time(); };
    // Half the time the monkey gets the game in the middle of a run, where there is most to break.
    if (dice.Chance(0.5f)) {
      if (const std::optional<std::string> stuck = GoHomeAndPlayAgain(game)) {
        ADD_FAILURE() << "from the start: " << *stuck;
        return account;
      }
    }
    const double monkeyStart = now();
    const std::size_t commandsBefore = game.commands.size();
    double serverChange = dice.Between(1, kLongestServerSpellSeconds);

    while (now() - monkeyStart < lifeSeconds && !game.GetEngine().IsQuitting()) {
      try {
        monkey.Act();
      } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what() << "\nafter\n" << monkey.Trail();
        return account;
      }
      ++account.gestures;
      if (!game.errors.empty()) {
        ADD_FAILURE() << "logged: " << game.errors.front() << "\nafter\n" << monkey.Trail();
        return account;
      }
      if (outing.servers && now() > serverChange) {
        ChangeServers(dice, *outing.servers, serverUp);
        ++account.serverChanges;
        serverChange = now() + dice.Between(1, kLongestServerSpellSeconds);
      }
    }

    account.monkeySeconds += now() - monkeyStart;
    account.digests.push_back(monkey.Digest());
    for (std::size_t i = commandsBefore; i < game.commands.size(); ++i) {
      account.monkeyCommands.insert(std::get<Command>(game.commands[i]));
    }
    // The opening story's name window waits for the server, as a player would.
    if (outing.servers && !std::exchange(serverUp, true)) outing.servers->StartServer();
    if (game.GetEngine().IsQuitting()) {
      ++account.exits;
    } else if (const std::optional<std::string> stuck = GoHomeAndPlayAgain(game)) {
      game.Screenshot(fmt::format("monkey-{}-{}", outing.seed, account.lives));
      ADD_FAILURE() << *stuck << "\nafter\n" << monkey.Trail();
      return account;
    }
    account.gameSeconds += now();
    ++account.lives;
    account.commands.insert(account.commands.end(), game.commands.begin(), game.commands.end());
  }
  return account;
}

void Report(const Outing& outing, const Account& account, std::chrono::steady_clock::duration wall) {
  std::cout << fmt::format(
      "seed {}: {:.2f} game hours ({:.2f} of the monkey's) in {:.1f} s, {} lives, {} gestures, {} commands ({} kinds "
      "from the monkey), {} exits, {} server changes\n",
      outing.seed, account.gameSeconds / 3600, account.monkeySeconds / 3600,
      std::chrono::duration<double>(wall).count(), account.lives, account.gestures, account.commands.size(),
      account.monkeyCommands.size(), account.exits, account.serverChanges);
  std::cout << "kinds of command that the monkey sent:";
  for (const Command command : account.monkeyCommands) std::cout << " " << static_cast<int>(command);
  std::cout << "\n";
}

TEST(Monkey, NeitherBreaksNorStrandsTheGame) {
  Servers servers;
  const Outing outing{.seed = SeedFromEnvironment(), .gameSeconds = MinutesFromEnvironment() * 60, .servers = &servers};
  const auto start = std::chrono::steady_clock::now();
  const Account account = Loose(outing);
  Report(outing, account, std::chrono::steady_clock::now() - start);
  EXPECT_GE(account.gameSeconds, outing.gameSeconds);
}

TEST(Monkey, PlaysTheSameGameForTheSameSeed) {
  const Outing outing{.gameSeconds = 2 * 60};
  const Account first = Loose(outing);
  const Account second = Loose(outing);
  EXPECT_GE(first.commands.size(), 5U);
  EXPECT_EQ(first.commands, second.commands);
  EXPECT_EQ(first.digests, second.digests);
  EXPECT_EQ(first.gameSeconds, second.gameSeconds);
}

}  // namespace
}  // namespace lantern::test
