// The real program in a real window, taken by the pointer to every view and panel, with what each one draws looked at
// once it has settled. Pictures are decoded on threads here as for a player, so that a cover, held frame or reveal that
// leaves a picture out or a panel bare is seen, as the headless tests, where every picture is ready at once, cannot.
#include <gmock/gmock.h>

#include <chrono>
#include <set>

#include "engine/assets.h"
#include "game/battle/battle_result_tip.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/event_handler.h"
#include "game/stage/view_manager.h"
#include "game/story/event_story_ui.h"
#include "harness/pointer_player.h"
#include "harness/real_time_game.h"
#include "harness/records.h"
#include "servers/servers.h"

namespace lantern::test {
namespace {

constexpr float kFrameSeconds = 1.f / 60;
// What a stop may take to come to rest, after the least time its opening takes.
constexpr float kMostSettlingSeconds = 2;
constexpr float kMostSecondsForAButton = 5;
constexpr int kMoneyHouseDialog = 100;
constexpr int kGambleHouseDialog = 200;
constexpr int kWinsToWin = 10;

// The game, played in real time, stopping at each view and panel to look at what it draws.
class Tour : public RealTimeGame {
 public:
  Tour(Language language, int serverPort)
      : RealTimeGame({.config{.serverPort = serverPort, .showDatabaseButton = true},
                      .language = language,
                      .frameSeconds = kFrameSeconds}),
        language_(language == Language::English ? "English" : "Chinese") {}

  // Does `act`, waits `leastSeconds` for what it sets moving, and at most two seconds more until the view is still;
  // then notes every picture that is not drawn whole and every text that overflows, and takes a screenshot.
  void Stop(std::string_view name, const std::function<void()>& act, float leastSeconds = 0.6f) {
    const std::string stop = fmt::format("{} {}", language_, name);
    ResetMissing(stop);
    act();
    Wait(leastSeconds);
    const auto settling = std::chrono::steady_clock::now();
    const auto waited = [&] {
      return std::chrono::duration<float>(std::chrono::steady_clock::now() - settling).count();
    };
    while (!PicturesSettled(GetEngine()) && waited() < kMostSettlingSeconds) Step();
    fmt::print("{:<40} {:.2f} s to settle{}\n", stop, waited(),
               PicturesSettled(GetEngine()) ? "" : ", and not settled");
    const PictureReport pictures = LookAtPictures(GetEngine());
    for (const std::string& fault : pictures.faults) ADD_FAILURE() << stop << ": " << fault;
    // Few, and each one worth a look the first time it is met.
    for (const std::string& node : pictures.putAway) {
      if (putAway_.insert(node).second) fmt::print("{}: put away, {}\n", stop, node);
    }
    for (const std::string& text : OverflowingTexts())
      ADD_FAILURE() << stop << ": \"" << text << "\" overflows its box";
    ShootAsShown(stop);
  }
  // Once nothing covers the button, which a cover still does for a while on a slow build.
  void Open(std::string_view name, std::string_view button, float leastSeconds = 0.6f) {
    const auto reachable = [&] {
      const Node& target = Find(button);
      const Node* met = GetEngine().GetInput().NodeAt(target.ScreenBounds().Center());
      return target.IsShown() && met && met->IsWithin(target);
    };
    if (!WaitUntil(reachable, kMostSecondsForAButton)) {
      ADD_FAILURE() << language_ << " " << name << ": " << button << " cannot be reached";
    }
    Stop(
        name, [&] { ClickOn(button); }, leastSeconds);
  }
  // For what no click leads to at will.
  void Force(std::string_view name, std::function<void()> call, float leastSeconds = 0.6f) {
    Stop(
        name, [&] { Call(std::move(call)); }, leastSeconds);
  }
  void Close(std::string_view button) {
    ClickOn(button);
    Wait(0.5f);
  }
  // Puts `text` in place of what the text input at `path` holds.
  void Retype(std::string_view path, std::string text) {
    ClickOn(path);
    PressKey(Key::A, true);
    PressKey(Key::Backspace);
    Type(std::move(text));
  }
  // Clicks the result away, and lets the records that wait for it play. The result is closed by the preparation
  // records that follow in a real run; after a battle brought about here, nothing follows it.
  void Dismiss() {
    Click({0, 0});
    PlayRecords(5);
    Find("ToolTips").GetInChildren<BattleResultTip>()->CloseBattleResult();
  }

  // Clicks away the end of a run.
  void GoOn(std::string_view name) {
    Stop(
        name,
        [&] {
          Click({0, 0});
        },
        2);
  }

  // A battle that ends with `result` (1 a win, 0 a draw, -1 a loss), the counters going from `before` to `after`,
  // and the stop at its result once it asks to go on. The battle view opens first unless it is up.
  void FinishBattle(std::string_view name, int result, const PropertyData& before, const PropertyData& after) {
    ViewData step = BattleRecord(3);
    SetCounters(step, before);
    ViewData finish = step;
    SetCounters(finish, after);
    finish.reply = Reply::BattleFinish;
    finish.replyAnswer1 = result;
    std::vector<ViewData> records{step, finish};
    if (!Find("Battle").IsShown()) records.insert(records.begin(), BattleStartRecord());
    Call([=] { ViewManager::Instance()->TransferReply(records); });
    if (!WaitUntil([&] { return Find("BattleResult/Continue").IsShown(); }, 20)) {
      ADD_FAILURE() << language_ << " " << name << ": the result never asks to go on";
    }
    Stop(name, [] {});
  }

