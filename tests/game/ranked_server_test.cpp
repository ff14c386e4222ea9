// Runs as the server sees them: ranked runs against a real stand-in server, and a story game, which it never sees.

#include <gmock/gmock.h>

#include <mutex>

#include "engine/audio/mixer.h"
#include "engine/text/label.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/command_center.h"
#include "game/services/display_texts.h"
#include "game/services/event_handler.h"
#include "harness/pointer_player.h"
#include "harness/test_game.h"
#include "net/db_client.h"
#include "net/team_stream.h"
#include "rules/cloud_handler.h"
#include "servers/scripted_peer.h"
#include "servers/servers.h"
#include "support/files.h"

namespace lantern::test {
namespace {

constexpr int kBandit = 101;

// The tests reach the server from two sides: the game talks to it over its own connection, while
// db_ reads and writes the storage behind it.
class RankedServerTest : public testing::Test {
 protected:
  RankedServerTest() {
    setup_.config.connectServer = true;
    setup_.config.serverPort = servers_.Port();
    setup_.config.upLoadData = true;
    setup_.config.dataFolder = dataFolder_.Path();
  }

  static ClientManager& Client() { return *ClientManager::Instance(); }
  static const RunCounters& Counters() { return CommandCenter::Instance()->Dispatcher().cloudHandler()->counters; }

  // emplace destroys a running game before it builds the next, so a test may call this repeatedly.
  // A failed assertion here returns from this helper alone; the test body goes on.
  void OpenGameAndRegister() {
    game_.emplace(setup_);
    ASSERT_TRUE(Client().Server().TryConnect() && Client().Server().NewUserData("Wen"));
  }

  // A team without fighters, which anybody beats.
  void StorePushover(const std::string& name, int turn) {
    // Puts the team straight into the list the server draws from for that turn at 5 hearts. For
    // turn 1 the key is "V1.0.2/turn1/heart5", the one the first test deletes.
    const std::string stream = net::Object2Bytes({.turn = turn, .userName = name});
    db_.Db().Run({"RPUSH", net::DbClient::GetListKey(turn, 5, "V1.0.2"), net::DbClient::ToListElement(stream)});
  }

  static void RecruitAndEndTurn() {
    CommandCenter::Instance()->TransferCommand(Command::AddFighter, kBandit);
    CommandCenter::Instance()->TransferCommand(Command::EndTurn);
  }

  // Plays the records up to the start of the battle.
  std::string OpponentShown() {
    // The watch starts here, so a battle start played before the call is missed. On a timeout the
    // check fails the test, which matters because the empty name returned would satisfy an
    // EXPECT_NE.
    std::optional<std::string> name;
    const Subscription watch = EventHandler::UpdateDisplayEvent.Add([&](const ViewData& record) {
      if (record.reply == Reply::BattleStart) name = record.replyStr;
    });
    EXPECT_TRUE(game_->WaitUntil([&] { return name.has_value(); }));
    return name.value_or("");
  }

  std::vector<TeamData> UploadsOfUser() {
    TeamData_SO stored;
    db_.DownLoadAllTeamData(stored);
    std::erase_if(stored.teamDataList, [](const TeamData& team) { return team.uid != Client().Saves().GetUid(); });
    return stored.teamDataList;
  }

