/*
 * Feeds hand-made reply records to ViewManager, steps the game at 50 frames a second and checks
 * how long, in what order and on which view they play; camera zooms and layered scenery follow.
 * Records enter through TransferReply and come out in UpdateDisplayEvent, where the fixture notes
 * their playerMoney, so the money serves as a record's label. A speed or pause stays set from one
 * record to the next until something resets it.
 */
#include <gmock/gmock.h>

#include "game/services/event_handler.h"
#include "game/stage/camera_manager.h"
#include "game/stage/view_manager.h"
#include "harness/records.h"
#include "harness/test_game.h"

namespace lantern::test {
namespace {

using testing::ElementsAre;

constexpr float kFrame = 1.f / 50;

class ReplyPlayer : public testing::Test {
 protected:
  ReplyPlayer() {
    game.StartStory();
    shown.clear();
  }

  // The first step starts the record and is not counted, so a record that waits for nothing gives
  // 0 seconds.
  float SecondsToPlay(ViewData record) {
    player.TransferReply({std::move(record)});
    int frames = 0;
    for (game.Step(); !player.IsIdle(); game.Step()) ++frames;
    return static_cast<float>(frames) * kFrame;
  }

  static ViewData WithMoney(ViewData record, int money) {
    record.playerMoney = money;
    return record;
  }

