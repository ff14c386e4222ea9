// The title page, the main menu with its windows, and the story selection.

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/text/text_input.h"
#include "engine/widgets/image.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/command_center.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/shell/main_menu_ui.h"
#include "game/shell/settings_ui.h"
#include "game/shell/title_page_ui.h"
#include "harness/test_game.h"
#include "model/json.h"
#include "servers/scripted_peer.h"
#include "servers/servers.h"
#include "support/files.h"

namespace lantern::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// A game that has been clicked through to its main menu.
class AtTheMenu : public TestGame {
 public:
  // The extra wait lets the change from the title page to the menu come to its end before a test
  // clicks on.
  explicit AtTheMenu(GameSetup setup = {}) : TestGame(std::move(setup)) {
    Choose("TitlePage/Start");
    Wait(1);
  }

  // Clicks, and waits for what that sets moving.
  void Choose(std::string_view path) {
    ClickOn(path);
    Wait(0.6f);
  }

  bool Shown(std::string_view path) { return Find(path).IsShown(); }
  std::vector<std::string> Texts(std::string_view path) { return TextsOf(Find(path)); }

  // Several portraits lie in the window, and the one at exactly x = 0 is in view. An empty name
  // means that none rests there, as while they slide.
  std::string PortraitInView() {
    for (const Node* portrait : Find("Lens/Window").Children()) {
      if (portrait->Name() == "Portrait" && portrait->Position().x == 0)
        return portrait->Get<Image>()->GetSprite().Name();
    }
    return "";
  }
};

net::SaveFiles& Saves() { return ClientManager::Instance()->Saves(); }

// Asks for the start a second time, and for the settings, while the first start is still under
// way. Neither may have an effect.
TEST(TitlePage, StartsOnceHoweverOftenItIsAsked) {
  TestGame game;
  EXPECT_THAT(game.TextsOf(game.Find("TitlePage")), ElementsAre("V1.0.2", "Start", "Settings"));
  game.ClickOn("TitlePage/Start");
  game.Wait(0.3f);
  TitlePageUI::Instance()->StartGame();
  game.ClickOn("TitlePage/OpenSettings");
  game.Wait(1.2f);

  EXPECT_FALSE(game.Find("TitlePage").IsShown() || SettingsUI::Instance()->isOpen());
  const auto& sounds = game.GetEngine().GetMixer().History();
  // The door sounds once for each start, so its count in the mixer's history tells how many starts
  // went through.
  EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), [](auto& sound) { return sound.clip == "door"; }), 1);
  game.ClickOn("MainMenu/Quit");
  EXPECT_TRUE(game.GetEngine().IsQuitting());
}

TEST(OutsideLinks, AreOfferedOnlyWithAnAddressAndWithoutAUserTheMenuLeavesTheChatGroupAlone) {
  // No address is given for the store page, so its button must be hidden, while the chat group and
  // the feedback form have one.
  TestGame game({.config{.connectServer = false, .chatGroupLink = "chat", .feedbackLink = "form"}});
  const Window& window = game.GetEngine().GetWindow();
  EXPECT_FALSE(game.Find("TitlePage/StorePage").IsShown());
  for (const auto& [button, link] : {std::pair("Feedback", "form"), {"ChatGroup", "chat"}, {"Suggestions", "form"}}) {
    game.ClickOn(std::string("TitlePage/") + button);
    // Called directly, since its button is hidden. Without an address it must open nothing, so the
    // last link is still the one of the button just clicked.
    TitlePageUI::Instance()->OpenSteamPage();
    EXPECT_EQ(window.LastLink(), link);
  }

  game.ClickOn("TitlePage/Start");
  game.Wait(1.5f);
  // Without a user the menu leaves the chat group as it is, whatever the language.
  for (const Language language : {Language::English, Language::ChineseSimplified, Language::English}) {
    LocalizationManager::Instance()->SwitchLanguage(language);
    game.Step();
    EXPECT_EQ(game.TextsOf(game.Find("MainMenu/Links")).size(), 2);
  }
  game.ClickOn("MainMenu/ChatGroup");
  EXPECT_EQ(window.LastLink(), "chat");
}

