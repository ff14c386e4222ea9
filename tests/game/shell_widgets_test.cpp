// The view switcher, and the small components that the screens share.

#include <gmock/gmock.h>

#include "engine/text/text_input.h"
#include "game/services/campaign_manager.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/shell/scene_manager.h"
#include "game/shell/settings_ui.h"
#include "game/stage/audio_manager.h"
#include "game/stage/view_manager.h"
#include "game/widgets/exit_to_main_menu.h"
#include "game/widgets/game_finish_ui.h"
#include "game/widgets/kit.h"
#include "game/widgets/log_text.h"
#include "game/widgets/scenery_motion.h"
#include "game/widgets/window_fitting.h"
#include "harness/test_game.h"
#include "support/environment.h"

namespace lantern::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The names come back in the order of the list below, whatever order the views appeared in, so
// ElementsAre can compare them directly. A view that is not in the list, such as the settings
// window, goes unnoticed.
std::vector<std::string> ShownViews(TestGame& game) {
  std::vector<std::string> shown;
  // The covers are in the list too, so an exact comparison fails while one is still up. Wait for
  // it to lift first, or name it among the expected views.
  for (const char* view : {"TitleScene", "TitlePage", "MainMenu", "Prepare", "PreparePanels", "Battle", "Database",
                           "OpeningStory", "Covers/LoadPage", "Covers/Wipe"}) {
    if (game.Find(view).IsShown()) shown.push_back(view);
  }
  return shown;
}

// In a window a cover waits a second at most for the pictures of the view behind it or of its own doors.
bool AwaitUncovered(TestGame& game) {
  return game.WaitUntil([&] { return !game.Find("LoadPage").IsShown() && !game.Find("Wipe").IsShown(); }, 3);
}

TEST(SceneManager, ShowsOneViewAtATimeAndItsMusicAfterIt) {
  TestGame game;
  SceneManager& scenes = *SceneManager::Instance();
  const AudioManager& audio = *AudioManager::Instance();
  EXPECT_THAT(ShownViews(game), ElementsAre("TitleScene", "TitlePage"));
  EXPECT_EQ(audio.currentBGM(), SoundName::PrepareBGM);
  // No time passes between this call and the check, so the title page is still shown together with
  // the menu that replaces it.
  scenes.LoadMainMenuFromTitlePage();
  EXPECT_THAT(ShownViews(game), ElementsAre("TitleScene", "TitlePage", "MainMenu"));

  // The view must change before the routine first waits, because the check follows with no frame
  // between. Only the music comes later: silence at 1.7 s, the battle track by 1.9 s.
  scenes.StartRoutine(scenes.LoadBattleScene());
  EXPECT_THAT(ShownViews(game), ElementsAre("Battle"));
  game.Wait(1.7f);
  EXPECT_EQ(audio.currentBGM(), SoundName::None);
  game.Wait(0.2f);
  EXPECT_EQ(audio.currentBGM(), SoundName::BattleBGM);

  scenes.StartRoutine(scenes.LoadPrepareScene());
  EXPECT_THAT(ShownViews(game), ElementsAre("Prepare", "PreparePanels"));
  // Here the old track plays on at 0.7 s and the new one has taken over by 1.5 s, while the view
  // changed at once.
  game.Wait(0.7f);
  EXPECT_EQ(audio.currentBGM(), SoundName::BattleBGM);
  game.Wait(0.8f);
  EXPECT_EQ(audio.currentBGM(), SoundName::PrepareBGM);

  scenes.LoadDatabaseScene();
  ASSERT_TRUE(AwaitUncovered(game));
  EXPECT_THAT(ShownViews(game), ElementsAre("Database"));
  scenes.LoadMainMenu();
  ASSERT_TRUE(AwaitUncovered(game));
  EXPECT_THAT(ShownViews(game), ElementsAre("TitleScene", "MainMenu"));
}

