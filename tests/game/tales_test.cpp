// The story boards and the opening story.

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/text/text_input.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/event_handler.h"
#include "game/services/resource_manager.h"
#include "game/shell/main_menu_ui.h"
#include "game/shell/scene_manager.h"
#include "game/story/opening_story.h"
#include "game/story/shot.h"
#include "harness/test_game.h"
#include "servers/servers.h"

namespace lantern::test {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Each wait of a sequence may end up to a frame late.
constexpr float kFrame = 0.01f;
// Ten frames of lateness, enough for a sequence made of several waits.
constexpr double kSlack = 0.1;

// Measures on the scene's clock, so the machine's speed does not count. Running into the limit of
// 120 marks the test as failed but still returns the time spent, and the caller goes on.
double SecondsUntil(TestGame& game, const std::function<bool()>& done) {
  const double start = game.GetEngine().GetScene().Time();
  EXPECT_TRUE(game.WaitUntil(done, 120));
  return game.GetEngine().GetScene().Time() - start;
}

TEST(ShotTest, KeepsItsLeastTimes) {
  TestGame game({.frameSeconds = kFrame});
  Node& root = game.GetEngine().Overlay();
  const std::pair<Shot::Script, double> cases[] = {
      {{ShowUpMode::SlideUp, &root.Add(), &root.Add(), &root.Add(), 0.5f, 1}, 3.6},
      {{.showUpMode = ShowUpMode::Pop, .waitTime = 2}, 2}};
  for (const auto& [script, seconds] : cases) {
    Shot& shot = root.Add().At(30, 40).Attach<Shot>(script);
    // The shot was attached by hand, so the tree is woken before its routine is started.
    root.Wake();
    const RoutineHandle playing = shot.StartRoutine(shot.Play());
    EXPECT_NEAR(SecondsUntil(game, [&] { return !playing.IsRunning(); }), seconds, kSlack);
    // Whatever the way in does to position and scale, the shot must end exactly where it was
    // placed and at full size.
    EXPECT_EQ(shot.GetNode().ScreenPosition(), Vec2(30, 40));
    EXPECT_EQ(shot.GetNode().GetScale(), Vec2(1));
  }
}

class StoryBoardTest : public testing::TestWithParam<Language> {
 protected:
  // The members are built before this body runs, so the game already exists when the menu is
  // loaded.
  StoryBoardTest() { SceneManager::Instance()->LoadMainMenu(); }

  bool Shows(std::string_view part) { return game_.Find(fmt::format("StoryBoard/{}", part)).IsShown(); }
  float LensSize() { return game_.GetEngine().GetCamera().LensSize(); }
  void Look(std::string_view name) {
    EXPECT_THAT(game_.OverflowingTexts(), IsEmpty());
    game_.Screenshot(fmt::format("board_{}_{}", static_cast<int>(GetParam()), name));
  }

