// The longest frame of each view switch and panel opening, on a first tour through a freshly started game.
#include <fmt/core.h>

#include <algorithm>

#include "game/services/campaign_manager.h"
#include "game/services/event_handler.h"
#include "game/shell/scene_manager.h"
#include "game/story/event_story_ui.h"
#include "harness/pointer_player.h"
#include "harness/real_time_game.h"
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
class Tour : public RealTimeGame {
 public:
  explicit Tour(Language language) : RealTimeGame(InWindow(language, kFrameSeconds)) {}

  void Stop(std::string_view name, const std::function<void()>& act, float staySeconds = 1) {
    longest_ = {};
    ResetMissing(std::string(name));
    act();
    Wait(staySeconds);
    kept &=
        Report(name, longest_.wall, kLongestFrameMilliseconds,
               fmt::format("main thread {:.1f}: step {:.1f}, draw list {:.1f}, present {:.1f}; {} frames without "
                           "a picture still being decoded",
                           longest_.mainThread, longest_.step, longest_.drawList, longest_.present, FramesMissing()));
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

  void Reached(FramePart part) override {
    switch (part) {
      case FramePart::Begun: watch_ = {}; break;
      case FramePart::Stepped: stepped_ = watch_.Elapsed().mainThread; break;
      case FramePart::Listed: listed_ = watch_.Elapsed().mainThread; break;
      case FramePart::Presented: {
        const Cost cost = watch_.Elapsed();
        longest_.wall = std::max(longest_.wall, cost.wall);
        if (cost.mainThread > longest_.mainThread) {
          longest_ = {longest_.wall, cost.mainThread, stepped_, listed_ - stepped_, cost.mainThread - listed_};
        }
        break;
      }
    }
  }

  Frame longest_;
  Stopwatch watch_;
  double stepped_ = 0;
  double listed_ = 0;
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
  VisitPreparationPanels(tour,
                         [&](std::string_view name, const std::function<void()>& open) { tour.Stop(name, open); });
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