TEST(OutsideLinks, TheMenusChatGroupIsOfferedToAUserOnlyInChinese) {
  // Declared before the game, so that it is destroyed after it and the game never outlives its
  // server.
  const Servers servers;
  AtTheMenu game({.config{.serverPort = servers.Port(), .chatGroupLink = "chat", .feedbackLink = "form"}});
  net::ServerClient& server = ClientManager::Instance()->Server();
  ASSERT_TRUE(server.TryConnect() && server.NewUserData("Wen"));
  // Tells the menu of the new user, since the registration went straight through the client and
  // not through a window.
  EventHandler::CallUpdateUserDataEvent();
  EXPECT_THAT(game.Texts("MainMenu/Links"), ElementsAre("Feedback"));
  LocalizationManager::Instance()->SwitchLanguage(Language::ChineseSimplified);
  EXPECT_THAT(game.Texts("MainMenu/Links"), ElementsAre("玩家群", "反馈问题"));
  LocalizationManager::Instance()->SwitchLanguage(Language::English);
  EXPECT_THAT(game.Texts("MainMenu/Links"), ElementsAre("Feedback"));
}

TEST(MainMenu, EscapeClosesOneWindowAtATime) {
  AtTheMenu game;
  // The default setup offers no database button, and no user is registered yet, so both parts stay
  // hidden.
  EXPECT_FALSE(game.Shown("MainMenu/OpenDatabase") || game.Shown("MainMenu/User"));
  game.Choose("MainMenu/OpenRanking");
  EXPECT_FALSE(game.Shown("Ranking/Row") || game.Shown("Ranking/MyRow"));
  // Opened on top of the ranking. The first Escape nevertheless closes the ranking, and only the
  // second one the settings.
  SettingsUI::Instance()->OpenSettingsUI();
  game.PressKey(Key::Escape);
  EXPECT_FALSE(game.Shown("MainMenu/Ranking"));
  EXPECT_TRUE(SettingsUI::Instance()->isOpen());
  game.PressKey(Key::Escape);
  EXPECT_FALSE(SettingsUI::Instance()->isOpen());
}

TEST(MainMenu, ItsButtonsTakeNoClicksBehindTheStorySelection) {
  AtTheMenu game({.config{.connectServer = false, .showDatabaseButton = true}});
  game.Choose("MainMenu/Story/Play");
  for (const char* button : {"MainMenu/Quit", "MainMenu/OpenDatabase", "MainMenu/Ranked"}) {
    // Asks the input which node a click at the button's centre would reach, without clicking,
    // because a click that got through to Quit would end the game. Reaching no node at all is fine
    // too.
    const Node* hit = game.GetEngine().GetInput().NodeAt(game.Find(button).ScreenBounds().Center());
    EXPECT_FALSE(hit && hit->IsWithin(game.Find("MainMenu/Buttons"))) << button;
  }
  game.Choose("SelectStory/Back");
  // The buttons must be fully opaque again after the return, and the next click shows that they
  // also work.
  EXPECT_EQ(game.Find("MainMenu/Buttons").Alpha(), 1);
  game.Choose("MainMenu/OpenDatabase");
  EXPECT_TRUE(game.Shown("Database"));
}

TEST(StorySelection, WrapsRoundAndOffersTheHardLevelOnceAStoryIsWon) {
  AtTheMenu game;
  // Records story 2 as won at level 0. Coming to that story then starts at Hard, while the others
  // start at Normal.
  Saves().ChangeFinishStoryHardLevelSettings(2, 0);
  game.Choose("MainMenu/Story");
  const CommandDispatcher& rules = CommandCenter::Instance()->Dispatcher();
  // Keeps the address of the opponents' list, so that a change of story can be told by the list's
  // identity.
  const TeamData_SO* firstOpponents = &rules.currentTeamData();

  // Goes back from story 0, which wraps round to story 2.
  game.Choose("SelectStory/LastCharacter");
  EXPECT_THAT(game.Texts("SelectStory"), IsSupersetOf({"Iron Luo", "Forge", "Fight Hall", "Guild", "Hard"}));
  EXPECT_EQ(game.PortraitInView(), "portraits/story2");
  EXPECT_NE(&rules.currentTeamData(), firstOpponents);
  // Goes on from story 2, which wraps round to story 0. The level falls back to Normal because
  // this story is not won.
  game.Choose("SelectStory/NextCharacter");
  EXPECT_THAT(game.Texts("SelectStory"), IsSupersetOf({"Auntie Tao", "Normal"}));

  // Clicked without waiting for the slide, two on and two back from story 0. If all count, the
  // next click ends at story 1. If those after the first were lost, it would end at story 2.
  for (const char* hasty : {"NextCharacter", "NextCharacter", "LastCharacter", "LastCharacter"}) game.ClickOn(hasty);
  game.Choose("NextCharacter");
  EXPECT_EQ(game.PortraitInView(), "portraits/story1");
  // The lens turns with the choice and must be back at rest, without rotation left over from the
  // hasty clicks.
  EXPECT_NEAR(game.Find("Lens").Rotation(), 0, 0.01f);

  // Goes back from level 0, which wraps round to Hard. The level buttons reach it even though this
  // story is not won.
  game.Choose("HardLevel/Last");
  LocalizationManager::Instance()->SwitchLanguage(Language::ChineseSimplified);
  EXPECT_THAT(game.Texts("SelectStory"), IsSupersetOf({"守灯人阿燕", "义庄", "困难"}));
}