  TestGame game{{.frameSeconds = kFrame}};
  ViewManager& player = *ViewManager::Instance();
  std::vector<int> shown;  // the money of each record displayed
  Subscription spy =
      EventHandler::UpdateDisplayEvent.Add([this](const ViewData& record) { shown.push_back(record.playerMoney); });
};

TEST_F(ReplyPlayer, WaitsForTheLongestAnimationAtTheRightSpeed) {
  struct Case {
    bool inBattle;
    AnimType fighter;
    AnimType bagSlot;
    float battleSpeed;
    float seconds;
  };
  player.SetItemAnimSpeed(2);
  for (const Case& c :
       {Case{false, AnimType::None, AnimType::None, 1, 0}, Case{false, AnimType::Feed, AnimType::SlideLeft, 3, 0.15f},
        Case{false, AnimType::Summoned, AnimType::SlideLeft, 3, 0.5f}, Case{true, AnimType::None, AnimType::None, 1, 0},
        Case{true, AnimType::Harm, AnimType::SlideLeft, 1, 0.8f},
        Case{true, AnimType::SufferAttack, AnimType::None, 3, 0.7f},
        Case{true, AnimType::Feed, AnimType::SettleActivate, 0, 0.5f}}) {
    ViewData record = c.inBattle ? BattleRecord(1) : PreparationRecord();
    record.teammatesAnim[0].animType = c.fighter;
    record.playerBagSlotsAnim[0].animType = c.bagSlot;
    record.characterSlotsAnim[0].animType = AnimType::SettleActivate;  // never waited for
    EventHandler::CallSetAnimSpeedEvent(c.battleSpeed);
    // 1.1 frames are 0.022 s, enough for a wait that ends on the next whole frame. The rows with
    // None twice expect 0 although a character slot is animated.
    EXPECT_NEAR(SecondsToPlay(record), c.seconds, kFrame * 1.1f) << static_cast<int>(c.fighter);
  }

  ViewData wait = PreparationRecord();
  wait.reply = Reply::Wait;
  wait.teammatesAnim[0].animType = AnimType::Summoned;
  // A Wait record lasts 0.2 s even with a Summoned fighter, which held the preparation record
  // above for 0.5 s.
  EXPECT_NEAR(SecondsToPlay(wait), 0.2f, kFrame * 1.1f);

  ViewData start = BattleStartRecord();
  start.teammatesAnim[0].animType = AnimType::Summoned;
  EventHandler::CallSetAnimSpeedEvent(3);
  // 6.2 s in all, even at speed 3. As it is made of several waits, it gets a tolerance of 4
  // frames, 0.08 s.
  EXPECT_NEAR(SecondsToPlay(start), 3 + 1 + 2.2f, 4 * kFrame);
}

TEST_F(ReplyPlayer, PlaysBatchesInOrderAndKeepsTheOldCountersUntilARecordEnds) {
  const int before = player.lastPropertyData().playerMoney;
  ViewData slow = WithMoney(PreparationRecord(), 71);
  slow.teammatesAnim[0].animType = AnimType::Summoned;
  player.TransferReply({slow, WithMoney(PreparationRecord(), 72)});
  player.TransferReply({WithMoney(PreparationRecord(), 73)});
  // Three frames are 0.06 s, well inside the wait for Summoned, so record 71 is shown but has not
  // ended.
  game.Step(3);
  EXPECT_THAT(shown, ElementsAre(71));
  EXPECT_EQ(player.lastPropertyData().playerMoney, before);
  game.PlayRecords();
  EXPECT_THAT(shown, ElementsAre(71, 72, 73));
  EXPECT_EQ(player.lastPropertyData().playerMoney, 73);
}

TEST_F(ReplyPlayer, ThePauseHoldsOnlyBattleRecordsAndLeavingTheRunDropsThem) {
  player.SetAnimStop(true);
  player.TransferReply({WithMoney(PreparationRecord(), 1), WithMoney(BattleRecord(1), 2)});
  game.Wait(1);
  EXPECT_THAT(shown, ElementsAre(1));
  player.SetAnimStop(false);
  game.PlayRecords();

  player.SetAnimStop(true);
  player.TransferReply({WithMoney(BattleRecord(1), 3), WithMoney(BattleRecord(1), 4)});
  game.Step();
  EventHandler::CallRunEndedEvent();
  player.TransferReply({WithMoney(BattleRecord(1), 5)});
  game.PlayRecords(1);
  // Records 3 and 4 are gone, and 5 plays although SetAnimStop(false) was not called again: the
  // end of the run also lifts the pause.
  EXPECT_THAT(shown, ElementsAre(1, 2, 5));
}

TEST_F(ReplyPlayer, EachStagingEndsOnItsViewAtTheFarFraming) {
  const auto expectView = [&](const char* view, const char* other) {
    EXPECT_TRUE(game.GetEngine().World().Find(view)->IsShown());
    EXPECT_FALSE(game.GetEngine().World().Find(other)->IsShown());
    EXPECT_FALSE(game.Find("LoadPage").IsShown());
    EXPECT_EQ(game.GetEngine().GetCamera().LensSize(), Camera::kRestLensSize);
  };
  // The order counts: NewRound leaves a score of 17 and story mode off, which would spoil the
  // checks for ReturnToPrepareUI.
  for (const Reply back : {Reply::ReturnToPrepareUI, Reply::NewRound}) {
    SecondsToPlay(BattleStartRecord());
    expectView("Battle", "Prepare");
    ViewData record = PreparationRecord();
    record.reply = back;
    record.replyAnswer1 = 17;
    SecondsToPlay(record);
    expectView("Prepare", "Battle");
    EXPECT_EQ(player.currentAddScore(), back == Reply::NewRound ? 17 : 0);
    // The story's own first round said it was one; only a new round says otherwise.
    EXPECT_EQ(player.isStoryMode(), back != Reply::NewRound);
  }
}

TEST_F(ReplyPlayer, TheEndOfABattleResetsTheSpeedAndIsNotDisplayed) {
  SecondsToPlay(BattleStartRecord());
  shown.clear();
  EventHandler::CallSetAnimSpeedEvent(3);
  ViewData finish = BattleRecord(1);
  finish.reply = Reply::BattleFinish;
  // At the end of a battle the score is taken from replyAnswer2; a new round brings it in
  // replyAnswer1.
  finish.replyAnswer2 = -4;
  player.TransferReply({finish});
  game.Wait(2);
  EXPECT_EQ(player.animSpeed(), 1);
  EXPECT_EQ(player.currentAddScore(), -4);
  EXPECT_THAT(shown, testing::IsEmpty());
}

TEST(CameraFraming, TheNewestZoomWinsAndZoomingOutAlwaysComesHome) {
  TestGame game;
  CameraManager& framing = *CameraManager::Instance();
  const Camera& camera = game.GetEngine().GetCamera();
  framing.ZoomReset(false);
  const float close = camera.LensSize();
  ASSERT_LT(close, Camera::kRestLensSize);

  framing.ZoomOut();
  game.Wait(0.3f);
  const float midway = camera.LensSize();
  EXPECT_GT(midway, close);
  framing.ZoomIn();
  game.Step();
  // The zoom turns round from where the lens stands: after one frame it is below midway but has
  // not jumped to the close framing.
  EXPECT_LT(camera.LensSize(), midway);
  EXPECT_GT(camera.LensSize(), close);
  game.Wait(0.7f);
  EXPECT_FLOAT_EQ(camera.LensSize(), close);

  // At the rest lens size only the position changes, and zooming out must still bring it back.
  for (const float depth : {5.f, Camera::kRestLensSize}) {
    framing.ZoomIn({300, -200}, depth);
    game.Wait(0.8f);
    EXPECT_EQ(camera.Position(), Vec2(300, -200));
    framing.ZoomOut();
    game.Wait(0.8f);
    EXPECT_EQ(camera.Position(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(camera.LensSize(), Camera::kRestLensSize);
  }
}

TEST(CameraFraming, LayeredSceneryFollowsTheFocusAndHidingItStopsEveryTween) {
  TestGame game;
  Node& scenery = game.GetEngine().World().Add();
  Node& hills = scenery.Add().At(10, 0);
  scenery.Attach<SceneShiftFocus>(std::vector<SceneShiftFocus::Layer>{{&hills, 0.5f}});
  game.Step();
  for (const float x : {400.f, -100.f}) {
    EventHandler::CallShiftFocusEvent({x, 0});
    game.Wait(1);
    // Half of the focus shift is added to the home of 10, not to the last position: 400 gives 210,
    // then -100 gives -40 rather than 160.
    EXPECT_EQ(hills.Position(), Vec2(10 + x / 2, 0));
  }
  // The fade runs on a node outside the scenery, so its stopping shows that hiding reaches beyond
  // the hidden node's own tweens.
  const Tween fade = Fade(game.GetEngine().Overlay().Add(), 0, 1);
  scenery.Hide();
  EXPECT_FALSE(fade.IsPlaying());
}

TEST(CameraFraming, TheTitleSceneryIsLayeredWithTheLanternsNearerThanTheRoad) {
  TestGame game;
  const Node& road = game.Find("TitleScene/Road");
  const Node& lanterns = game.Find("TitleScene/Lanterns");
  const Vec2 roadHome = road.Position();
  const Vec2 lanternsHome = lanterns.Position();
  for (const float x : {400.f, -100.f}) {
    EventHandler::CallShiftFocusEvent({x, 0});
    game.Wait(1);
    // Dividing by x gives the share of the shift a layer follows, with the same sign to either
    // side; a larger share looks nearer.
    const float roadLean = (road.Position() - roadHome).x / x;
    EXPECT_GT(roadLean, 0);
    EXPECT_GT((lanterns.Position() - lanternsHome).x / x, roadLean);
  }
  const Tween fade = Fade(game.GetEngine().Overlay().Add(), 0, 1);
  game.Find("TitleScene").Hide();
  EXPECT_FALSE(fade.IsPlaying());
}

}  // namespace
}  // namespace lantern::test
