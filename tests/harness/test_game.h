#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/driver.h"
#include "game/common.h"
#include "game/services/config.h"
#include "game/services/event.h"
#include "model/user_records.h"
#include "rules/command.h"

namespace lantern::test {

using namespace game;

struct GameSetup {
  // Without a data folder of its own, the game gets a fresh one.
  Config config{.connectServer = false};
  // Written into the settings, unless the data folder has some already.
  bool finishTutorial = true;
  Language language = Language::English;
  std::uint64_t seed = 1;
  // Nothing leaves the window as the settings make it.
  std::optional<PixelSize> windowSize = PixelSize(1920, 1080);
  float frameSeconds = 1.f / 30;
  bool realWindow = false;
};

// The whole game on the stepped clock, started and on its title page, with a hand to play it. A test fails if the game
// logs an error that the test has not taken out of `errors`.
//
// With LANTERN_SHOTS set to a folder, the game opens a real window, draws every frame as it is stepped, and
// `Screenshot` saves pictures there.
class TestGame : public Driver {
 public:
  using SentCommand = std::tuple<Command, int, int>;

  explicit TestGame(GameSetup setup = {});
  ~TestGame() override;

  Engine& GetEngine();
  // By name or by a path such as "Prepare/Refresh". Throws when there is none.
  Node& Find(std::string_view path);
  // Clicks the middle of that node, and throws when it is not shown.
  void ClickOn(std::string_view path);
  // Every label that is shown under `node`, in drawing order.
  static std::vector<std::string> TextsOf(const Node& node);
  // Every shown label that sticks out of its box.
  std::vector<std::string> OverflowingTexts();
  void Screenshot(std::string_view name);
  // Every node of the world and the overlay, shown or not. Once the pools are warm, playing records adds none.
  int CountNodes();

  // Skips the menus, and waits until the first turn's records have played.
  void StartStory(int story = 0, int hardLevel = 0);
  // On TapTap, what a player does on the title page before any game can start: logs in, and has the store allow play.
  void PassStoreCheck();
  // Until the reply player has nothing left to show. Throws after `timeoutSeconds`.
  void PlayRecords(float timeoutSeconds = 120);

  std::vector<SentCommand> commands;
  std::vector<std::string> errors;

 private:
  struct Stage;

  TestGame(std::unique_ptr<Stage> stage, GameSetup& setup);
  void StepFrame(float dt) override;

  std::unique_ptr<Stage> stage_;
  LogHook logHook_;
  std::unique_ptr<Subscription> commandSpy_;
};

}  // namespace lantern::test