  // Members are built in this order and destroyed in reverse: servers_ must exist before db_ asks
  // for its address, and game_ comes last so that the game ends while its server and data folder
  // are still there.
  Servers servers_;
  net::DbClient db_{servers_.RedisAddress()};
  TempFolder dataFolder_;
  GameSetup setup_;
  std::optional<TestGame> game_;
};

TEST_F(RankedServerTest, ATurnFightsThePrefetchedTeamUploadsItsOwnAndReportsTheWin) {
  StorePushover("Lin", 1);
  StorePushover("Mao", 2);
  OpenGameAndRegister();
  CampaignManager::Instance()->NewCampaign();
  const auto held = [](const char* name) {
    return WaitUntil([&] {
      const auto team = Client().Server().TeamDataFromServer();
      return team && team->userName == name;
    });
  };
  // Once the list is deleted below, the battle can show Lin only from the copy fetched at the
  // start of the campaign, so waiting for that copy has to come first.
  ASSERT_TRUE(held("Lin"));
  db_.Db().Run({"DEL", "V1.0.2/turn1/heart5"});

  RecruitAndEndTurn();
  EXPECT_EQ(OpponentShown(), "Lin");
  EXPECT_TRUE(held("Mao"));
  // The upload reaches the storage some time after the turn ends, so it is polled; a size of 1
  // also makes front() below valid.
  ASSERT_TRUE(WaitUntil([&] { return UploadsOfUser().size() == 1; }));
  const TeamData uploaded = UploadsOfUser().front();
  EXPECT_EQ(std::tuple(uploaded.turn, uploaded.heartNum, uploaded.userName), std::tuple(1, 5, "Wen"));
  ASSERT_TRUE(uploaded.fighter0);
  EXPECT_EQ(uploaded.fighter0->itemID, kBandit);

  // The next start of the program brings the score home.
  game_.emplace(setup_);
  EXPECT_EQ(Client().Saves().userData->score, 10);
}

TEST_F(RankedServerTest, TheLaunchAsksAgainWhenThePrefetchBroughtNothing) {
  OpenGameAndRegister();
  CampaignManager::Instance()->NewCampaign();
  // Drops whatever the prefetch brought, and Lin is stored only afterwards, so the name can reach
  // the battle only through a request made at the launch.
  Client().Server().SetTeamDataFromServer(nullptr);
  StorePushover("Lin", 1);
  RecruitAndEndTurn();
  EXPECT_EQ(OpponentShown(), "Lin");
}

TEST_F(RankedServerTest, AnEmptyOrLostServerLeavesThePackagedOpponents) {
  OpenGameAndRegister();
  CampaignManager::Instance()->NewCampaign();
  RecruitAndEndTurn();
  EXPECT_NE(OpponentShown(), "Wen");
  servers_.StopServer();
  CommandCenter::Instance()->TransferCommand(Command::EndTurn);
  // Two ended turns take the counter from 1 to 3: the run goes on with no server to answer.
  EXPECT_EQ(Counters().turn, 3);
}

TEST_F(RankedServerTest, StoriesAndTheTutorialNeitherUploadNorFightStrangers) {
  StorePushover("Lin", 1);
  for (const bool tutorial : {true, false}) {
    OpenGameAndRegister();
    // Set before the run starts: with the tutorial unfinished, NewCampaign opens it instead of a
    // ranked run.
    Client().Saves().ChangeTutorialFinishSettings(!tutorial);
    tutorial ? CampaignManager::Instance()->NewCampaign() : CampaignManager::Instance()->NewStoryGame(0, 0);
    RecruitAndEndTurn();
    EXPECT_NE(OpponentShown(), "Lin");
    EXPECT_THAT(UploadsOfUser(), testing::IsEmpty());
  }
}

TEST_F(RankedServerTest, OnlyANameChangeThatWentOutRefreshesTheScreens) {
  OpenGameAndRegister();
  int refreshes = 0;
  const Subscription watch = EventHandler::UpdateUserDataEvent.Add([&] { ++refreshes; });
  // A percent sign divides the parts of a request, as in "GetUser%u7%", so a name holding one is
  // refused and raises no refresh.
  EXPECT_FALSE(Client().Server().TryConnect() && Client().EditUserName("50%"));
  EXPECT_EQ(refreshes, 0);
  EXPECT_TRUE(Client().Server().TryConnect() && Client().EditUserName("Bastard Wen"));
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(db_.GetUser(Client().Saves().GetUid())->userName, "* Wen");
}

// A game whose server logs every connection, with the first frame it carried ("" for none), and never answers.
class RequestLog : public testing::Test {
 protected:
  RequestLog() {
    setup_.config.connectServer = true;
    setup_.config.serverPort = peer_.Options().serverPort;
    setup_.config.dataFolder = dataFolder_.Path();
  }

  // Writes the user file as an earlier run would have left it, so it has to be called before the
  // game is built.
  void SaveUser() {
    net::SaveFiles saves(dataFolder_.Path(), Language::English);
    saves.userData = UserData{.uid = "u7", .userName = "Wen"};
    saves.SaveUserData();
  }

