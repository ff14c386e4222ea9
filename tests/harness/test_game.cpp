/*
 * Launches the whole game for a test and gives access to its nodes, texts and story start. The
 * constructor makes the engine, prepares the data folder and the seed, builds the game, and only
 * then starts it and steps one frame. From then on two hooks fill the lists of errors and
 * commands, and the destructor checks the errors. Helpers that wait throw when the game does not
 * get there in time.
 */
#include "harness/test_game.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/random.h"
#include "engine/text/label.h"
#include "game/game.h"
#include "game/services/campaign_manager.h"
#include "game/services/command_center.h"
#include "game/shell/tap_tap_verify.h"
#include "game/stage/view_manager.h"
#include "net/save_files.h"
#include "support/files.h"

namespace lantern::test {
namespace {

const char* ShotsFolder() { return std::getenv("LANTERN_SHOTS"); }

// Settings already in the folder win, so a test can start a second game on the data of a first.
void WriteFirstSettings(const GameSetup& setup) {
  net::SaveFiles saves(setup.config.dataFolder, setup.language);
  if (saves.ReadSettingsData()) return;
  saves.ChangeTutorialFinishSettings(setup.finishTutorial);
}

// A hidden node hides its whole subtree from the visit. Empty labels are skipped, so callers may
// look at a text's first character.
template <class Visit>
void ForEachShownLabel(const Node& node, Visit visit) {
  if (!node.IsShown()) return;
  if (const Label* label = node.Get<Label>(); label && !label->Text().empty()) visit(*label);
  for (const Node* child : node.Children()) ForEachShownLabel(*child, visit);
}

int CountTree(const Node& root) {
  int count = 1;
  for (const Node* child : root.Children()) count += CountTree(*child);
  return count;
}

}  // namespace

// The engine is declared after the folder, so it is destroyed first, while the folder object still
// exists.
struct TestGame::Stage {
  explicit Stage(bool realWindow) : engine({.headless = !realWindow}) {}

  TempFolder dataFolder;
  Engine engine;
};

TestGame::TestGame(GameSetup setup) : TestGame(std::make_unique<Stage>(setup.realWindow || ShotsFolder()), setup) {}

// The Driver base is initialised before any member and needs the engine, so the stage is made
// beforehand and handed in. Moving the pointer afterwards leaves the engine where it is, and the
// base's reference stays good.
TestGame::TestGame(std::unique_ptr<Stage> stage, GameSetup& setup)
    : Driver(stage->engine, setup.frameSeconds),
      stage_(std::move(stage)),
      logHook_([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
      }) {
  if (setup.config.dataFolder.empty()) setup.config.dataFolder = stage_->dataFolder.Path();
  WriteFirstSettings(setup);
  SeedRandom(static_cast<unsigned>(setup.seed));
  BuildGame(GetEngine(), setup.config, setup.seed);
  // Listening begins before Start, so commands sent during the start are recorded too.
  commandSpy_ = std::make_unique<Subscription>(CommandCenter::Instance()->commandSent.Add(
      [this](Command command, int para1, int para2) { commands.emplace_back(command, para1, para2); }));
  GetEngine().Start();
  if (setup.windowSize) GetEngine().GetWindow().SetResolution(*setup.windowSize, false);
  // During construction a derived class's StepFrame is not in force yet, so this frame is stepped
  // by the one below.
  Step();
}

// The expectation is not fatal: it marks the test as failed and the teardown goes on.
TestGame::~TestGame() { EXPECT_THAT(errors, testing::IsEmpty()) << "the game logged errors"; }

Engine& TestGame::GetEngine() { return stage_->engine; }

void TestGame::StepFrame(float dt) {
  GetEngine().Step(dt);
  if (ShotsFolder()) GetEngine().Draw();
}

Node& TestGame::Find(std::string_view path) {
  Node* node = GetEngine().GetScene().Find(path);
  if (!node) throw std::runtime_error(fmt::format("there is no node {}", path));
  return *node;
}

void TestGame::ClickOn(std::string_view path) {
  Node& node = Find(path);
  if (!node.IsShown()) throw std::runtime_error(fmt::format("{} is not shown", path));
  Click(node);
}

std::vector<std::string> TestGame::TextsOf(const Node& node) {
  std::vector<std::string> texts;
  ForEachShownLabel(node, [&](const Label& label) { texts.push_back(label.Text()); });
  return texts;
}

// Each root counts itself, and hidden nodes count as well.
int TestGame::CountNodes() { return CountTree(GetEngine().World()) + CountTree(GetEngine().Overlay()); }

std::vector<std::string> TestGame::OverflowingTexts() {
  std::vector<std::string> texts;
  for (const Node* root : {&GetEngine().World(), &GetEngine().Overlay()}) {
    ForEachShownLabel(*root, [&](const Label& label) {
      if (label.Overflows()) texts.push_back(label.Text());
    });
  }
  return texts;
}

// Does nothing without a folder, so tests may call it unconditionally.
void TestGame::Screenshot(std::string_view name) {
  if (ShotsFolder()) GetEngine().SaveScreenshot(fmt::format("{}/{}.png", ShotsFolder(), name));
}

// The store check comes first, since a campaign started without it may not be allowed to play.
void TestGame::StartStory(int story, int hardLevel) {
  PassStoreCheck();
  CampaignManager::Instance()->NewStoryGame(story, hardLevel);
  PlayRecords();
}

// Returns at once when play is already allowed, and otherwise logs in only if needed. Each of the
// two waits has its own limit of 5 seconds.
void TestGame::PassStoreCheck() {
  TapTapVerify& store = *TapTapVerify::Instance();
  if (store.PlayAllowed()) return;
  if (!store.tapLoginSuccess()) {
    store.LogInTapAsync();
    if (!WaitUntil([&] { return store.tapLoginSuccess(); }, 5)) throw std::runtime_error("the store login failed");
  }
  store.StartupCompliance();
  // The answer may also be a refusal, which ends the waiting too, so PlayAllowed is asked once
  // more.
  if (!WaitUntil([&] { return store.valid() != TapTapVerify::Compliance::Waiting; }, 5) || !store.PlayAllowed()) {
    throw std::runtime_error("the store did not allow play");
  }
}

void TestGame::PlayRecords(float timeoutSeconds) {
  if (!WaitUntil([] { return ViewManager::Instance()->IsIdle(); }, timeoutSeconds)) {
    throw std::runtime_error("the records did not finish playing");
  }
}

}  // namespace lantern::test
