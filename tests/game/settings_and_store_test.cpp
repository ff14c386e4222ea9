// The settings window on both platforms, and the store login.

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "engine/audio/mixer.h"
#include "engine/text/utf8.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/command_center.h"
#include "game/shell/local_store.h"
#include "game/shell/main_menu_ui.h"
#include "game/shell/settings_ui.h"
#include "game/shell/tap_tap_verify.h"
#include "game/stage/view_manager.h"
#include "harness/test_game.h"
#include "net/whole_file.h"
#include "servers/scripted_peer.h"
#include "support/files.h"

namespace lantern::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kRefusal = 1050;
constexpr const char* kRefusedHeading = "TapTap has stopped play. Press Start to ask again.";

// A game that can be started again on the same save folder.
class Restartable : public testing::Test {
 protected:
  void Launch() {
    game.reset();
    config.dataFolder = folder.Path();
    game.emplace(GameSetup{.config = config, .windowSize = std::nullopt});
    game->Wait(0.6f);
  }

  void Press(std::string_view path) {
    game->ClickOn(path);
    game->Wait(0.4f);
  }

  bool Shown(std::string_view path) { return game->Find(path).IsShown(); }
  std::vector<std::string> Texts(std::string_view path) { return game->TextsOf(game->Find(path)); }
  Window& GetWindow() { return game->GetEngine().GetWindow(); }
  std::filesystem::path LoginFile() const { return folder.Path() / "SAVE DATA/tapData.sav"; }

  TempFolder folder;
  Config config{.connectServer = false};
  std::optional<TestGame> game;
};

class SettingsWindow : public Restartable {
 protected:
  void DragBar(const std::string& row, float value) {
    const Node& handle = game->Find("Settings/" + row + "/Handle");
    const Rect bar = handle.Parent()->ScreenBounds();
    const float grip = handle.Size().x;
    game->Drag(handle, {bar.min.x + grip / 2 + value * (bar.Size().x - grip), bar.Center().y});
  }

  void DragBars(float music, float effect, float itemSpeed) {
    DragBar("Music", music);
    DragBar("SoundEffects", effect);
    DragBar("ItemSpeed", itemSpeed);
  }

  void ExpectLevels(float music, float effect, float itemSpeed) {
    const Mixer& mixer = game->GetEngine().GetMixer();
    EXPECT_NEAR(mixer.Parameter(MixerParameter::Music), music, 0.01f);
    EXPECT_NEAR(mixer.Parameter(MixerParameter::Effect), effect, 0.01f);
    EXPECT_NEAR(ViewManager::Instance()->itemAnimSpeed(), itemSpeed, 0.01f);
  }
};

TEST_F(SettingsWindow, BarsActAtOnceAndAreSavedByClosing) {
  Launch();
  Press("TitlePage/OpenSettings");
  ExpectLevels(0, 0, 1);
  DragBars(0, 1, 0);
  ExpectLevels(-80, 20, 0.5f);
  DragBars(1, 0, 1);
  ExpectLevels(20, -80, 8);
  EXPECT_THAT(Texts("Settings"), Contains("×8.0"));
  DragBars(0.25f, 0.75f, 0.75f);
  ExpectLevels(-40, 10, 4.5f);
  EXPECT_EQ(ClientManager::Instance()->userSettings().musicVolume, 0);
  Press("Settings/Close");

  Launch();
  ExpectLevels(-40, 10, 4.5f);
  Press("TitlePage/OpenSettings");
  EXPECT_THAT(Texts("Settings"), IsSupersetOf({"25", "75", "×4.5"}));
}