// In a window the large pictures are decoded beside the frames. The screens of a view listen only while it is shown,
// and the reply player plays the view's record soon after the switch, so the view may not wait for its backdrop.
TEST(SceneManager, ShowsAViewAtOnceWhileItsPicturesAreStillDecoded) {
  // Constructed before the two setenv calls and declared before the game, so it is also destroyed
  // after the game.
  const KeptEnvironment kept{"SDL_VIDEODRIVER", "ALSOFT_DRIVERS"};
  // SDL's dummy video driver and OpenAL Soft's null backend let a real window run on a machine
  // without a screen or sound device. Both must be set before the game is created, since the
  // libraries read them when they start.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  TestGame game({.realWindow = true});
  SceneManager& scenes = *SceneManager::Instance();
  const Assets& assets = game.GetEngine().GetAssets();
  // If either backdrop were ready already, no cover would be needed and the checks below would
  // prove nothing.
  ASSERT_FALSE(assets.IsReady("backdrops/database") || assets.IsReady("backdrops/market"));

  // Reached without a cover, it gets one until its backdrop can be drawn, a second at most.
  scenes.LoadDatabaseScene();
  EXPECT_TRUE(assets.IsDecoding("backdrops/database"));
  EXPECT_THAT(ShownViews(game), ElementsAre("TitleScene", "Database", "Covers/LoadPage"));
  // The cover is opaque from the start instead of fading in, or the view would be seen without its
  // backdrop.
  EXPECT_EQ(game.Find("LoadPage").Alpha(), 1);
  EXPECT_TRUE(game.WaitUntil([&] { return !game.Find("LoadPage").IsShown(); }, 3));

  // This time the cover is already up when the view changes: a plain fade is opaque after 0.7 s.
  scenes.StartRoutine(scenes.FadeIn(FadeMode::Plain));
  game.Wait(0.7f);
  scenes.StartRoutine(scenes.LoadPrepareScene());
  EXPECT_TRUE(assets.IsDecoding("backdrops/market"));
  EXPECT_THAT(ShownViews(game), ElementsAre("Prepare", "PreparePanels", "Covers/LoadPage"));

  // The cover waits for them, a second at most; a fade of no known kind has nothing to lift and ends at once.
  EXPECT_FALSE(scenes.StartRoutine(scenes.FadeOut(static_cast<FadeMode>(2))).IsRunning());
  scenes.StartRoutine(scenes.FadeOut(FadeMode::Plain));
  int framesCovered = 0;
  // 25 frames of 1/30 s are about 0.83 s, which stays inside the second that the cover may wait.
  // Up to there it must be opaque for as long as decoding lasts, and the number of frames that
  // takes can differ from run to run.
  for (; assets.IsDecoding() && framesCovered < 25; ++framesCovered) {
    game.Wait(1.f / 30);
    EXPECT_EQ(game.Find("LoadPage").Alpha(), 1);
  }
  // Had decoding ended before the first frame, the loop would have checked nothing.
  EXPECT_GT(framesCovered, 0);
  // If the loop ran all 25 frames, about 0.17 s of the wait is left, so some 1.5 s remain for the
  // cover to lift.
  game.Wait(1.7f);
  EXPECT_THAT(ShownViews(game), ElementsAre("Prepare", "PreparePanels"));
}

// Hiding the title scenery stops every tween of the scene: each way out of it must still end with the covers gone and
// the camera home, whatever was under way.
TEST(SceneManager, EveryWayOutOfTheTitleSceneryEndsUncoveredAndAtTheFarFraming) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  TestGame game({.realWindow = true});
  SceneManager& scenes = *SceneManager::Instance();
  const Camera& camera = game.GetEngine().GetCamera();
  const auto expectSettledOn = [&](const char* view) {
    EXPECT_TRUE(game.WaitUntil([&] { return !game.Find("LoadPage").IsShown() && !game.Find("Wipe").IsShown(); }, 3));
    EXPECT_THAT(ShownViews(game), Contains(view));
    EXPECT_FALSE(game.Find("TitleScene").IsShown());
    // Any tween that outlived the change gets a second to move the camera away. The comparisons
    // after it are exact, so a camera that stops just short of home fails too.
    game.Wait(1);
    EXPECT_EQ(camera.LensSize(), Camera::kRestLensSize);
    EXPECT_EQ(camera.Position(), Vec2(0, 0));
  };

  // The opening story lies over the title scenery, which the story's first round then leaves.
  scenes.StartRoutine(scenes.LoadStoryPanel());
  // Both conditions are needed: before the wipe begins it is not shown either, and the story
  // appears while the wipe still covers it.
  ASSERT_TRUE(game.WaitUntil([&] { return !game.Find("Wipe").IsShown() && game.Find("OpeningStory").IsShown(); }, 8));
  ASSERT_TRUE(game.Find("TitleScene").IsShown());
  game.StartStory();
  expectSettledOn("Prepare");

  // From the menu, straight into a game.
  CampaignManager::Instance()->DealCampaignFinish(false);
  game.Wait(1);
  game.StartStory();
  expectSettledOn("Prepare");

  // The database lies over the title scenery too, and a replay leaves it.
  CampaignManager::Instance()->DealCampaignFinish(false);
  CampaignManager::Instance()->CheckDatabase();
  game.PlayRecords();
  ASSERT_THAT(ShownViews(game), IsSupersetOf({"TitleScene", "Database"}));
  ASSERT_TRUE(game.WaitUntil([&] { return !game.Find("LoadPage").IsShown(); }, 3));
  // Each field is clicked, its text selected with the A key, and the team number typed over it, so
  // nothing the field held before is joined to the digit.
  for (const auto& [field, team] : {std::pair("RedTeam", "0"), {"BlueTeam", "1"}}) {
    game.ClickOn(fmt::format("Database/{}", field));
    game.PressKey(Key::A, true);
    game.Type(team);
  }
  game.ClickOn("Database/Replay");
  ASSERT_TRUE(game.WaitUntil([&] { return game.Find("Battle").IsShown(); }, 10));
  expectSettledOn("Battle");
}

