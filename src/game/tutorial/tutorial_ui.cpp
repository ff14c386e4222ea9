#include "game/tutorial/tutorial_ui.h"

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "game/prepare/select_item_ui.h"
#include "game/services/client_manager.h"
#include "game/services/display_texts.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/stage/view_manager.h"
#include "game/tutorial/step_checks.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kMoveSeconds = 0.6f;
// The first highlight closes in from here.
constexpr Vec2 kBeyondTheScreen{10000, 5000};

}  // namespace

TutorialUI::TutorialUI()
    : tutorialData(LoadTutorialData(ResourceManager::Instance()->DataPath("TutorialData_SO.json"))) {}

void TutorialUI::OnEnable() {
  WhileEnabled(EventHandler::TutorialFinishEvent.Add(std::bind_front(&TutorialUI::OnTutorialConditionFinish, this)));
  WhileEnabled(EventHandler::RunEndedEvent.Add([this] {
    running_.Stop();
    Close();
  }));
}

void TutorialUI::Update(float) {
  // By the last frame's state, so that the click which closes a window does not finish the step as well.
  if (phase_ == Phase::Waiting && ui_.stepAside.IsActive()) {
    if (GetEngine().GetInput().WasPressed(MouseButton::Left)) OnTutorialConditionFinish(TutorialFinishCondition::Click);
    if (phase_ == Phase::Waiting && ViewManager::Instance()->IsIdle() && !IsPossible(*currentTutorial_)) FinishStep();
  }
  ui_.stepAside.SetActive(!tutorialIsPlaying() || !IsWindowOpen());
  // A card's tip that the pointer brings up is read first; the arrow comes back when it goes.
  if (ui_.arrow.IsActive()) {
    Node& picture = *ui_.arrow.Children().front();
    picture.SetActive(!ToolTipUI::Instance()->ItemTipCovers(picture.ScreenBounds()));
  }
}

std::string TutorialUI::GetTutorialText(const TutorialItem& tutorial) {
  return Replace(LocalText(tutorial.dialogTextID), "[LOCKUI]",
                 Enums::GetLockUIText(ClientManager::Instance()->platform));
}

void TutorialUI::PlayTutorial(int id) {
  if (const TutorialItem* step = tutorialData.Find(id)) Run(PlayStep(*step));
}

void TutorialUI::OnTutorialConditionFinish(TutorialFinishCondition condition) {
  if (currentTutorial_ && phase_ != Phase::Closing && currentTutorial_->finishCondition == condition) FinishStep();
}

// The game is locked in one phase, and however that ends it is unlocked, unless the pick-one panel holds the lock too.
void TutorialUI::Enter(Phase phase) {
  const bool wasLocked = std::exchange(phase_, phase) == Phase::Locked;
  // Not every button heeds the lock.
  ui_.blocker.SetActive(phase == Phase::Locked);
  // A drag may begin with the press that finishes the last step.
  ui_.contentGroup.IgnorePointer(phase == Phase::Closing);
  if (phase == Phase::Locked) {
    EventHandler::UpdateGameStateEvent(Gamestate::LockControl);
  } else if (wasLocked && !SelectItemUI::Instance()->isOpen()) {
    EventHandler::UpdateGameStateEvent(Gamestate::Play);
  }
}

void TutorialUI::Run(Routine routine) {
  running_.Stop();
  running_ = StartRoutine(std::move(routine));
}

Routine TutorialUI::PlayStep(TutorialItem step) {
  currentTutorial_ = step;
  Enter(Phase::Locked);
  ShowLayer();
  ui_.dialog.GetNode().Hide();
  ui_.arrow.Hide();

  if (step.finishCondition != TutorialFinishCondition::Click) {
    // What led here may still be playing. The frame in between also lets Run note this routine before it is replaced.
    co_await NextFrame();
    co_await Until([] { return ViewManager::Instance()->IsIdle(); });
    if (!IsPossible(step)) {
      FinishStep();
      co_return;
    }
  }

  co_await MoveHighlight(step);
  co_await Until([this] { return ui_.stepAside.IsActive(); });
  ui_.dialog.GetNode().Anchored(step.highlightAnchor).At(step.dialogPos);
  co_await ui_.dialog.SetDialog(GetTutorialText(step), LocalText(step.continueTextID));
  ui_.arrow.Anchored(step.highlightAnchor).At(step.arrowPos).Rotated(step.arrowAngle).SetActive(step.hasArrow);
  Enter(Phase::Waiting);
}

void TutorialUI::ShowLayer() {
  if (!ui_.contentGroup.IsActive()) {
    KillTweens(ui_.highlightRegion.Sized(kBeyondTheScreen).AtScreen({0, 0}));
    ui_.contentGroup.SetAlpha(0).Show();
  }
  Fade(ui_.contentGroup, 1, kFadeSeconds);
}

Routine TutorialUI::MoveHighlight(TutorialItem step) {
  Node& region = ui_.highlightRegion;
  const Vec2 place = region.ScreenPosition();
  region.Anchored(step.highlightAnchor).AtScreen(place);
  if (glm::distance(region.Position(), Vec2(step.highlightPos)) <= 1) co_return;
  Move(region, step.highlightPos, kMoveSeconds);
  Resize(region, step.highlightSize, kMoveSeconds);
  co_await Seconds(kMoveSeconds + 0.2f);
}

bool TutorialUI::IsPossible(const TutorialItem& step) const {
  const Vec2 center = GetNode().ScreenBounds().Point(step.highlightAnchor) + Vec2(step.highlightPos);
  return CanBeMet(step.finishCondition, Rect::Around(center, step.highlightSize));
}

void TutorialUI::FinishStep() {
  ui_.dialog.GetNode().Hide();
  const int next = currentTutorial_->nextTutorialID;
  if (next > 0 && tutorialData.Find(next)) {
    PlayTutorial(next);
  } else {
    Run(FadeAndClose(next == TutorialItem::kLast));
  }
}

Routine TutorialUI::FadeAndClose(bool finishTutorial) {
  Enter(Phase::Closing);
  Fade(ui_.contentGroup, 0, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  if (finishTutorial) ClientManager::Instance()->Saves().ChangeTutorialFinishSettings(true);
  Close();
}

void TutorialUI::Close() {
  Enter(Phase::Idle);
  ui_.contentGroup.Hide();
  currentTutorial_.reset();
}

}  // namespace lantern::game