TEST_F(SettingsWindow, DisplayAndLanguageSurviveARestartAndTheNameSwitchDoesNot) {
  Launch();
  const PixelSize display = GetWindow().DesktopSize();
  Press("TitlePage/OpenSettings");
  EXPECT_FALSE(Shown("Settings/Quality") || Shown("Settings/Account"));
  EXPECT_THAT(Texts("Settings"), IsSupersetOf({"Full screen", "3840×2160", "English"}));
  Press("Resolution/Next");
  EXPECT_THAT(Texts("Settings"), Contains("1280×720"));
  EXPECT_TRUE(GetWindow().IsFullScreen());
  EXPECT_EQ(GetWindow().Size(), display);

  for (const char* button : {"DisplayMode/Next", "Resolution/Last", "Resolution/Last"}) Press(button);
  Press("Language/Last");
  // The switch is no button, and says nothing.
  Mixer& mixer = game->GetEngine().GetMixer();
  mixer.ClearHistory();
  Press("HideNames/Toggle");
  EXPECT_TRUE(SettingsUI::Instance()->hideUsername());
  std::vector<std::string> sounds;
  for (const PlayedSound& sound : mixer.History()) sounds.push_back(sound.clip);
  EXPECT_THAT(sounds, IsEmpty());
  const auto expectChanged = [&] {
    EXPECT_FALSE(GetWindow().IsFullScreen());
    EXPECT_EQ(GetWindow().Size(), PixelSize(2560, 1440));
    EXPECT_THAT(Texts("Settings"), IsSupersetOf({"设置", "窗口", "2560×1440", "简体中文"}));
  };
  expectChanged();

  Launch();
  Press("TitlePage/OpenSettings");
  expectChanged();
  EXPECT_FALSE(SettingsUI::Instance()->hideUsername());
  // On the title page only the window's own button closes it.
  game->PressKey(Key::Escape);
  EXPECT_TRUE(SettingsUI::Instance()->isOpen());
  Press("Settings/Close");
  EXPECT_FALSE(SettingsUI::Instance()->isOpen());
}

// A file in the save folder's place lets nothing be written, whoever runs the game: the game plays on with the
// changes, and says why on its error stream and, when it is shown, on its log over the screen.
TEST_F(SettingsWindow, ASaveThatCannotBeWrittenIsLoggedAndTheGamePlaysOnWithTheChange) {
  WriteBytes(folder.Path() / "SAVE DATA", "");
  config.showErrorLog = true;
  Launch();
  Press("TitlePage/OpenSettings");
  DragBars(0, 1, 0);
  Press("Settings/Close");
  ExpectLevels(-80, 20, 0.5f);
  Press("TitlePage/Start");
  game->Wait(2);
  EXPECT_TRUE(Shown("MainMenu"));

  const std::string failure = "Cannot write " + (folder.Path() / "SAVE DATA/settings.sav").string();
  EXPECT_THAT(game->errors, Contains(HasSubstr(failure)));
  EXPECT_THAT(Texts("ErrorLog"), Contains(HasSubstr(failure)));
  game->errors.clear();
}

TEST_F(SettingsWindow, OnTapTapQualityAndRateTakeThePlaceOfTheDisplay) {
  config.platform = GamePlatform::TapTap;
  Launch();
  const PixelSize full = GetWindow().Size();
  Press("TitlePage/OpenSettings");
  EXPECT_FALSE(Shown("Settings/Resolution"));
  EXPECT_THAT(Texts("Settings"), IsSupersetOf({"High", "60"}));
  Press("Quality/Next");
  EXPECT_EQ(GetWindow().Size(), full * 6 / 10);
  Press("Quality/Last");
  EXPECT_EQ(GetWindow().Size(), full);
  Press("Quality/Last");
  Press("Rate/Next");
  EXPECT_EQ(GetWindow().FrameRate(), 30);

  Launch();
  EXPECT_EQ(GetWindow().Size(), full * 8 / 10);
  EXPECT_EQ(GetWindow().FrameRate(), 30);
  Press("TitlePage/OpenSettings");
  Press("Language/Next");
  Press("Rate/Last");
  EXPECT_THAT(Texts("Settings"), IsSupersetOf({"中", "60"}));
}