TEST(SceneManager, CoversTakeThePointerUntilTheyHaveGone) {
  TestGame game;
  SceneManager& scenes = *SceneManager::Instance();
  EXPECT_FALSE(scenes.StartRoutine(scenes.FadeIn(static_cast<FadeMode>(2))).IsRunning());

  scenes.StartRoutine(scenes.FadeIn(FadeMode::Plain));
  // The click comes as the fade begins, well before the cover is opaque at 0.7 s, and still must
  // not reach the button beneath.
  game.ClickOn("TitlePage/OpenSettings");
  game.Wait(0.7f);
  EXPECT_EQ(game.Find("LoadPage").Alpha(), 1);
  EXPECT_FALSE(SettingsUI::Instance()->isOpen());
  scenes.LoadMainMenu();  // takes the cover away at once
  ASSERT_TRUE(AwaitUncovered(game));
  EXPECT_THAT(ShownViews(game), ElementsAre("TitleScene", "MainMenu"));
  game.Wait(0.7f);

  scenes.StartRoutine(scenes.LoadStoryPanel());
  game.ClickOn("MainMenu/Quit");
  EXPECT_FALSE(game.GetEngine().IsQuitting());
  game.Wait(1.8f);
  // The menu is still there at 1.8 s and the story has replaced it by 2.3 s, with the wipe shown
  // at both moments, so the player does not see the exchange.
  EXPECT_THAT(ShownViews(game), ElementsAre("TitleScene", "MainMenu", "Covers/Wipe"));
  game.Wait(0.5f);
  EXPECT_THAT(ShownViews(game), ElementsAre("TitleScene", "OpeningStory", "Covers/Wipe"));
  ASSERT_TRUE(AwaitUncovered(game));
  EXPECT_THAT(ShownViews(game), ElementsAre("TitleScene", "OpeningStory"));
}

TEST(GameFinishUI, WaitsHiddenOnTheBattleScreenAndReturnsToAnUncoveredMenu) {
  TestGame game;
  SceneManager& scenes = *SceneManager::Instance();
  scenes.StartRoutine(scenes.LoadBattleScene());
  game.Wait(2);
  Node& panel = game.Find("Battle/GameFinish");
  EXPECT_FALSE(panel.IsShown());

  // Shown by hand, since no game has been played to its end. That is also why the score reads +0.
  panel.Show();
  GameFinishUI& finish = *panel.Get<GameFinishUI>();
  // Both results go to the same panel, so the second call must replace the heading that the first
  // one set.
  for (const bool succeed : {false, true}) {
    finish.SetGameFinishPanel(succeed);
    EXPECT_THAT(game.TextsOf(panel),
                ElementsAre(succeed ? "Journey Complete" : "Journey's End", "Score this run: +0", "Back to the menu"));
  }
  game.ClickOn("GameFinish/Return");
  ASSERT_TRUE(AwaitUncovered(game));
  EXPECT_THAT(ShownViews(game), ElementsAre("TitleScene", "MainMenu"));
}

TEST(ExitToMainMenu, SignsTheScoreAndFollowsTheLanguage) {
  TestGame game;
  game.StartStory();
  Label& line = AddLabel(game.GetEngine().Overlay(), {});
  // The component writes into the label it is given. The text is read straight after Wake, with no
  // frame run between.
  line.GetNode().With<ExitToMainMenu>(line).Wake();
  EXPECT_EQ(line.Text(), "Score this run: +0");

  ViewData round;
  round.reply = Reply::NewRound;
  // The line takes its score from this answer of a new round. -3 keeps its own sign, while the 0
  // before it was written as +0. The score and then the language change after Wake, and the last
  // text must show both.
  round.replyAnswer1 = -3;
  ViewManager::Instance()->TransferReply({round});
  game.PlayRecords();
  LocalizationManager::Instance()->SwitchLanguage(Language::ChineseSimplified);
  EXPECT_EQ(line.Text(), "本局积分：-3");
}

