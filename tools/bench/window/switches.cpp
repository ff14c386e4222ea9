// The longest frame of each view switch and panel opening, on a first tour through a freshly started game.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/render/bitmap_ops.h"

#include "game/prepare/select_item_ui.h"
#include "game/services/campaign_manager.h"
#include "game/services/event_handler.h"
#include "game/shell/scene_manager.h"
#include "game/story/event_story_ui.h"
#include "harness/pointer_player.h"
#include "measurements.h"
#include "stopwatch.h"

namespace lantern::bench {
namespace {

using namespace test;

constexpr double kLongestFrameMilliseconds = 50;
constexpr float kFrameSeconds = 1.f / 60;
constexpr int kMoneyHouseDialog = 100;
constexpr int kGambleHouseDialog = 200;

// Plays the game in real time, draws every frame, and reports the longest of each stop, and how many frames left out a
// picture that was still being decoded.
class Tour : public TestGame {
 public:
  explicit Tour(Language language) : TestGame(InWindow(language, kFrameSeconds)) {
    GetEngine().DrawWhole();  // The very first frame belongs to the launch.
  }

  void Stop(std::string_view name, const std::function<void()>& act, float staySeconds = 1) {
    longest_ = {};
    framesMissing_ = 0;
    stop_ = name;
    act();
    Wait(staySeconds);
    kept &=
        Report(name, longest_.wall, kLongestFrameMilliseconds,
               fmt::format("main thread {:.1f}: step {:.1f}, draw list {:.1f}, present {:.1f}; {} frames without "
                           "a picture still being decoded",
                           longest_.mainThread, longest_.step, longest_.drawList, longest_.present, framesMissing_));
    Screenshot(name);
  }
  void Open(std::string_view name, std::string_view button, float staySeconds = 1) {
    Stop(
        name, [&] { ClickOn(button); }, staySeconds);
  }
  // For what no click leads to at will. The call is made inside a frame, so that it counts.
  void Call(std::string_view name, const std::function<void()>& call, float staySeconds = 1) {
    Stop(
        name, [&] { GetEngine().Post(call); }, staySeconds);
  }
  void Close(std::string_view button) {
    ClickOn(button);
    Wait(0.5f);
  }

  bool kept = true;

 private:
  // The main thread's time of the longest frame, in its parts.
  struct Frame {
    double wall = 0;
    double mainThread = 0;
    double step = 0;
    double drawList = 0;
    double present = 0;
  };

  void StepFrame(float dt) override {
    const Stopwatch watch;
    GetEngine().Step(dt);
    const double stepped = watch.Elapsed().mainThread;
    const DrawList& list = GetEngine().BuildDrawList();
    const double listed = watch.Elapsed().mainThread;
    GetEngine().GetWindow().Present(list);
    GetEngine().PrepareAhead();
    const Cost cost = watch.Elapsed();
    if (GetEngine().GetAssets().MissingCount() > 0) NoteMissingPictures(list);
    longest_.wall = std::max(longest_.wall, cost.wall);
    if (cost.mainThread > longest_.mainThread) {
      longest_ = {longest_.wall, cost.mainThread, stepped, listed - stepped, cost.mainThread - listed};
    }
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(dt * 1000 - cost.wall));
  }

  void NoteMissingPictures(const DrawList& list) {
    if (const char* folder = std::getenv("LANTERN_SHOTS"); folder && framesMissing_ == 0) {
      WritePng(GetEngine().GetWindow().Capture(list), fmt::format("{}/{} missing.png", folder, stop_));
    }
    ++framesMissing_;
  }

  Frame longest_;
  int framesMissing_ = 0;
  std::string stop_;
};

void VisitMenus(Tour& tour) {
  tour.Stop("title page", [] {});
  tour.Open("main menu", "TitlePage/Start", 1.5f);
  tour.Open("settings", "MainMenu/OpenSettings");
  tour.Close("Settings/Close");
  tour.Open("ranking", "MainMenu/OpenRanking");
  tour.Close("Ranking/Close");
  tour.Open("story selection", "MainMenu/Story");
  tour.Open("next story", "SelectStory/NextCharacter");
  tour.Open("story board", "SelectStory/Start", 2);
}

void VisitPanels(Tour& tour) {
  tour.Stop("card tip", [&] { tour.MoveTo(*tour.Find("Prepare/Offers").Children().front()); });
  tour.Open("catalogue", "Prepare/OpenCatalogue");
  tour.Close("Catalogue/Close");
  tour.Open("notice board", "Prepare/OpenBoard");
  tour.Close("EventBoard/Close");
  tour.Open("notebook", "Prepare/OpenNotebook");
  tour.Close("Notebook/Close");
  tour.Open("escape menu", "Prepare/OpenMenu");
  tour.PressKey(Key::Escape);
  tour.Call("pick one", [] { SelectItemUI::Instance()->OpenSelectItemPage({101, 105, 106}); });
  tour.Close("PickOne/Choice0");
  tour.Call("money house", [] { EventStoryUI::Instance()->OpenEventStory(Reply::EnterMoneyHouse, kMoneyHouseDialog); });
  // The abacus rattles at each answer; the second puts a coin away and leaves enough in hand for a bet.
  tour.Open("money house, deposit", "Houses/Option0");
  tour.Open("money house, deposited", "Houses/Option0", 1.5f);
  tour.Close("Houses/Option2");
  PointerPlayer(tour).Settle();
  tour.Call("gamble house",
            [] { EventStoryUI::Instance()->OpenEventStory(Reply::EnterGambleHouse, kGambleHouseDialog); });
  // The cup is shaken for about a second, and then lifted off the die.
  tour.Open("gamble house, throwing", "Houses/Option0", 0.5f);
  tour.Stop(
      "gamble house, thrown", [] {}, 1.5f);
  PointerPlayer(tour).Settle();
}

bool TakeTour(Language language) {
  Tour tour(language);
  PointerPlayer player(tour);
  VisitMenus(tour);
  tour.Call(
      "preparation", [] { EventHandler::CallFinishStoryEvent(); }, 3);
  player.Settle();
  VisitPanels(tour);
  tour.Stop("shopping", [&] { player.Shop(); });
  tour.Stop("battle, result and next day", [&] { player.Fight(); });
  tour.Call("back to the menu", [] { CampaignManager::Instance()->DealCampaignFinish(false); });
  tour.Open("team database", "MainMenu/OpenDatabase");
  tour.Close("Database/Return");
  tour.Call(
      "opening story", [] { SceneManager::Instance()->StartRoutine(SceneManager::Instance()->LoadStoryPanel()); }, 5);
  return tour.kept;
}

}  // namespace

bool MeasureSwitches() {
  bool kept = true;
  for (const auto& [language, name] :
       {std::pair(Language::ChineseSimplified, "Chinese"), {Language::English, "English"}}) {
    fmt::print("The longest frame in {}, in ms (limit {})\n", name, kLongestFrameMilliseconds);
    kept &= TakeTour(language);
  }
  return kept;
}

}  // namespace lantern::bench
