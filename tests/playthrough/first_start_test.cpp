// A newcomer's first start, from the title page on, in each of the two modes.

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/command_center.h"
#include "game/services/display_texts.h"
#include "harness/pointer_player.h"
#include "harness/tutorial_pupil.h"
#include "net/db_client.h"
#include "servers/servers.h"

namespace lantern::test {
namespace {

using testing::Contains;

// The turn loop asserts against this on each pass, so a run that never ends fails on day 21
// instead of hanging.
constexpr int kMostDays = 20;

// One player's computer: what is saved on it outlasts the game.
class Computer {
 public:
  explicit Computer(Language language, const Servers* servers = nullptr)
      : setup_{.config = {.dataFolder = folder_.Path(), .connectServer = servers != nullptr},
               .finishTutorial = false,
               .language = language,
               .frameSeconds = 0.1f} {
    // Without servers, connectServer is false and the port keeps its default.
    if (servers) setup_.config.serverPort = servers->Port();
  }

  const GameSetup& Setup() const { return setup_; }

 private:
  // Must stay declared before setup_: members are initialised in this order, and setup_'s
  // initialiser already reads the folder's path.
  TempFolder folder_;
  GameSetup setup_;
};

// Waits until the pointer would meet the button, and clicks it.
void Choose(TestGame& game, std::string_view path) {
  const Node& button = game.Find(path);
  const auto reachable = [&] {
    // This asks what lies at the very point the click would hit. A child of the button, such as a
    // label, counts too; while a cover is met there instead, the wait goes on.
    const Node* met = game.GetEngine().GetInput().NodeAt(Driver::Aim(button).point);
    return met && met->IsWithin(button);
  };
  // The assertion returns from Choose alone: after a timeout the click is left out, the failure
  // names the path, and the caller carries on.
  ASSERT_TRUE(game.WaitUntil(reachable, 120)) << path;
  game.Wait(0.5f);
  game.Click(button);
}

void OpenStorySelection(TestGame& game) {
  Choose(game, "TitlePage/Start");
  Choose(game, "MainMenu/Story/Play");
  game.Wait(1);
}

void WatchStoryBoard(TestGame& game) {
  // The two names serve the failure message alone. Each pass waits for Continue, checks that the
  // campaign has not begun, and clicks the point {0, 0} rather than the button.
  for (const char* page : {"shots", "conclusion"}) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.Find("StoryBoard/Continue").IsShown(); })) << page;
    EXPECT_FALSE(CampaignManager::Instance()->campaignIsOn());
    game.Click({0, 0});
  }
}

// Leaves only the lone bandit who stands in for a missing team, so that winning hinges on no card's balance.
void SendThePackagedTeamsHome() {
  CommandDispatcher& dispatcher = CommandCenter::Instance()->Dispatcher();
  while (dispatcher.GetTeamDataByIndex(0)) dispatcher.DeleteTeamData(0);
}

TEST(FirstStart, AStoryIsToldTaughtAndWonAndItsHardLevelIsRemembered) {
  const Computer computer(Language::English);
  {
    // The braces end the first game before the second one opens the same folder, so what the
    // second remembers must have been saved.
    TestGame game(computer.Setup());
    OpenStorySelection(game);
    EXPECT_THAT(game.TextsOf(game.Find("SelectStory")), Contains("Normal"));
    Choose(game, "SelectStory/Start");
    WatchStoryBoard(game);
    SendThePackagedTeamsHome();
    FollowTutorial(game);

    PointerPlayer player(game);
    // The tutorial has used up day 1, hence the start at 2.
    for (int day = 2; CampaignManager::Instance()->campaignIsOn(); ++day) {
      ASSERT_LE(day, kMostDays);
      player.PlayTurn();
    }
    EXPECT_TRUE(game.Find("MainMenu").IsShown());
  }

  TestGame game(computer.Setup());
  OpenStorySelection(game);
  EXPECT_THAT(game.TextsOf(game.Find("SelectStory")), Contains("Hard"));
  // Neither the story board nor the tutorial comes again.
  Choose(game, "SelectStory/Start");
  EXPECT_EQ(CampaignManager::Instance()->hardLevel(), 1);
  PointerPlayer player(game);
  player.PlayTurn();
  EXPECT_EQ(player.Read("Day"), 2);
}