class StoreLogin : public Restartable {
 protected:
  StoreLogin() {
    config.platform = GamePlatform::TapTap;
    config.tapAccountName = "小飞";
    config.tapAccountUnionId = "u1";
  }

  bool AsksForLogin() { return Shown("TitlePage/LogIn") && !Shown("TitlePage/Start"); }
  bool StartReachesTheMenu() {
    game->Tap(game->Find("TitlePage/Start"));
    game->Wait(2);
    return Shown("MainMenu") && !Shown("TitlePage");
  }
};

TEST_F(StoreLogin, LastsUntilTheLogoutAndLogsNoKeys) {
  config.tapClientId = "secret-id";
  config.tapClientToken = "secret-token";
  std::string log;
  const LogHook hook([&](LogLevel, std::string_view line) { log += line; });
  // What a save of the login that a kill cut short left beside it; no process has that number.
  const std::filesystem::path cutShort = LoginFile().string() + ".999999999.new";
  WriteBytes(cutShort, "{");
  Launch();
  EXPECT_FALSE(std::filesystem::exists(cutShort));
  ASSERT_TRUE(AsksForLogin());
  Press("TitlePage/LogIn");
  EXPECT_FALSE(AsksForLogin());
  EXPECT_EQ(ReadBytes(LoginFile()), R"({"name":"小飞","uniontId":"u1"})");
  ASSERT_TRUE(StartReachesTheMenu());
  Press("MainMenu/OpenSettings");
  EXPECT_FALSE(Shown("Settings/Account"));

  Launch();
  Press("TitlePage/OpenSettings");
  EXPECT_THAT(Texts("Settings"), Contains("TapTap: 小飞"));
  Press("Settings/LogOut");
  EXPECT_FALSE(SettingsUI::Instance()->isOpen());
  EXPECT_TRUE(AsksForLogin());

  // A logout lasts for the run: the next start reads the stored login again.
  Launch();
  EXPECT_FALSE(AsksForLogin());
  EXPECT_THAT(log, testing::AllOf(HasSubstr("receive code 500"), Not(HasSubstr("secret"))));
}

TEST_F(StoreLogin, AnUnreadableFileAndACancelledLoginAreNoLogin) {
  config.tapAccountName = "";
  for (const char* contents : {"", "{\"name\":", "[1]", "{\"uniontId\":7}"}) {
    WriteBytes(LoginFile(), contents);
    Launch();
    EXPECT_TRUE(AsksForLogin()) << contents;
  }
  Press("TitlePage/LogIn");
  EXPECT_TRUE(AsksForLogin());
}

TEST_F(StoreLogin, ADamagedFileIsKeptBesideBeforeALoginWritesOverIt) {
  // Cut short, and far larger than a login, which is not read at all.
  for (const std::string& damaged : {std::string(R"({"name":"小飞","uniontId":)"),
                                     R"({"name":"小飞","uniontId":"u0"})" + std::string(net::kMostSaveBytes, ' ')}) {
    std::filesystem::remove_all(LoginFile().parent_path());
    WriteBytes(LoginFile(), damaged);
    Launch();
    ASSERT_TRUE(AsksForLogin()) << damaged.size();
    Press("TitlePage/LogIn");
    EXPECT_EQ(ReadBytes(LoginFile()), R"({"name":"小飞","uniontId":"u1"})");
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(LoginFile().parent_path())) {
      if (entry.path().filename().string().starts_with("tapData.sav.damaged-")) kept.push_back(ReadBytes(entry.path()));
    }
    // Compared whole, so that a failure does not print a megabyte.
    EXPECT_TRUE(kept == std::vector{damaged}) << kept.size() << " kept of a file of " << damaged.size() << " bytes";
  }
}

TEST_F(StoreLogin, SteamLeavesTheStoreAlone) {
  WriteBytes(LoginFile(), R"({"name":"a","uniontId":"u1"})");
  config.platform = GamePlatform::Steam;
  config.tapComplianceCode = kRefusal;
  Launch();
  EXPECT_FALSE(TapTapVerify::Instance()->ExistTapData() || LocalStore::Instance()->initialised());
  EXPECT_TRUE(StartReachesTheMenu());
}