  TestGame game_{{.language = GetParam(), .windowSize = PixelSize{1280, 720}}};
  int finished_ = 0;
  // Declared last and therefore destroyed first, while the counter that its callback changes still
  // exists.
  Subscription watch_ = EventHandler::FinishStoryEvent.Add([this] { ++finished_; });
};

TEST_P(StoryBoardTest, PlaysEachStoryToItsConclusionAndIgnoresEarlyClicks) {
  for (int story = 0; story < std::ssize(ResourceManager::Instance()->characterStoryList()); ++story) {
    SCOPED_TRACE(story);
    MainMenuUI::Instance()->OpenCharacterStory(story, true);
    game_.Wait(3);
    // A click three seconds in must not skip ahead: the first shot stays, the second is not yet
    // up, and the camera keeps the story's lens size.
    game_.Click({0, 0});
    Look(fmt::format("{}a", story));
    EXPECT_TRUE(Shows(fmt::format("Story{}/Shot0", story)));
    EXPECT_FALSE(Shows(fmt::format("Story{}/Shot1", story)));
    EXPECT_EQ(LensSize(), 8);

    ASSERT_TRUE(game_.WaitUntil([&] { return Shows("Continue"); }));
    EXPECT_EQ(LensSize(), Camera::kRestLensSize);
    game_.Wait(0.3f);
    Look(fmt::format("{}b", story));
    // The first click leaves the finished shots for the conclusion. The second comes 0.7 seconds
    // later, before the hint is back, and must be ignored, so the story still counts as unfinished
    // below.
    game_.Click({0, 0});
    game_.Wait(0.7f);
    game_.Click({0, 0});
    EXPECT_FALSE(Shows("Continue"));

    ASSERT_TRUE(game_.WaitUntil([&] { return Shows("Continue"); }, 0.5f));
    Look(fmt::format("{}c", story));
    // The counter runs on across the stories, so before its last click story 2 expects 2, and
    // after it 3.
    EXPECT_EQ(finished_, story);
    game_.Click({0, 0});
    EXPECT_EQ(finished_, story + 1);
  }
}

TEST_P(StoryBoardTest, ShowsAStoryWholeUntilAClickEvenAfterItWasCutShort) {
  MainMenuUI::Instance()->OpenCharacterStory(1, true);
  game_.Wait(1);
  // Cutting a story short has to give the camera back its resting size, and it does not count as
  // finishing, as the zero at the end shows.
  MainMenuUI::Instance()->CloseCharacterStory();
  game_.Wait(1);
  EXPECT_EQ(LensSize(), Camera::kRestLensSize);

  // With false the whole board is there at once, so the texts are counted without a wait and the
  // very first click closes it.
  MainMenuUI::Instance()->OpenCharacterStory(1, false);
  // The title, four speeches, four sounds, one shout and the hint.
  EXPECT_THAT(game_.TextsOf(game_.Find("StoryBoard")), SizeIs(11));
  game_.Click({0, 0});
  EXPECT_FALSE(game_.Find("StoryBoard").IsShown());
  EXPECT_EQ(finished_, 0);
}

INSTANTIATE_TEST_SUITE_P(, StoryBoardTest, testing::Values(Language::English, Language::ChineseSimplified));

TEST(OpeningStoryTest, TypesItsLinesAtTheLanguagesPaceAndEndsInTheNameWindow) {
  const std::pair<Language, double> cases[] = {{Language::English, 0.05}, {Language::Chinese, 0.02}};
  for (const auto& [language, speed] : cases) {
    TestGame game({.language = language, .windowSize = PixelSize{1280, 720}, .frameSeconds = kFrame});
    game.Find("OpeningStory").Show();
    const Label& upper = *game.Find("UpperLine").GetInChildren<Label>();
    const Label& lower = *game.Find("LowerLine").GetInChildren<Label>();
    const auto length = [](const Label& line) { return static_cast<double>(line.CharacterCount()); };

    for (int piece = 0; piece < 4; ++piece) {
      SCOPED_TRACE(piece);
      // Each measurement starts where the one before it ended, so the order of these checks is
      // part of the timing. The first piece comes after 4 seconds, the later ones after 2.
      EXPECT_NEAR(SecondsUntil(game, [&] { return length(upper) > 0; }), piece == 0 ? 4 : 2, kSlack);
      const double typing = SecondsUntil(game, [&] { return upper.VisibleCharacters() == upper.CharacterCount(); });
      EXPECT_NEAR(typing, speed * length(upper), kSlack);
      // The pause before the lower line grows by 0.05 seconds a character in both languages; only
      // the typing pace differs. An upper line of 40 characters takes 2 seconds to type in English
      // and 0.8 in Chinese, then 4 seconds pass in either.
      EXPECT_NEAR(SecondsUntil(game, [&] { return length(lower) > 0; }), 0.05 * length(upper) + 2, kSlack);
      const double reading = (speed + 0.05) * length(lower);
      // Waits out the part that depends on the lower line's length, its typing plus 0.05 seconds a
      // character. The whole line is then up for the overflow check, and what remains is a fixed 5
      // seconds, or 3 after the last piece.
      game.Wait(static_cast<float>(reading));
      EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
      game.Screenshot(fmt::format("opening_{}_{}", static_cast<int>(language), piece));
      EXPECT_NEAR(SecondsUntil(game, [&] { return length(upper) == 0; }), piece == 3 ? 3 : 5, kSlack);
      EXPECT_NEAR(game.Find("OpeningStory/Black").Alpha(), piece == 3 ? 0 : 1, 0.05);
    }
    ASSERT_TRUE(game.Find("OpeningStory/NameWindow").IsShown());
    // The suggested name ends in exactly four digits, with something other than a digit before
    // them.
    EXPECT_THAT(game.Find("OpeningStory/Input").Get<TextInput>()->Text(), testing::ContainsRegex("[^0-9][0-9]{4}$"));
  }
}

class NameWindowTest : public testing::Test {
 protected:
  NameWindowTest() {
    game_.Find("OpeningStory").Show().Get<OpeningStory>()->OpenNameWindow();
    game_.Wait(0.3f);
  }