// A first run is the tutorial's and uploads nothing, so this gives it up and returns on the first day of a second.
void ArriveInRankedPlay(TestGame& game, const std::string& name) {
  Choose(game, "TitlePage/Start");
  Choose(game, "MainMenu/Ranked/Play");
  Choose(game, "OpeningStory/Input");
  game.PressKey(Key::A, true);
  // An input method's unfinished text comes before the typed name. Contains compares whole texts,
  // so any of it left in the name would fail the checks below.
  game.Send(TextComposed{"ming zi"});
  game.Type(name);
  Choose(game, "OpeningStory/Start");
  FollowTutorial(game);
  EXPECT_THAT(game.TextsOf(game.Find("Prepare/Team")), Contains(name));

  Choose(game, "Prepare/OpenMenu");
  Choose(game, "EscapeMenu/Leave");
  EXPECT_THAT(game.TextsOf(game.Find("MainMenu/User")), Contains(name));
  Choose(game, "MainMenu/Ranked/Play");
}

std::vector<std::string> UploadersAt(const Servers& servers) {
  TeamData_SO stored;
  net::DbClient(servers.RedisAddress()).DownLoadAllTeamData(stored);
  std::vector<std::string> names;
  // A team without a user name yields an empty string, so the list keeps one entry for each stored
  // team.
  for (const TeamData& team : stored.teamDataList) names.push_back(team.userName.value_or(""));
  return names;
}

TEST(FirstStart, ASecondRankedPlayerMeetsTheFirstAndOutlastsAServerStop) {
  // Declared first and so destroyed last: the computers and games below use its port.
  Servers servers;
  {
    const Computer computer(Language::ChineseSimplified, &servers);
    TestGame game(computer.Setup());
    ArriveInRankedPlay(game, "夜行小猫");
    EXPECT_THAT(UploadersAt(servers), testing::IsEmpty());
    PointerPlayer(game).PlayTurn();
    EXPECT_THAT(UploadersAt(servers), testing::ElementsAre("夜行小猫"));
  }

  const Computer computer(Language::English, &servers);
  TestGame game(computer.Setup());
  ArriveInRankedPlay(game, "Wen");
  PointerPlayer player(game);
  player.Shop();
  // The turn is ended by hand, not through Fight, so that the enemy's banner can be read while the
  // battle is still on.
  Choose(game, "Prepare/EndTurn");
  ASSERT_TRUE(game.WaitUntil([&] { return game.Find("Battle").IsShown(); }));
  EXPECT_THAT(game.TextsOf(game.Find("Battle/EnemyBanner")), Contains("夜行小猫"));
  player.Settle();

  servers.StopServer();
  player.Shop();
  game.ClickOn("Prepare/EndTurn");
  EXPECT_THAT(game.TextsOf(game.GetEngine().Overlay()), Contains(Enums::GetNoticeText(NoticeType::NoConnect)));
  player.Settle();
  // The first battle led to day 2, and the turn that could not be ended without the server leaves
  // the run there. Once the server is back, the same turn is fought and leads to day 3.
  EXPECT_EQ(player.Read("Day"), 2);
  servers.StartServer();
  player.Fight();
  EXPECT_EQ(player.Read("Day"), 3);

  Choose(game, "Prepare/OpenMenu");
  Choose(game, "EscapeMenu/Leave");
  Choose(game, "MainMenu/EditName");
  game.Type("Wen the Bold");
  Choose(game, "MainMenu/NameWindow/Confirm");
  Choose(game, "MainMenu/OpenRanking");
  game.Wait(1);
  EXPECT_THAT(game.TextsOf(game.Find("MainMenu/Ranking")), testing::IsSupersetOf({"夜行小猫", "Wen the Bold"}));
}

}  // namespace
}  // namespace lantern::test
