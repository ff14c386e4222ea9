/*
 * Moves scenery by scale, alpha or a supplied animation: two behaviours listen to EventHandler
 * while enabled, and the third advances every frame.
 */
#include "game/widgets/scenery_motion.h"

#include <algorithm>

#include "game/services/event_handler.h"

namespace lantern::game {
namespace {

constexpr float kFadePerSecond = 0.4f;

}  // namespace

ZoomScene::ZoomScene(std::array<float, 3> targets) : targets_(targets) { GetNode().Scaled(targets_[currentMode_]); }

void ZoomScene::OnEnable() {
  WhileEnabled(EventHandler::ZoomEvent.Add([this](int mode, float seconds) { Zoom(mode, seconds); }));
}

void ZoomScene::Zoom(int mode, float seconds) {
  // A repeated mode is ignored even with another duration, so a running zoom is not restarted.
  if (mode == currentMode_ || mode < 0 || mode >= std::ssize(targets_)) return;
  tween_.Kill();
  currentMode_ = mode;
  if (seconds > 0) {
    tween_ = Scale(GetNode(), targets_[mode], seconds);
  } else {
    GetNode().Scaled(targets_[mode]);
  }
}

void FadeController::Update(float dt) {
  if (cutAmount_ <= 0) isDown_ = false;
  if (cutAmount_ >= 1) isDown_ = true;
  cutAmount_ += (isDown_ ? -kFadePerSecond : kFadePerSecond) * dt;
  // The direction turns only on the frame after a limit is passed, so cutAmount_ slightly
  // overshoots 0 or 1 and must be clamped.
  GetNode().SetAlpha(std::clamp(1 - cutAmount_, 0.f, 1.f));
}

void TweenActivator::OnEnable() {
  if (defaultScale_) GetNode().Scaled(*defaultScale_);
  WhileEnabled(EventHandler::TweenAnimEvent.Add([this](std::string_view key) {
    if (key != activateKey_) return;
    KillTweens(GetNode());
    anim_(GetNode());
  }));
}

}  // namespace lantern::game