  // Selects everything and deletes it first, since the field may hold the suggested name or the
  // one refused before. An empty name thus submits an empty field.
  void Submit(std::string name) {
    game_.ClickOn("OpeningStory/Input");
    game_.PressKey(Key::A, true);
    game_.PressKey(Key::Backspace);
    game_.Type(std::move(name));
    game_.ClickOn("OpeningStory/Start");
  }
  // A refusal has to give its reason in the window and leave nothing behind: no campaign running
  // and no user data saved.
  void ExpectRefusal(const std::string& reason) {
    EXPECT_THAT(game_.TextsOf(game_.Find("OpeningStory/NameWindow")), Contains(HasSubstr(reason)));
    EXPECT_FALSE(CampaignManager::Instance()->campaignIsOn());
    EXPECT_FALSE(ClientManager::Instance()->Saves().ExistUserData());
  }

  // Declared before the game, which needs the port when it is built, and so also destroyed after
  // it.
  Servers servers_;
  TestGame game_{{.config = {.serverPort = servers_.Port()}, .windowSize = PixelSize{1280, 720}}};
};

TEST_F(NameWindowTest, StaysOpenAndSaysWhyUntilTheUserIsMade) {
  // Besides the empty name, the blank ones hold only spaces, zero-width and filler characters, a
  // soft hyphen and combining marks with no letter to sit on.
  for (const auto& [name, reason] : {std::pair("100%", "% sign"),
                                     {"", "blank"},
                                     {" \u3000\u200B\u3164 ", "blank"},
                                     {"\u00AD \u00AD\u0301\u20DD", "blank"}}) {
    SCOPED_TRACE(name);
    Submit(name);
    ExpectRefusal(reason);
  }
  // Typed without clicking the field first, so it arrives only if the refusal gave the focus back.
  game_.Type("z");
  EXPECT_THAT(game_.Find("OpeningStory/Input").Get<TextInput>()->Text(), EndsWith("z"))
      << "the keys go back to the name after a refusal";
  game_.Screenshot("name_window");
  servers_.StopServer();
  Submit("Wen");
  ExpectRefusal("did not answer");
  // Now the server takes the connection, but cannot store the user.
  servers_.StartServer();
  servers_.StopRedis();
  Submit("Wen");
  ExpectRefusal("did not answer");

  servers_.StartRedis();
  // Eighteen characters go in and the first sixteen are kept. The count is in characters, not in
  // bytes, of which each takes three in UTF-8.
  Submit("一二三四五六七八九十甲乙丙丁戊己庚辛");
  EXPECT_TRUE(CampaignManager::Instance()->campaignIsOn());
  EXPECT_EQ(ClientManager::Instance()->Saves().GetUserName(), "一二三四五六七八九十甲乙丙丁戊己");
}

TEST_F(NameWindowTest, ADoubleClickMakesOneUserAndOneGame) {
  int rounds = 0;
  const Subscription watch =
      EventHandler::UpdateDisplayEvent.Add([&](const ViewData& record) { rounds += record.reply == Reply::NewRound; });
  Submit("Wen");
  game_.ClickOn("OpeningStory/Start");
  // Called directly as well, so the guard against a second start cannot rest on the button alone.
  game_.Find("OpeningStory").Get<OpeningStory>()->StartGame();
  // Played before the count is read, so that a second new round still waiting among the records
  // would show up in it.
  game_.PlayRecords();
  EXPECT_EQ(rounds, 1);
  EXPECT_THAT(ClientManager::Instance()->Server().GetRankingList(), SizeIs(1));
}

}  // namespace
}  // namespace lantern::test
