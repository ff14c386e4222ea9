/*
 * Turns hover, click and drag on a figure into tooltip calls on its fighter and into requests to
 * PrepareUI. The handlers ask for the state of the screen when the gesture arrives, since input
 * can be locked between its start and its end. What has to survive from one to the other is
 * dragging_: it says that the figure was hidden and must be shown again.
 */
#include "game/stage/fighter_coll.h"

#include "engine/graphic.h"
#include "game/prepare/cursor_manager.h"
#include "game/prepare/prepare_ui.h"
#include "game/services/client_manager.h"
#include "game/services/event_handler.h"
#include "game/stage/fighter_ui.h"

namespace lantern::game {
namespace {

constexpr float kHoverScale = 1.1f;
constexpr float kHoverSeconds = 0.2f;

}  // namespace

void FighterColl::OnDisable() {
  // The tween is stopped first, or it would go on and overwrite the scale of 1.
  KillTweens(trans_);
  trans_.Scaled(1);
}

bool FighterColl::ReactsToHover() const {
  return !disable && !PrepareUI::Instance()->ExistStandByUnit() &&
         ClientManager::Instance()->platform != GamePlatform::TapTap;
}

void FighterColl::OnPointerEnter(const PointerEvent&) {
  if (!ReactsToHover()) return;
  Scale(trans_, kHoverScale, kHoverSeconds);
  fighter->ShowFighterDetails();
}

void FighterColl::OnPointerExit(const PointerEvent&) {
  // Whatever has happened since the pointer came, the figure must not stay enlarged.
  Scale(trans_, 1, kHoverSeconds);
  if (ReactsToHover()) fighter->HideFighterDetails();
}

void FighterColl::OnPointerClick(const PointerEvent& event) {
  if (disable || !PrepareUI::Instance()->inputEnable) return;
  if (event.button == MouseButton::Left) PrepareUI::Instance()->DealClickFighterEvent(*fighter);
  // Other buttons get here too: they make the figure bounce without telling PrepareUI.
  fighter->Bounce();
}

bool FighterColl::CanDrag() const {
  return !disable && PrepareUI::Instance()->inputEnable && !PrepareUI::Instance()->SelectMode;
}

void FighterColl::OnBeginDrag(const PointerEvent&) {
  if (!CanDrag()) return;
  SetDragging(true);
  PrepareUI::Instance()->DealBeginDragEvent(*fighter);
}

void FighterColl::OnEndDrag(const PointerEvent& event) {
  // A drag that CanDrag refused at its start ends here without effect.
  if (!dragging_) return;
  if (CanDrag()) {
    Node* target = event.target ? event.target : CursorManager::Instance()->GetObjectOnMousePos();
    PrepareUI::Instance()->DealEndDragFighterEvent(*fighter, target);
  } else {
    // The input was locked on the way: the figure goes back, and the cursor lets go of it.
    EventHandler::CallClickEmptyUIEvent();
  }
  // Comes after the search for a target, so that the dragged figure's own hit area is still off
  // while the node under the pointer is looked up.
  SetDragging(false);
}

void FighterColl::SetDragging(bool dragging) {
  dragging_ = dragging;
  GetNode().Get<HitArea>()->SetHittable(!dragging);
  fighter->SetVisible(!dragging);
}

}  // namespace lantern::game