TEST(StorySelection, TellsAStoryOnlyBeforeItsFirstGame) {
  AtTheMenu game;
  CampaignManager& campaign = *CampaignManager::Instance();
  // Chooses story 1 at the hard level, which the checks on the team's name and the level rely on
  // later.
  for (const char* button : {"MainMenu/Story", "NextCharacter", "HardLevel/Next"}) game.Choose(button);
  EXPECT_FALSE(game.Shown("ReadTale"));
  game.ClickOn("SelectStory/Start");
  // The board covers these buttons. A click that got through would start the campaign, change the
  // story or leave the selection.
  for (const char* covered : {"SelectStory/Start", "SelectStory/NextCharacter", "SelectStory/Back"})
    game.Choose(covered);
  EXPECT_TRUE(game.Shown("MainMenu/StoryBoard"));
  EXPECT_FALSE(campaign.campaignIsOn());

  // Ends the tale as the board would, and only this lets the campaign begin.
  EventHandler::CallFinishStoryEvent();
  game.Step();
  game.PlayRecords();
  ASSERT_TRUE(game.Shown("Prepare"));
  EXPECT_EQ(campaign.PlayerTeamName(), "The Lantern Bearers");
  EXPECT_EQ(campaign.hardLevel(), 1);
  // Only the entry of story 1 is set, and that before any battle, so it records that the tale was
  // told and not that the story was won.
  EXPECT_THAT(Saves().userSettings.finishStoryList, ElementsAre(false, true, false));

  // Ends the run, because the second half needs the menu again. The tale is now offered by its own
  // button.
  campaign.DealCampaignFinish(false);
  game.Wait(1);
  for (const char* button : {"MainMenu/Story", "ReadTale"}) game.Choose(button);
  EXPECT_TRUE(game.Shown("MainMenu/StoryBoard"));
  game.Choose("SelectStory/Start");  // The board lies over it.
  EXPECT_FALSE(campaign.campaignIsOn());
  MainMenuUI::Instance()->CloseCharacterStory();
  // The tale has been told, so this time the start leads straight into the campaign.
  game.ClickOn("SelectStory/Start");
  EXPECT_TRUE(campaign.campaignIsOn());
}

TEST(Menus, EveryTextFitsInBothLanguages) {
  for (const Language language : {Language::English, Language::ChineseSimplified}) {
    AtTheMenu game({.language = language});
    // The order matters: each window is closed before the next is opened, and the last clicks
    // visit all three stories.
    for (const char* button : {"MainMenu/OpenSettings", "Settings/Close", "MainMenu/OpenRanking", "Ranking/Close",
                               "MainMenu/Story", "NextCharacter", "NextCharacter"}) {
      // Checked after every click, so that a failure names the screen it belongs to.
      game.Choose(button);
      EXPECT_THAT(game.OverflowingTexts(), IsEmpty()) << button;
    }
  }
}

// Runs a server and a game connected to it for each test. The tests change users through the
// client, and raise the event by which the menu learns of it.
class MenuOnline : public testing::Test {
 protected:
  // Makes a new user the game's own, with ten points for each win.
  static void Register(const std::string& name, int wins) {
    // Each call replaces the game's user, so the last one registered is the player. A failed
    // assertion leaves only this helper, not the test that called it.
    net::ServerClient& server = ClientManager::Instance()->Server();
    ASSERT_TRUE(server.TryConnect() && server.NewUserData(name));
    for (int won = 1; won <= wins; ++won) server.ReportBattleResult(won, won);
    EventHandler::CallUpdateUserDataEvent();
  }

  std::vector<std::string> RankedNames() {
    std::vector<std::string> names;
    for (const Node* row : game.Find("Ranking/Rows").Children()) {
      // A row holds the place, the name and the score in this order, so the name is at 1. Rows
      // without an entry are hidden and must be skipped.
      if (row->IsShown()) names.push_back(game.TextsOf(*row).at(1));
    }
    return names;
  }

