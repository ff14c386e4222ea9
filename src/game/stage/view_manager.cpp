/*
 * Takes records from a queue and plays them one after another. Each frame may start one record,
 * and a flag keeps the queue shut until its staging has ended. The staging is chosen by the kind
 * of reply; most kinds go through `PlayAnim`, which announces the record to the displays and waits
 * for their animations. Whatever a stage awaits, such as a fade or a tutorial, therefore also
 * delays every later record.
 */
#include "game/stage/view_manager.h"

#include "game/battle/battle_start_ui.h"
#include "game/battle/battle_ui.h"
#include "game/prepare/select_item_ui.h"
#include "game/services/client_manager.h"
#include "game/services/event_handler.h"
#include "game/shell/scene_manager.h"
#include "game/stage/anim_lengths.h"
#include "game/stage/audio_manager.h"
#include "game/stage/camera_manager.h"
#include "game/story/event_board_ui.h"
#include "game/story/story_event_manager.h"
#include "game/tutorial/tutorial_ui.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

constexpr float kWaitRecordSeconds = 0.2f;
constexpr int kFirstBattleTutorialStep = 9;

}  // namespace

void ViewManager::OnEnable() {
  WhileEnabled(EventHandler::SetAnimSpeedEvent.Add([this](float speed) { SetAnimSpeed(speed); }));
  WhileEnabled(EventHandler::RunEndedEvent.Add([this] { DropRecords(); }));
}

void ViewManager::TransferReply(std::vector<ViewData> records) {
  for (ViewData& record : records) viewQueue_.push_back(std::move(record));
}

void ViewManager::DropRecords() {
  // Stopping the routines can cut a record off halfway, before it reopens the queue or zooms back
  // out. Both have to be done here, or `Update` would never take another record.
  StopAllRoutines();
  viewQueue_.clear();
  stopDequeue_ = false;
  hang_ = false;
  CameraManager::Instance()->ZoomOut();
}

void ViewManager::Update(float) {
  if (stopDequeue_ || viewQueue_.empty()) return;
  ViewData next = std::move(viewQueue_.front());
  viewQueue_.pop_front();
  StartRoutine(ViewCoroutine(std::move(next)));
}

Routine ViewManager::ViewCoroutine(ViewData viewData) {
  stopDequeue_ = true;
  // The queue is already shut at this point, so a held battle record also holds back everything
  // behind it. Records outside battle ignore the pause.
  if (viewData.inBattle) co_await Until([this] { return !hang_; });
  co_await Stage(viewData);
  lastPropertyData_ = PropertyData::Of(viewData);
  stopDequeue_ = false;
}

Routine ViewManager::Stage(const ViewData& viewData) {
  switch (viewData.reply) {
    case Reply::NewRound: return StageNewRound(viewData);
    case Reply::BattleStart: return StageBattleStart(viewData);
    case Reply::BattleFinish: return StageBattleFinish(viewData);
    case Reply::SelectItem: return StageSelectItem(viewData);
    case Reply::SubstituteTeammate: return StageSubstituteTeammate(viewData);
    case Reply::ReturnToPrepareUI: return StageReturnToPrepare(viewData);
    case Reply::LoadDataBase: return StageLoadDataBase(viewData);
    default: return PlayAnim(viewData);
  }
}

Routine ViewManager::StageNewRound(const ViewData& viewData) {
  // Mode, day and score are set before `PlayAnim`, so displays that react to the record already
  // find the new values.
  isStoryMode_ = viewData.replyAnswer2 == 1;
  StoryEventManager::Instance()->NewDay(viewData.turn);
  currentAddScore_ = viewData.replyAnswer1;
  co_await CoverAndShowPreparation();
  CameraManager::Instance()->ZoomOut();
  co_await PlayAnim(viewData);
  co_await Seconds(0.2f);
  co_await SceneManager::Instance()->FadeOut(FadeMode::Plain);
  co_await Seconds(0.3f);
}