TEST(WindowFitters, FollowTheShapeOfTheWindow) {
  TestGame game;
  Node& fitted = game.GetEngine().Overlay().Add().With<WindowResizeFitter>();
  Node& countered = fitted.Add().With<WindowResizeAntiFitter>(0.5f);
  // Scales are relative to 16:9. 2520×1080 is 2.333 wide to 1.778, a ratio of 1.3125, so the
  // fitter widens x to that and the anti-fitter adds half of the excess to y: 1 + 0.5 × 0.3125 =
  // 1.15625. 1280×1440 is half as wide for its height, which gives y 2 and x 1 + 0.5 × 1 = 1.5.
  // The last row, 16:9 again, shows that scales are worked out afresh and do not build on the
  // previous window.
  const struct {
    PixelSize window;
    Vec2 fitter, antiFitter;
  } kCases[] = {
      {{2520, 1080}, {1.3125f, 1}, {1, 1.15625f}}, {{1280, 1440}, {1, 2}, {1.5f, 1}}, {{1280, 720}, {1, 1}, {1, 1}}};
  for (const auto& [window, fitter, antiFitter] : kCases) {
    game.GetEngine().GetWindow().SetResolution(window, false);
    game.Step();
    EXPECT_EQ(fitted.GetScale(), fitter) << window.x << "x" << window.y;
    EXPECT_EQ(countered.GetScale(), antiFitter) << window.x << "x" << window.y;
  }
}

class SceneryMotion : public testing::Test {
 protected:
  // The engine must stay the first member: the driver and the node are both made from it, and it
  // is destroyed after them.
  Engine engine;
  Driver driver{engine};
  Node& node = engine.World().Add();
};

TEST_F(SceneryMotion, AZoomIgnoresItsPresentModeAndStopsTheZoomBeforeIt) {
  node.Attach<ZoomScene>(std::array{1.f, 2.f, 3.f});
  // Attach, then Start, then send events: both tests here that use events keep this order, while
  // the fade runs on time alone without Start.
  engine.Start();
  EventHandler::CallZoomEvent(1, 1);
  EventHandler::CallZoomEvent(1, 0);
  driver.Wait(0.5f);
  // Halfway values show that the zoom is gradual: after half a second it has left 1 and not yet
  // reached 2.
  EXPECT_THAT(node.GetScale().x, testing::AllOf(testing::Gt(1), testing::Lt(2)));

  EventHandler::CallZoomEvent(2, 0);
  // Sent with no frame after the call before it. An earlier zoom still running would pull the
  // scale away from the exact 3 expected a second later.
  EventHandler::CallZoomEvent(3, 0);
  driver.Wait(1);
  EXPECT_EQ(node.GetScale(), Vec2(3));
}

TEST_F(SceneryMotion, AFadeGoesAwayAndBackInFiveSeconds) {
  node.Attach<FadeController>();
  // Alpha changes by 0.4 a second: 1 to 0 in 2.5 s and back in another 2.5 s. Samples 1.25 s apart
  // fall on the middle and the ends, and the fifth, at 6.25 s, shows that the cycle repeats. The
  // tolerance of 0.04 amounts to 0.1 s.
  for (const float alpha : {0.5f, 0.f, 0.5f, 1.f, 0.5f}) {
    driver.Wait(1.25f);
    EXPECT_NEAR(node.Alpha(), alpha, 0.04f);
  }
}

TEST_F(SceneryMotion, AnActivatorAnswersOnlyItsKeyAndStartsOverWhenShownAgain) {
  node.Attach<TweenActivator>(
      "Grow", [](Node& grown) { Scale(grown, 2, 0.1f); }, Vec2(1));
  engine.Start();
  // The foreign key goes first, while the scale is still 1, so any answer to it would show. The
  // 0.2 s wait outlasts the 0.1 s tween.
  for (const auto& [key, scale] : {std::pair("Shrink", 1.f), std::pair("Grow", 2.f)}) {
    EventHandler::ActivateTweenAnimEvent(key);
    driver.Wait(0.2f);
    EXPECT_EQ(node.GetScale(), Vec2(scale));
  }
  // Showing the node again puts back the scale given as the last argument above, at once and
  // without a frame.
  EXPECT_EQ(node.Hide().Show().GetScale(), Vec2(1));
}

TEST(LogText, ShowsOnlyErrorsFromAnyThread) {
  TestGame game({.config{.connectServer = false, .showErrorLog = true}});
  LogWarning("mild");
  game.Step();
  EXPECT_THAT(game.TextsOf(game.Find("ErrorLog")), IsEmpty());

  LogError("first");
  game.GetEngine().RunInBackground([] { LogError("second"); });
  // The background error must have arrived before the step that brings the errors to the screen.
  // "first" is logged before the task starts, so the order of the two lines is certain.
  game.GetEngine().WaitForBackground();
  game.Step();
  // A direct call shows without another step, set off from the errors by a blank line.
  LogText::Instance()->Log("note");
  EXPECT_THAT(game.TextsOf(game.Find("ErrorLog")), ElementsAre("first\nsecond\n\nnote"));
  // Both errors were expected, so they are taken off the harness's list before the game is
  // destroyed.
  game.errors.clear();
}

}  // namespace
}  // namespace lantern::test