  std::string TypedName() { return game.Find("NameWindow/Input").Get<TextInput>()->Text(); }

  // Must stay before the game: the game takes the port from it and is destroyed first.
  Servers servers;
  AtTheMenu game{{.config{.serverPort = servers.Port()}}};
};

TEST_F(MenuOnline, TheRankingShowsTheBestTenAndThePlayersPlace) {
  Register("Champion", 9);
  // Behind the game's back, as a client without the word filter would.
  net::ServerClient& server = ClientManager::Instance()->Server();
  server.TryConnect();
  // Sends the renaming by hand, as the marker, the new name, a percent sign and the user's ID. The
  // name keeps its markup and its swear word, which the ranking must then cope with.
  server.SendMsg(fmt::format("{}<b>ShIt%{}", net::Marker(net::MsgType::EditUserName), Saves().GetUid()));
  // Takes the answer off the connection, so that the renaming is done before the next user is
  // registered.
  server.ReceiveMsg();
  // With the champion and the player this makes twelve users, two more than the ranking shows. The
  // player's 30 points beat the crowd's 10 and give second place.
  for (int i = 0; i < 10; ++i) Register("Crowd", 1);
  Register("Me", 3);

  game.Choose("MainMenu/OpenRanking");
  // The swear word is masked for display, and the markup appears as plain characters instead of
  // being applied.
  EXPECT_THAT(game.Texts("Ranking/Row"), ElementsAre("1", "<b>*", "90"));
  EXPECT_THAT(game.Texts("Ranking/MyRow"), ElementsAre("2", "Me", "30"));
  EXPECT_THAT(RankedNames(), testing::SizeIs(10));

  for (const char* button :
       {"Ranking/Close", "MainMenu/OpenSettings", "HideNames/Toggle", "Settings/Close", "MainMenu/OpenRanking"}) {
    game.Choose(button);
  }
  // Hiding the names masks everyone but the player.
  EXPECT_THAT(RankedNames(), ElementsAre("*", "Me", "*", "*", "*", "*", "*", "*", "*", "*"));

  servers.StopServer();
  for (const char* button : {"Ranking/Close", "MainMenu/OpenRanking"}) game.Choose(button);
  // Without a server the list is emptied rather than left as it was, and the place falls to 0. The
  // player's score is still known to the game.
  EXPECT_THAT(RankedNames(), IsEmpty());
  EXPECT_THAT(game.Texts("Ranking/MyRow"), ElementsAre("0", "Me", "30"));
}

// A server at the ends of its numbers: every score as it was sent, and each place one after the rank, held in an int.
TEST(RankingAtTheEnds, ShowsEveryScoreAsSentAndEachPlaceOneAfterTheRank) {
  const std::vector<UserData> top = {{.uid = "a", .userName = "Max", .score = INT_MAX},
                                     {.uid = "b", .userName = "Zero", .score = 0},
                                     {.uid = "c", .userName = "Less", .score = -1},
                                     {.uid = "d", .userName = "Min", .score = INT_MIN}};
  // Guards the rank, which the test writes and the peer's handler reads.
  std::mutex mutex;
  std::string rank;
  const ScriptedPeer peer([&](RawSocket& client) {
    const std::string request = client.ReadFrame().value_or("");
    const std::lock_guard lock(mutex);
    if (request.starts_with("GetRankingList%")) {
      // The list goes out between its marker and a finishing message, all in one piece, so the
      // client has to split the frames itself.
      client.SendBytes(net::ToFrames("GetRankingList%") + net::ToFrames(ToJson(top)) + net::ToFrames("Finish%"));
    } else if (request.starts_with("GetUserRank%")) {
      client.SendBytes(net::ToFrames("GetUserRank%" + rank));
    }
  });
  const TempFolder folder;
  // Written before the game is built, so that it starts with this user. The doubled braces are
  // literal ones for fmt, and both numbers lie at the ends of an int.
  WriteBytes(folder.Path() / "SAVE DATA/data.sav",
             fmt::format(R"({{"uid":"u1","userName":"Me","score":{},"headIconIndex":{}}})", INT_MIN, INT_MAX));
  AtTheMenu game({.config{.dataFolder = folder.Path().string(), .serverPort = peer.Options().serverPort}});
  EXPECT_THAT(game.Texts("MainMenu/User"), ElementsAre("Me", "Score -2147483648"));

  // Pairs of the rank as sent and the place as shown. Adding one to 2147483647 would overflow, so
  // the place stays there, as it does for 99999999999, which no int can hold. At the low end
  // -2147483648 becomes -2147483647.
  const std::pair<std::string, std::string> places[] = {{"2147483647", "2147483647"},
                                                        {"99999999999", "2147483647"},
                                                        {"-2147483648", "-2147483647"},
                                                        {"-1", "0"},
                                                        {"0", "1"}};
  for (const auto& [sent, shown] : places) {
    SCOPED_TRACE(sent);
    {
      // Held only for the assignment. If it were still held during the click below, the peer could
      // not answer the game's request.
      const std::lock_guard lock(mutex);
      rank = sent;
    }
    game.Choose("MainMenu/OpenRanking");
    EXPECT_THAT(game.Texts("Ranking/MyRow"), ElementsAre(shown, "Me", "-2147483648"));
    std::vector<std::string> rows;
    for (const Node* row : game.Find("Ranking/Rows").Children()) {
      if (row->IsShown()) rows.push_back(fmt::format("{}", fmt::join(game.TextsOf(*row), " ")));
    }
    EXPECT_THAT(rows, ElementsAre("1 Max 2147483647", "2 Zero 0", "3 Less -1", "4 Min -2147483648"));
    game.Choose("Ranking/Close");
  }
}