TEST_F(StoreLogin, ARefusalAtTheTitleLeavesItTakingInputSoThatThePlayerCanTryAgain) {
  WriteBytes(LoginFile(), R"({"name":"a","uniontId":""})");
  Launch();
  EXPECT_FALSE(StartReachesTheMenu());
  // Without an account the store was never asked, and has said nothing.
  EXPECT_FALSE(Shown("TitlePage/Refusal"));
  Press("TitlePage/OpenSettings");
  Press("Settings/LogOut");
  Press("TitlePage/LogIn");

  config.tapComplianceCode = kRefusal;
  Launch();
  Press("TitlePage/Start");
  EXPECT_EQ(TapTapVerify::Instance()->valid(), TapTapVerify::Compliance::Refused);
  EXPECT_THAT(Texts("TitlePage/Refusal"), ElementsAre(kRefusedHeading, "This account may not play at present."));
  EXPECT_THAT(Texts("Tips"), testing::IsEmpty());
  game->Wait(2);
  EXPECT_FALSE(Shown("MainMenu"));
  // An allowance that comes unasked takes the refusal away.
  LocalStore::Instance()->ChangeComplianceCode(StoreClient::kPlayAllowed);
  game->Wait(1);
  EXPECT_FALSE(Shown("TitlePage/Refusal"));
  EXPECT_TRUE(StartReachesTheMenu());

  // A refusal is said of the player who is logged in: logging out takes it away.
  LocalStore::Instance()->ChangeComplianceCode(kRefusal);
  game->Wait(2);
  ASSERT_TRUE(Shown("TitlePage/Refusal"));
  Press("TitlePage/OpenSettings");
  Press("Settings/LogOut");
  EXPECT_FALSE(Shown("TitlePage/Refusal"));
}

TEST_F(StoreLogin, APlayTimeFromTheConfigurationEndsTheRunThatItAllowedAndSaysWhy) {
  config.tapPlaySeconds = 20;
  Launch();
  Press("TitlePage/LogIn");
  ASSERT_TRUE(StartReachesTheMenu());
  ClientManager::Instance()->Saves().ChangeFinishStorySettings(0, true);
  Press("MainMenu/Story");
  game->ClickOn("SelectStory/Start");
  game->PlayRecords();
  CommandCenter::Instance()->TransferCommand(Command::EndTurn);
  ASSERT_TRUE(game->WaitUntil([&] { return Shown("Battle"); }));
  EXPECT_TRUE(CampaignManager::Instance()->campaignIsOn());
  game->Wait(20);
  EXPECT_FALSE(CampaignManager::Instance()->campaignIsOn());
  EXPECT_TRUE(Shown("TitlePage") && !Shown("Battle") && !Shown("MainMenu"));
  EXPECT_THAT(Texts("TitlePage/Refusal"), ElementsAre(kRefusedHeading, "Your play time has run out."));

  // The store keeps to its rule when asked again, and the page says so in the language now in use.
  Press("TitlePage/OpenSettings");
  Press("Language/Next");
  Press("Settings/Close");
  EXPECT_FALSE(StartReachesTheMenu());
  EXPECT_THAT(Texts("TitlePage/Refusal"),
              ElementsAre("TapTap 暂停了游戏。点击“启程”可再次确认。", "你的游戏时间已用完。"));
}

// A refusal ends whatever play there is, from any view, and comes back to the title page, where only a new check lets
// play start again. A small server answers the version check, so that "Enter the contest" goes as far as the opening
// story.
class StoreRefusal : public StoreLogin {
 protected:
  StoreRefusal() {
    config.connectServer = true;
    config.serverPort = peer_.Options().serverPort;
  }
  // The server waits for the game's connections to end.
  ~StoreRefusal() override { game.reset(); }