Routine ViewManager::StageBattleStart(const ViewData& viewData) {
  SceneManager::Instance()->PrefetchBattleScene();
  BattleStartUI::Instance()->ShowBattleStartUI(viewData);
  AudioManager::Instance()->PlayAmbient();
  CameraManager::Instance()->ZoomIn();
  co_await Seconds(3);
  co_await PlayAnim(viewData);

  // Started and not awaited: the loading runs on while the battle display is filled and the start
  // screen fades.
  StartRoutine(SceneManager::Instance()->LoadBattleScene());
  BattleUI::Instance()->SetTeamNameAndHead(viewData.replyAnswer1, viewData.replyStr);
  BattleUI::Instance()->UpdateBattleInfo(viewData);
  BattleStartUI::Instance()->FadeBattleStartUI();
  CameraManager::Instance()->ZoomOut();
  co_await Seconds(2.2f);

  // Waiting here keeps the queue shut, so no battle record plays behind the tutorial.
  if (viewData.turn == 1 && !ClientManager::Instance()->userSettings().finishTutorial) {
    TutorialUI::Instance()->PlayTutorial(kFirstBattleTutorialStep);
    co_await Until([] { return !TutorialUI::Instance()->tutorialIsPlaying(); });
  }
}

Routine ViewManager::StageBattleFinish(const ViewData& viewData) {
  // This class listens to the event too, so its own battle speed also returns to 1.
  EventHandler::CallSetAnimSpeedEvent(1);
  // The score comes from the second answer here, but from the first in a new round. The first one
  // is the result of the battle.
  currentAddScore_ = viewData.replyAnswer2;
  const BattleOutcome outcome{.result = viewData.replyAnswer1,
                              .heartNum = viewData.heartNum,
                              .winProgress = viewData.winProgress,
                              .level = viewData.level,
                              .exp = viewData.exp,
                              .money = viewData.playerMoney};
  co_await BattleUI::Instance()->ShowBattleEndEffect(outcome);
}

Routine ViewManager::StageSelectItem(const ViewData& viewData) {
  co_await PlayAnim(viewData);
  EventBoardUI::Instance()->CloseEventBoard();
  SelectItemUI::Instance()->OpenSelectItemPage(viewData.choices);
  PlaySound(SoundName::Paper);
}

Routine ViewManager::StageSubstituteTeammate(const ViewData& viewData) {
  co_await PlayAnim(viewData);
  ToolTipUI::Instance()->SetTeammatesHighlight(true);
}

Routine ViewManager::StageReturnToPrepare(const ViewData& viewData) {
  // The displays are updated while the screen is covered. Story events are checked only after the
  // fade, when the preparation view can be seen.
  co_await CoverAndShowPreparation();
  ToolTipUI::Instance()->HideAllTips();
  CameraManager::Instance()->ZoomOut();
  co_await PlayAnim(viewData);
  co_await Seconds(0.1f);
  co_await SceneManager::Instance()->FadeOut(FadeMode::Plain);
  StoryEventManager::Instance()->CheckEventAfterBattle();
}

Routine ViewManager::StageLoadDataBase(const ViewData& viewData) {
  SceneManager::Instance()->LoadDatabaseScene();
  co_await PlayAnim(viewData);
}

// Leaves the screen covered, so that the caller can update the displays unseen. Each caller has to
// end with a `FadeOut`.
Routine ViewManager::CoverAndShowPreparation() {
  CameraManager::Instance()->ZoomIn();
  co_await SceneManager::Instance()->FadeIn(FadeMode::Plain);
  co_await SceneManager::Instance()->LoadPrepareScene();
  SelectItemUI::Instance()->CloseSelectPage();
}

Routine ViewManager::PlayAnim(const ViewData& viewData) {
  EventHandler::CallUpdateDisplayEvent(viewData);
  // A longest animation of 1.2 s at speed 2 waits 0.6 s. A `Wait` record lasts 0.2 s at any speed,
  // and a record without animation does not wait at all.
  const float seconds =
      viewData.reply == Reply::Wait ? kWaitRecordSeconds : GetMaxAnimLength(viewData) / SpeedOf(viewData);
  if (seconds > 0) co_await Seconds(seconds);
}

float ViewManager::SpeedOf(const ViewData& viewData) const {
  // A battle speed of zero or less counts as 1, which keeps the division in `PlayAnim` valid. The
  // start of a battle ignores the preparation speed.
  if (viewData.inBattle) return animSpeed_ > 0 ? animSpeed_ : 1;
  return viewData.reply == Reply::BattleStart ? 1 : itemAnimSpeed_;
}

}  // namespace lantern::game