 private:
  static void SetCounters(ViewData& record, const PropertyData& counters) {
    record.heartNum = counters.heartNum;
    record.winProgress = counters.winProgress;
    record.level = counters.level;
    record.exp = counters.exp;
    record.playerMoney = counters.playerMoney;
  }

  std::string language_;
  std::set<std::string> putAway_;
};

void VisitMenus(Tour& tour) {
  tour.Stop("title page", [] {});
  tour.Open("main menu", "TitlePage/Start", 1.5f);
  tour.Open("settings", "MainMenu/OpenSettings");
  tour.Close("Settings/Close");
  tour.Open("story selection", "MainMenu/Story/Play");
  tour.Open("story board", "SelectStory/Start", 1.5f);
}

void Leave(Tour& tour) {
  tour.ClickOn("Houses/Option2");
  if (!tour.WaitUntil([&] { return !tour.Find("Houses/Content").IsShown(); }, 5)) {
    ADD_FAILURE() << "the house stays open";
  }
  PointerPlayer(tour).Settle();
}

void VisitPreparation(Tour& tour) {
  PointerPlayer player(tour);
  tour.Force(
      "preparation", [] { EventHandler::CallFinishStoryEvent(); }, 2);
  player.Settle();
  VisitPreparationPanels(tour,
                         [&](std::string_view name, const std::function<void()>& open) { tour.Stop(name, open); });
  tour.PlayRecords();

  tour.Force("money house",
             [] { EventStoryUI::Instance()->OpenEventStory(Reply::EnterMoneyHouse, kMoneyHouseDialog); });
  tour.ClickOn("Houses/Option0");  // To the counter.
  tour.Wait(1);
  tour.Open("money house after a deposit", "Houses/Option0", 1);
  tour.Wait(1);
  Leave(tour);
  tour.Force("gamble house",
             [] { EventStoryUI::Instance()->OpenEventStory(Reply::EnterGambleHouse, kGambleHouseDialog); });
  tour.Open("gamble house after a throw", "Houses/Option0", 2.5f);
  Leave(tour);
}

void VisitBattles(Tour& tour) {
  tour.Stop(
      "battle", [&] { tour.ClickOn("Prepare/EndTurn"); }, 4);
  for (int faster = 0; faster < 2; ++faster) tour.ClickOn("Battle/Speed");
  if (!tour.WaitUntil([&] { return tour.Find("BattleResult/Continue").IsShown(); }, 120)) {
    ADD_FAILURE() << "the battle never ends";
  }
  tour.Stop("result of the battle", [] {});
  tour.Dismiss();
  tour.PlayRecords();
  tour.FinishBattle("win", 1, {0, 3, 2, 2, 1, 8}, {0, 3, 3, 2, 3, 12});
  tour.Dismiss();
  tour.FinishBattle("draw", 0, {0, 3, 3, 2, 3, 12}, {0, 3, 3, 2, 4, 15});
  tour.Dismiss();
  tour.FinishBattle("loss", -1, {0, 3, 3, 2, 4, 15}, {0, 2, 3, 2, 5, 18});
  tour.Dismiss();
  tour.FinishBattle("run lost", -1, {0, 1, 3, 2, 5, 18}, {0, 0, 3, 2, 6, 20});
  tour.GoOn("main menu after the run");
}

void VisitRankedRun(Tour& tour) {
  tour.Open("database", "MainMenu/OpenDatabase", 1.5f);
  tour.Open("main menu from the database", "Database/Return", 1.5f);
  tour.Open("opening story", "MainMenu/Ranked/Play", 4.5f);
  if (!tour.HurryUntil([&] { return tour.Find("OpeningStory/NameWindow").IsShown(); }, 120)) {
    ADD_FAILURE() << "the opening story never asks for a name";
  }
  tour.Stop("name window", [] {});
  tour.Stop("name window refusing a blank name", [&] {
    tour.Retype("OpeningStory/Input", "  ");
    tour.ClickOn("OpeningStory/NameWindow/Start");
  });
  tour.Retype("OpeningStory/Input", "Tour");
  tour.Open("ranked preparation", "OpeningStory/NameWindow/Start", 3);
  PointerPlayer(tour).Settle();
  tour.FinishBattle("run won", 1, {0, 2, kWinsToWin - 1, 2, 1, 9}, {0, 2, kWinsToWin, 2, 3, 12});
  tour.GoOn("main menu with a user");
  tour.Open("ranking", "MainMenu/OpenRanking");
  tour.Close("Ranking/Close");
  tour.Open("rename", "MainMenu/EditName");
  tour.Stop("rename refusing a name with a % sign", [&] {
    tour.Retype("NameWindow/Input", "100%");
    tour.ClickOn("NameWindow/Confirm");
  });
}

void TakeTour(Language language) {
  const Servers servers;
  Tour tour(language, servers.Port());
  VisitMenus(tour);
  VisitPreparation(tour);
  VisitBattles(tour);
  VisitRankedRun(tour);
}

TEST(RealWindow, DrawsEveryViewAndPanelWholeInEnglish) { TakeTour(Language::English); }

TEST(RealWindow, DrawsEveryViewAndPanelWholeInChinese) { TakeTour(Language::ChineseSimplified); }

}  // namespace
}  // namespace lantern::test