  static bool GameOn() { return CampaignManager::Instance()->campaignIsOn(); }
  static void Refuse(int code = kRefusal, std::optional<std::string> text = std::nullopt) {
    LocalStore::Instance()->ChangeComplianceCode(code, std::move(text));
  }
  void LetPlayAndStart() {
    Refuse(StoreClient::kPlayAllowed);
    game->Tap(game->Find("TitlePage/Start"));
    game->Wait(0.5f);
  }
  void OpenStory() {
    Press("MainMenu/Story");
    game->ClickOn("SelectStory/Start");
  }
  // Nothing but the page, waiting for the player.
  void ExpectOnlyTheTitlePage(const std::string& storeText) {
    EXPECT_THAT(Texts("TitlePage/Refusal"), ElementsAre(kRefusedHeading, storeText));
    EXPECT_TRUE(Shown("TitlePage/Start"));
    for (const char* view : {"MainMenu", "Prepare", "Battle", "OpeningStory", "Database", "LoadPage", "Wipe"}) {
      EXPECT_FALSE(Shown(view)) << view;
    }
    EXPECT_FALSE(GameOn() || SettingsUI::Instance()->isOpen());
  }

  ScriptedPeer peer_{[](RawSocket& client) {
    const std::optional<std::string> request = client.ReadFrame();
    if (request && request->starts_with("CheckVersion%")) client.SendFrame("CheckVersion%True");
  }};
};

TEST_F(StoreRefusal, EndsPlayInEveryViewAndOnlyANewCheckLetsItStartAgain) {
  Launch();
  Press("TitlePage/LogIn");
  struct Moment {
    const char* name;
    std::function<void()> reach;  // from the main menu
    const char* shown;            // what the moment shows
  };
  const std::vector<Moment> moments = {
      {"main menu", [] {}, "MainMenu"},
      {"story selection", [&] { Press("MainMenu/Story"); }, "SelectStory"},
      {"story board of a first start", [&] { OpenStory(); }, "StoryBoard"},
      {"settings", [&] { Press("MainMenu/OpenSettings"); }, "Settings/Content"},
      {"ranking window", [&] { Press("MainMenu/OpenRanking"); }, "Ranking"},
      {"opening story on its way", [&] { Press("Ranked/Play"); }, "Wipe"},
      {"opening story", [&] { Press("Ranked/Play"), game->Wait(4); }, "OpeningStory"},
      {"preparation",
       [&] {
         ClientManager::Instance()->Saves().ChangeFinishStorySettings(0, true);
         OpenStory();
         game->PlayRecords();
       },
       "Prepare"},
      {"battle, mid-replay",
       [&] {
         OpenStory();
         game->PlayRecords();
         CommandCenter::Instance()->TransferCommand(Command::EndTurn);
         ASSERT_TRUE(game->WaitUntil([&] { return Shown("Battle"); }));
         game->Wait(4.5f);
         EXPECT_FALSE(ViewManager::Instance()->IsIdle());
       },
       "Battle"},
  };
  // Also the title page itself, already leaving for the menu after a check that passed.
  for (int i = 0; i <= std::ssize(moments); ++i) {
    const bool leaving = i == std::ssize(moments);
    SCOPED_TRACE(leaving ? "title page leaving" : moments[i].name);
    LetPlayAndStart();
    if (!leaving) {
      game->Wait(2);
      ASSERT_TRUE(Shown("MainMenu") && !Shown("TitlePage"));
      // The menu comes back bare, whatever was open when play was stopped.
      for (const char* window : {"SelectStory", "StoryBoard", "Ranking", "NameWindow"}) {
        EXPECT_FALSE(Shown(window)) << window;
      }
      moments[i].reach();
      ASSERT_TRUE(Shown(moments[i].shown));
    } else {
      game->Wait(0.5f);
      ASSERT_TRUE(Shown("TitlePage") && Shown("MainMenu"));
    }
    const UserSettings settings = ClientManager::Instance()->userSettings();
    Refuse();
    // Time for anything that was on its way, such as the rest of a battle or a story, to show itself.
    game->Wait(6);
    ExpectOnlyTheTitlePage("This account may not play at present.");
    EXPECT_EQ(ClientManager::Instance()->userSettings(), settings);
    EXPECT_TRUE(std::filesystem::exists(LoginFile()));

    // Neither the menu's buttons nor the page's start lead into play while the store refuses it.
    MainMenuUI::Instance()->NewCampaign();
    CampaignManager::Instance()->NewStoryGame(0, 0);
    game->Tap(game->Find("TitlePage/Start"));
    game->Wait(4);
    ExpectOnlyTheTitlePage("This account may not play at present.");
  }

  // A check that passes lets play start, and the page forgets the refusal.
  LetPlayAndStart();
  game->Wait(2);
  ASSERT_TRUE(Shown("MainMenu"));
  OpenStory();
  EXPECT_TRUE(GameOn());
  CampaignManager::Instance()->DealCampaignFinish(false);
  Press("Ranked/Play");
  game->Wait(4);
  EXPECT_TRUE(Shown("OpeningStory"));
  Refuse(kRefusal, "");
  game->Wait(1);
  EXPECT_FALSE(Shown("OpeningStory"));
  // Without the store's words, our line stands alone.
  EXPECT_THAT(Texts("TitlePage/Refusal"), ElementsAre(kRefusedHeading));
}