TEST_F(MenuOnline, TheUserPanelAppearsWithTheUserAndFollowsARenaming) {
  EXPECT_FALSE(game.Shown("MainMenu/User"));
  Register("Old", 2);
  EXPECT_THAT(game.Texts("MainMenu/User"), ElementsAre("Old", "Score 20"));

  game.Choose("MainMenu/EditName");
  EXPECT_EQ(TypedName(), "Old");
  // The blank names are an empty one, one of wide and no-break spaces, and one of soft hyphens
  // with a combining mark, which hold characters but nothing to read.
  for (const auto& [name, reason] :
       {std::pair("100%", "% sign"), {"", "blank"}, {" \u3000\u00A0 ", "blank"}, {"\u00AD\u0301 \u00AD", "blank"}}) {
    SCOPED_TRACE(name);
    game.ClickOn("NameWindow/Input");
    game.PressKey(Key::A, true);
    // Needed for the empty name, where no typed character would replace the selected text.
    game.PressKey(Key::Backspace);
    game.Type(name);
    game.Choose("NameWindow/Confirm");
    EXPECT_TRUE(game.Shown("NameWindow"));
    EXPECT_THAT(game.Texts("NameWindow"), Contains(HasSubstr(reason)));
  }
  // Typed without a click into the field first, to show that it has the keyboard again.
  game.Type("x");
  EXPECT_THAT(TypedName(), EndsWith("x")) << "the keys go back to the name after a refusal";
  EXPECT_THAT(game.Texts("NameWindow"), Not(Contains(HasSubstr("blank")))) << "the line goes with the next key";
  game.Choose("NameWindow/Close");
  // Fetches the user from the server, so that the next check sees the server's name and not just
  // the game's own copy.
  ClientManager::Instance()->Server().UpdateUserData();
  EXPECT_EQ(Saves().GetUserName(), "Old") << "a refused name reached the server";
  EXPECT_THAT(game.Texts("MainMenu/User"), ElementsAre("Old", "Score 20"));

  game.Choose("MainMenu/EditName");
  // The field keeps 16 characters: two signs, four letters, one sign and the digits 0 to 8. The
  // rest is cut off.
  game.Type("提灯🏮shit人0123456789abc");
  EXPECT_EQ(TypedName(), "提灯shit人012345678") << "the lantern, which the typeface cannot draw, counts for nothing";
  servers.StopServer();
  // With the server gone the renaming fails, and the window must stay open with the name in it,
  // because the later Confirm sends it without typing it again.
  game.PressKey(Key::Enter);
  EXPECT_TRUE(game.Shown("NameWindow"));
  servers.StartServer();
  game.Choose("NameWindow/Confirm");
  EXPECT_FALSE(game.Shown("NameWindow"));
  LocalizationManager::Instance()->SwitchLanguage(Language::ChineseSimplified);
  // The field showed the name as typed, but the panel masks the swear word in its middle.
  EXPECT_THAT(game.Texts("MainMenu/User"), ElementsAre("提灯*人012345678", "积分 20"));
}

}  // namespace
}  // namespace lantern::test