  std::vector<std::string> Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  // Declared after mutex_ and requests_, which its handler uses, so that they are built before it
  // and outlive it. The frame is read before the lock is taken, or a silent client would block
  // Requests().
  ScriptedPeer peer_{[this](RawSocket& client) {
    const std::string request = client.ReadFrame().value_or("");
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }};
  TempFolder dataFolder_;
  GameSetup setup_;
};

TEST_F(RequestLog, TheUserIsAskedForAtStartUpAndAtTheMainMenuOnlyWhenThereIsOne) {
  // The pass without a user must come first, since the file SaveUser writes stays in the folder.
  // The log also runs on across the passes, hence the count taken before each game.
  for (const bool user : {false, true}) {
    SCOPED_TRACE(user ? "with a user" : "without a user");
    if (user) SaveUser();
    const std::size_t before = Requests().size();
    TestGame game(setup_);
    EXPECT_EQ(Requests().size(), before + (user ? 1 : 0));
    game.ClickOn("TitlePage/Start");
    game.Wait(1);
    EXPECT_TRUE(game.Find("MainMenu").IsShown());
    EXPECT_EQ(Requests().size(), before + (user ? 2 : 0));
  }
  EXPECT_THAT(Requests(), testing::Each(testing::StartsWith("GetUser%u7%")));
}

TEST_F(RequestLog, AStoryGameAsksNothingFromItsStartToItsLastBattle) {
  SaveUser();
  TestGame game(setup_);
  ASSERT_EQ(Requests().size(), 1);

  PointerPlayer player(game);
  game.StartStory();
  for (int day = 1; day <= 2 && CampaignManager::Instance()->campaignIsOn(); ++day) player.PlayTurn();
  // The loop may stop early if the story ends, so the counter, going from 1 to 3, proves that both
  // days were fought.
  EXPECT_EQ(CommandCenter::Instance()->Dispatcher().cloudHandler()->counters.turn, 3);
  EXPECT_EQ(Requests().size(), 1);
}

TEST_F(RankedServerTest, APackagedOpponentSpeaksTheLanguageOfTheGameAndAStrangerKeepsTheNameTheyChose) {
  OpenGameAndRegister();
  CampaignManager::Instance()->NewCampaign();
  Client().Server().SetTeamDataFromServer(nullptr);
  const Label& banner = *game_->Find("Battle/EnemyBanner").GetInChildren<Label>();
  const auto shows = [&](const std::string& name) { return game_->WaitUntil([&] { return banner.Text() == name; }); };
  // This name is shaped like a packaged one, two parts with a space between; treated as such, it
  // would be cut to "Ming".
  StorePushover("小明 Ming", 1);
  RecruitAndEndTurn();
  EXPECT_EQ(OpponentShown(), "小明 Ming");
  EXPECT_TRUE(shows("小明 Ming")) << banner.Text();
  PointerPlayer(*game_).Settle();

  // Nobody has sent a team of the second day.
  CommandCenter::Instance()->TransferCommand(Command::EndTurn);
  const std::string packaged = OpponentShown();
  ASSERT_TRUE(CommandCenter::Instance()->Dispatcher().IsPackagedTeamName(packaged));
  ASSERT_NE(packaged.find(' '), std::string::npos) << packaged;
  // A packaged name holds one part per language, and this game shows what follows the first space.
  EXPECT_TRUE(shows(packaged.substr(packaged.find(' ') + 1))) << banner.Text();
}

TEST_F(RankedServerTest, ThePlayersOwnNameIsShownAsItStandsAndCutToItsBox) {
  const std::string name = "<color=red>Wen</color>" + std::string(60, 'W');
  game_.emplace(setup_);
  ASSERT_TRUE(Client().Server().TryConnect() && Client().Server().NewUserData("Wen"));
  // The server takes no such name now, but may hold one from before.
  db_.EditUserName(name, Client().Saves().GetUid());
  Client().Server().UpdateUserData();
  CampaignManager::Instance()->NewCampaign();
  game_->PlayRecords();
  const Label& shown = *game_->Find("Prepare/TopBar/Team").GetInChildren<Label>();
  EXPECT_EQ(shown.Text(), name);
  // The name has 82 ASCII characters: 22 with the tags, then 60 times W. If the label read the
  // tags as markup, it would count 63.
  EXPECT_EQ(shown.CharacterCount(), name.size());
  EXPECT_THAT(game_->OverflowingTexts(), testing::IsEmpty());
}

TEST(ClientManager, ASaveThatFailsReachesTheErrorLog) {
  TestGame game;
  net::SaveFiles& saves = ClientManager::Instance()->Saves();
  // A directory in the place of the file makes the next write to that path fail.
  std::filesystem::remove(saves.jsonFolder + "settings.sav");
  std::filesystem::create_directory(saves.jsonFolder + "settings.sav");
  saves.ChangeBattleSpeed(2);
  EXPECT_THAT(std::exchange(game.errors, {}), testing::ElementsAre(testing::HasSubstr("settings.sav")));
}

// The start-up refresh of the user comes before the notices can be shown; its failure neither sounds nor shows.
TEST(ClientManager, AServerOutOfReachAtStartUpRaisesNoNotice) {
  TempFolder folder;
  WriteBytes(folder.Path() / "SAVE DATA/data.sav", R"({"uid":"u1","userName":"Ann"})");
  std::vector<std::string> logged;
  // The hook has to be in place before the game, whose constructor already tries to connect.
  const LogHook hook([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
  TestGame game({.config{.dataFolder = folder.Path().string(), .connectServer = true, .serverPort = 1}});
  game.Wait(1);
  // Proves that the connection did fail; otherwise the missing sound and notice below would mean
  // nothing.
  ASSERT_THAT(logged, testing::Contains(testing::HasSubstr("No connection")));
  const auto& sounds = game.GetEngine().GetMixer().History();
  EXPECT_EQ(std::ranges::count(sounds, std::string("error"), &PlayedSound::clip), 0);
  EXPECT_THAT(game.TextsOf(game.GetEngine().Overlay()),
              testing::Not(testing::Contains(Enums::GetNoticeText(NoticeType::NoConnect))));
}

}  // namespace
}  // namespace lantern::test