// The store's words come from outside: they show as they stand, tags and all, with blanks for line breaks, without
// what the typeface cannot draw, and no longer than two lines, which a store's rules of play fill, in either language.
// The panel that holds them stays clear of the start button.
TEST_F(StoreRefusal, TheStoresWordsAreShownAsTheyStandAndFitTheirLines) {
  Launch();
  Press("TitlePage/LogIn");
  const Label& shown = *game->Find("Refusal/StoreText").Get<Label>();
  const std::string markup = "<color=#ff0000><size=300>Free</size></color> <sprite=3> <b>gems</b>";
  const std::string rulesOfPlay =
      "您当前未满18周岁，根据相关规定，仅可在周五、周六、周日和法定节假日每日20时至21时进行游戏，今日已不可继续游戏。";
  const std::string rulesInEnglish =
      "You are under 18. By law you may play only from 8 pm to 9 pm on Fridays, weekends and public holidays.";
  const struct {
    std::string told;
    std::string shown;
    bool whole = true;
  } cases[] = {
      {markup, markup},
      {"a\r\nb\tc\x1b[31m", "a  b c [31m"},
      {"\xff\xfe 限时 \xF0\x9F\x98\x80!", " 限时 !"},
      {rulesOfPlay, rulesOfPlay},
      {rulesInEnglish, rulesInEnglish},
      {std::string(5000, 'x'), std::string(120, 'x'), false},
  };
  for (const auto& [told, expected, whole] : cases) {
    SCOPED_TRACE(told.substr(0, 40));
    Refuse(kRefusal, told);
    game->Wait(1);
    EXPECT_EQ(shown.Text(), expected);
    // Every character is drawn as itself: no tag took any away, and none is cut off.
    EXPECT_EQ(shown.CharacterCount(), CountCharacters(expected));
    if (whole) {
      EXPECT_EQ(shown.Layout().characters.size(), shown.CharacterCount());
    }
    EXPECT_FALSE(shown.Overflows());
    const Rect panel = game->Find("TitlePage/Refusal").ScreenBounds();
    EXPECT_EQ(panel.Intersection(shown.GetNode().ScreenBounds()), shown.GetNode().ScreenBounds());
    EXPECT_TRUE(panel.Intersection(game->Find("TitlePage/Start").ScreenBounds()).Empty());
  }
  EXPECT_THAT(game->OverflowingTexts(), IsEmpty());
}

}  // namespace
}  // namespace lantern::test
