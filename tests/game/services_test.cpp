/*
 * Checks the services the game is built on: events and singletons, the loading of a configuration,
 * pictures and card texts, languages, music and zoom. Where a manager is needed, the test starts a
 * TestGame, reaches the manager through Instance() and lets game time pass with Step or Wait. The
 * configuration tests write a file into a temporary folder and compare the loaded values or the
 * message of the DataError.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/text/label.h"
#include "game/services/config.h"
#include "game/services/display_texts.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/stage/audio_manager.h"
#include "game/stage/camera_manager.h"
#include "harness/test_game.h"
#include "model/json.h"
#include "support/files.h"

namespace lantern::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Event, CallsItsHandlersInOrderUntilTheirSubscriptionsEnd) {
  Event<int> event;
  event.Raise(0);
  std::vector<int> calls;
  const auto note = [&](int value) { calls.push_back(value); };
  Subscription first = event.Add(note);
  const Subscription remover = event.Add([&](int) { first.Remove(); });
  {
    const Subscription again = event.Add(note);
    event.Raise(1);
    event.Raise(2);
  }
  event.Raise(3);
  // Raising 1 reaches first, then remover, which ends first, then again: two calls noted. Raising
  // 2 is noted by again alone, while Remove is called a second time on the ended subscription.
  // Raising 3 comes after again has left its scope.
  EXPECT_THAT(calls, ElementsAre(1, 1, 2));
}

TEST(Singleton, ASecondInstanceDestroysItselfAndLeavesTheFirst) {
  struct Only : Singleton<Only> {};
  Engine engine;
  Only& first = engine.World().Add().Attach<Only>();
  const Ref<Only> second = engine.World().Add().Attach<Only>();
  // The Ref is checked after a step; it tests false once its component is destroyed, where a plain
  // reference would dangle.
  engine.Step(0.1f);
  EXPECT_FALSE(second);
  EXPECT_EQ(Only::Instance(), &first);
  first.GetNode().Destroy();
  engine.Step(0.1f);
  EXPECT_EQ(Only::Instance(), nullptr);
}

TEST(Config, AFileReplacesItsOwnKeysAndIsRefusedForAnyValueTheGameDoesNotKnow) {
  const TempFolder folder;
  const std::string path = folder.Path() / "mine.json";
  // 9000 is the starting value and stands in no file, so finding it after the load shows that an
  // absent key leaves its value alone.
  const auto load = [&] { return LoadConfig(path, {.serverPort = 9000}); };
  constexpr std::size_t kMostBytes = 1 << 20;
  std::string largest = R"({"platform": 1, "testEventType": "Refresh"})";
  // JSON allows spaces after the last brace, so padding brings the file to exactly 1 MiB, the
  // largest size accepted; the table below adds one more space and expects a refusal.
  largest.resize(kMostBytes, ' ');
  WriteBytes(path, largest);
  const Config config = load();
  // An enum may be given by number, as platform is here, or by name, as testEventType is.
  EXPECT_EQ(std::tuple(config.platform, config.testEventType, config.serverPort),
            std::tuple(GamePlatform::TapTap, EventType::Refresh, 9000));

  // Each pair holds a file's content and a part of the message it must cause. Numbers outside an
  // enum are refused just as unknown names are.
  for (const auto& [text, fault] : std::initializer_list<std::pair<std::string, const char*>>{
           {R"({"platform": "Phone"})", R"(mine.json: platform: "Phone" is no GamePlatform)"},
           {R"({"platform": 7})", "mine.json: platform: 7 is no GamePlatform"},
           {R"({"platform": -1})", "platform: -1 is no GamePlatform"},
           {R"({"testEventType": 99})", "testEventType: 99 is no EventType"},
           {largest + ' ', "mine.json: larger than 1 MiB"},
           // The connection could reach no server with these.
           {R"({"serverPort": 0})", "mine.json: serverPort: 0 is no port from 1 to 65535"},
           {R"({"serverPort": -1})", "serverPort: -1 is no port"},
           {R"({"serverPort": 65536})", "serverPort: 65536 is no port"},
           {R"({"serverPort": 70000})", "serverPort: 70000 is no port"},
           {R"({"serverPort": "8000"})", "serverPort: expected a number"},
           {R"({"serverIp": ""})", R"(mine.json: serverIp: "" is no IPv4 address)"},
           {R"({"serverIp": "1.2.3"})", R"(serverIp: "1.2.3" is no IPv4 address)"},
           {R"({"serverIp": "999.1.1.1"})", R"(serverIp: "999.1.1.1" is no IPv4 address)"},
           {R"({"serverIp": "a b"})", R"(serverIp: "a b" is no IPv4 address)"},
           {R"({"serverIp": "1.2.3.4x"})", R"(serverIp: "1.2.3.4x" is no IPv4 address)"},
           {R"({"serverIp": "127.0.0.1 "})", R"(serverIp: "127.0.0.1 " is no IPv4 address)"},
           {R"({"serverIp": "localhost"})", R"(serverIp: "localhost" is no IPv4 address)"},
           {R"({"serverIp": "::1"})", R"(serverIp: "::1" is no IPv4 address)"}}) {
    WriteBytes(path, text);
    EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr(fault))) << text.substr(0, 30);
  }
  // An endless file is refused as soon as it has given more than any configuration holds.
  EXPECT_THAT([] { LoadConfig("/dev/zero"); }, ThrowsMessage<DataError>(HasSubstr("/dev/zero: larger than 1 MiB")));

  // The ends of the port range, 1 and 65535, are accepted, next to the refused 0 and 65536.
  for (const auto& [ip, port] : {std::pair("127.0.0.1", 1), {"10.0.0.2", 65535}, {"0.0.0.0", 8000}}) {
    WriteBytes(path, fmt::format(R"({{"serverIp": "{}", "serverPort": {}}})", ip, port));
    const Config config = load();
    EXPECT_EQ(std::tuple(config.serverIp, config.serverPort), std::tuple(ip, port));
  }
}

// The start's error is one line on a terminal: what the file or the command line gives may neither end it, nor start
// an escape sequence, nor turn it around.
TEST(Config, AFaultShowsWhatTheFileHoldsOnOneLine) {
  const TempFolder folder;
  const std::string path = folder.Path() / "mine.json";
  // Space to tilde is the printable part of ASCII; a newline, an escape byte or any byte of a
  // longer UTF-8 sequence fails.
  const auto printable = [](const std::string& text) {
    return std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte <= '~'; });
  };
  for (const auto& [text, fault] : std::initializer_list<std::pair<std::string, std::string>>{
           {R"({"a\nb": 1})", R"(Config has no field "a\nb")"},
           {R"({"\u001b[2J\u0007": 1})", R"(Config has no field "\u001b[2J\u0007")"},
           {R"({"\u007f\u009b31m": 1})", R"(Config has no field "\u007f\u009b31m")"},
           {R"({"\u202eplatform\u2028": 1})", R"(Config has no field "\u202eplatform\u2028")"},
           // Characters that show nothing, and spaces other than the plain one.
           {R"({"k\u200b\ufeff\u00ad\u3000 k": 1})", R"(Config has no field "k\u200b\ufeff\u00ad\u3000 k")"},
           {R"({"platform": "Steam\udb40\udc01"})", R"(platform: "Steam\ue0001" is no GamePlatform)"},
           // A backslash of the key's own is not taken for an escape.
           {R"({"a\\nb": 1})", R"(Config has no field "a\\nb")"},
           {R"({"platform": "Steam\r\n"})", R"(platform: "Steam\r\n" is no GamePlatform)"},
           {R"({"platform": "\u2066Steam\u0085"})", R"(platform: "\u2066Steam\u0085" is no GamePlatform)"},
           {R"({"serverIp": "1.2.3.4\u001b"})", R"(serverIp: "1.2.3.4\u001b" is no IPv4 address)"},
           {"{\"\xe2\x80\xae\xff\": 1}", R"(last read: '"\u202e\xff')"}}) {
    WriteBytes(path, text);
    EXPECT_THAT([&] { LoadConfig(path); },
                ThrowsMessage<DataError>(
                    testing::AllOf(testing::StartsWith(path + ": "), HasSubstr(fault), testing::Truly(printable))))
        << text;
  }

  // The file's own name, as the command line gives it.
  const std::string named = folder.Path() / "bad\n\x1b]0;\xc0.json";
  WriteBytes(named, R"({"platform": 7})");
  EXPECT_THAT(
      [&] { LoadConfig(named); },
      ThrowsMessage<DataError>(testing::EndsWith(R"(bad\n\u001b]0;\xc0.json: platform: 7 is no GamePlatform)")));
  // No file of this name has been written, so the message for a file that cannot be read has to
  // escape the name as well.
  EXPECT_THAT([&] { LoadConfig(named + "\t"); },
              ThrowsMessage<DataError>(testing::AllOf(HasSubstr(".json\\t: "), testing::Truly(printable))));

  // Letters of any language are shown as they are.
  WriteBytes(path, R"({"语言": "中文"})");
  EXPECT_THAT([&] { LoadConfig(path); }, ThrowsMessage<DataError>(testing::EndsWith(R"(has no field "语言")")));
}

TEST(Resources, AnIndexOutsideEverySheetShowsTheDefaultFighter) {
  const TestGame game;
  const ResourceManager& resources = *ResourceManager::Instance();
  // An index is a sheet number times 1000 plus a place in the sheet: 1005 is place 5 of
  // ItemCollection1.
  EXPECT_THAT(resources.LoadIcon(1005).Name(), HasSubstr("ItemCollection1/005-"));
  for (const int index : {2999, 999, -1, 99000})
    EXPECT_EQ(resources.LoadIcon(index), resources.defaultFighter()) << index;
  EXPECT_EQ(resources.GetHeadIcon(INT_MAX), resources.defaultFighter());
  EXPECT_EQ(resources.GetItemAnim(ItemDetails(101)), resources.LoadIcon(7000));
  // Unlike LoadIcon, GetItemIcon gives an empty result here instead of the default fighter.
  EXPECT_FALSE(resources.GetItemIcon(-5));
}

TEST(Resources, DefaultDescriptionsFillTheirPlaceholders) {
  const TestGame game;
  const ResourceManager& resources = *ResourceManager::Instance();
  const auto& rows = resources.itemDataList();
  // Searches for any card with the placeholder, so the test does not depend on a particular row.
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const ItemDetails& item) {
    return resources.GetItemDes(item).find("[var1]") != std::string::npos;
  });
  ASSERT_NE(row, rows.end());
  ItemDetails card = *row;
  const std::string description = resources.GetItemDes(card);
  // The value stands where the first placeholder stood, and the text before it is as it was.
  const std::size_t at = description.find("[var1]");
  // The order of the checks matters: once the text before at is equal, the result is at least that
  // long, and comparing from there cannot throw.
  const auto shows = [&](const std::string& text, std::string_view value) {
    return text.compare(0, at, description, 0, at) == 0 && text.compare(at, value.size(), value) == 0 &&
           text.find("[var1]") == std::string::npos;
  };
  card.defaultVars = {731, 0};
  EXPECT_TRUE(shows(resources.GetDefaultDes(card), "731")) << resources.GetDefaultDes(card);
  card.defaultVars = {-10, 0};
  EXPECT_TRUE(shows(resources.GetDefaultDes(card), "?")) << resources.GetDefaultDes(card);
  card.defaultVars.clear();
  EXPECT_THAT(resources.GetDefaultDes(card), Not(HasSubstr("[var")));
}

TEST(Localization, LabelsFollowTheLanguageEvenWhenTheyWereHidden) {
  TestGame game;
  constexpr int kKey = 100000029;
  // Hidden from the start and through the switch of language, this label must have the new text
  // when it is shown.
  Node& hidden = game.GetEngine().Overlay().Add().With<Label>().With<LocalizationText>(kKey).Hide();
  Node& shown = game.GetEngine().Overlay().Add().With<Label>().With<LocalizationText>(kKey);
  // A key of -1 leaves the label its own text, in which a backslash and an n become a line break.
  Node& keyless = game.GetEngine().Overlay().Add().With<Label>("as\\nmade").With<LocalizationText>(-1);
  game.Step();
  const std::string english = shown.Get<Label>()->Text();
  LocalizationManager::Instance()->SwitchLanguage(Language::Chinese);
  EXPECT_NE(shown.Get<Label>()->Text(), english);
  EXPECT_EQ(hidden.Show().Get<Label>()->Text(), shown.Get<Label>()->Text());
  EXPECT_EQ(keyless.Get<Label>()->Text(), "as\nmade");
  // 14 is the number a French device gets in the locale test below; the labels then fall back to
  // English.
  LocalizationManager::Instance()->SwitchLanguage(static_cast<Language>(14));
  EXPECT_EQ(shown.Get<Label>()->Text(), english);
}

TEST(Localization, ARepeatedKeyKeepsItsFirstTextAndIsLogged) {
  const LocalizationData_SO table{{{7, "甲", "first"}, {8, "乙", "two\\nlines"}, {7, "丙", "second"}}};
  std::vector<std::string> logged;
  const LogHook hook([&](LogLevel, std::string_view message) { logged.emplace_back(message); });
  EXPECT_THAT(TextsIn(table, Language::English),
              testing::UnorderedElementsAre(testing::Pair(7, "first"), testing::Pair(8, "two\nlines")));
  EXPECT_THAT(TextsIn(table, Language::ChineseSimplified), testing::Contains(testing::Pair(7, "甲")));
  // TextsIn ran twice over the table, once per language, and each run logs the repeated 7 once.
  EXPECT_THAT(logged, ElementsAre(HasSubstr("7 is repeated"), HasSubstr("7 is repeated")));
}

TEST(Localization, TheDevicesLanguageIsKeptOnlyForChineseAndSimplifiedChinese) {
  struct Case {
    engine::Locale locale;
    int number;
    Language first;
  };
  // The script decides before the region: "zh-Hans-HK" is 40 although HK alone gives 41, and the
  // script may stand in either field. Plain "zh" has a number of its own, 6, and an empty or
  // unknown locale gives 42.
  const Case cases[] = {
      {{"zh", "CN"}, 40, Language::ChineseSimplified},
      {{"zh", "SG"}, 40, Language::ChineseSimplified},
      {{"zh", "Hans"}, 40, Language::ChineseSimplified},
      {{"zh-Hans-HK", ""}, 40, Language::ChineseSimplified},
      {{"zh", "TW"}, 41, Language::English},
      {{"zh", "HK"}, 41, Language::English},
      {{"zh", "MO"}, 41, Language::English},
      {{"zh", "Hant"}, 41, Language::English},
      {{"zh", "Hant_TW"}, 41, Language::English},
      {{"zh", ""}, 6, Language::Chinese},
      {{"en", "US"}, 10, Language::English},
      {{"fr", "FR"}, 14, Language::English},
      {{"ja", ""}, 22, Language::English},
      {{"", ""}, 42, Language::English},
      {{"xx", ""}, 42, Language::English},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.language + "_" + c.locale.country);
    const Language device = SystemLanguageOf(c.locale);
    EXPECT_EQ(static_cast<int>(device), c.number);
    EXPECT_EQ(DefaultLanguageFor(device), c.first);
  }
}

TEST(DisplayTexts, NumbersPickTheirText) {
  const TestGame game;
  // Results count from 0, so 2 is shown as a throw of 3; 2 and 3 also pick different texts.
  EXPECT_EQ(Enums::GetGambleResultText(2), Replace(LocalText(100000187), "[diceResult]", "3"));
  EXPECT_EQ(Enums::GetGambleResultText(3), Replace(LocalText(100000186), "[diceResult]", "4"));
  EXPECT_EQ(Enums::GetBattleResultText(0), LocalText(100000036));
  EXPECT_FALSE(Enums::GetTermDes(5));
  EXPECT_EQ(Enums::GetTermDes(64)->explanation, LocalText(100000040));
  EXPECT_EQ(Enums::GetTermDes(101)->name, LocalText(1010));
  // Walks through the whole enum, so a notice added without a text fails here.
  for (int notice = 0; notice < kMemberCount<NoticeType>; ++notice)
    EXPECT_NE(Enums::GetNoticeText(static_cast<NoticeType>(notice)), "");
}

TEST(Audio, AnotherViewsMusicFadesInAfterTheFirstHasFadedOut) {
  TestGame game;
  AudioManager& audio = *AudioManager::Instance();
  Mixer& mixer = game.GetEngine().GetMixer();
  game.Wait(4);
  mixer.ClearHistory();
  // Neither the track already playing nor a view without music may start a sound.
  audio.PlayBGM("Prepare", true);
  audio.PlayBGM("Nowhere", true);
  EXPECT_EQ(audio.currentBGM(), SoundName::PrepareBGM);
  EXPECT_TRUE(mixer.History().empty());

  audio.PlayBGM("Battle", true);
  game.Wait(0.4f);
  // After 0.4 s the old track is out and the new one has not started; after 0.6 s it has, still
  // below -30 in its fade.
  EXPECT_EQ(audio.currentBGM(), SoundName::None);
  game.Wait(0.2f);
  EXPECT_EQ(audio.currentBGM(), SoundName::BattleBGM);
  EXPECT_LT(mixer.Snapshot().music, -30);
  // A track's volume of 0 to 1 spans the eighty decibels below full.
  const auto sounds =
      LoadJsonFile<SoundDetailsList_SO>(ResourceManager::Instance()->DataPath("SoundDetailsList_SO.json"));
  // A soundVolume of 0.5, for example, gives 0.5 * 100 - 80 = -30.
  EXPECT_FLOAT_EQ(mixer.Parameter(MixerParameter::MusicVolume),
                  sounds.GetSoundDetails(SoundName::BattleBGM)->soundVolume * 100 - 80);
  game.Wait(3);
  EXPECT_EQ(mixer.Snapshot().music, 0);

  // A request made while another waits out the pause between tracks does not cancel it.
  audio.PlayBGM("Prepare", false);
  game.Wait(0.2f);
  audio.PlayBGM("Story", false);
  // During the pause no track is current, and Story starts within the call. The waiting Prepare
  // still takes over, within 0.6 s of its own request.
  EXPECT_EQ(audio.currentBGM(), SoundName::StoryBGM);
  game.Wait(0.4f);
  EXPECT_EQ(audio.currentBGM(), SoundName::PrepareBGM);
}

TEST(Camera, TheNewestZoomWins) {
  TestGame game;
  CameraManager& zoom = *CameraManager::Instance();
  const Camera& camera = game.GetEngine().GetCamera();
  zoom.ZoomIn({500, 300}, 8);
  game.Wait(0.3f);
  EXPECT_LT(camera.LensSize(), Camera::kRestLensSize);
  zoom.ZoomOut();
  game.Wait(1);
  // An older zoom still running would pull the lens on towards 8 and the position towards (500,
  // 300), so the exact rest values show that it was stopped.
  EXPECT_EQ(camera.LensSize(), Camera::kRestLensSize);
  EXPECT_EQ(camera.Position(), Vec2(0, 0));
}

}  // namespace
}  // namespace lantern::test
