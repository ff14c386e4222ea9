/*
 * Moves the camera by a pair of tweens, one for the lens size and one for the position, and leans
 * scenery layers towards a focus. New zooms and ZoomReset both kill the old pair first, so only
 * the latest request steers the camera. SceneShiftFocus notes where its layers rest at Start and
 * shifts them on each event while it is enabled.
 */
#include "game/stage/camera_manager.h"

#include "engine/engine.h"
#include "game/services/event_handler.h"
#include "model/settings.h"

namespace lantern::game {
namespace {

constexpr float kFarOrthoSize = Camera::kRestLensSize;
constexpr float kCloseOrthoSize = 9.6f;
constexpr Vec2 kFarPosition{0, 0};
constexpr Vec2 kClosePosition = WorldUnits(0, 0.6f);
constexpr float kShakeStrength = 22;
constexpr float kShakeSeconds = 0.25f;

}  // namespace

void CameraManager::ZoomIn() { ZoomUnlessThere(kClosePosition, kCloseOrthoSize); }

void CameraManager::ZoomOut() { ZoomUnlessThere(kFarPosition, kFarOrthoSize); }

void CameraManager::ZoomUnlessThere(Vec2 position, float depth) {
  // Both tweens start together and last equally long, so the one for the offset speaks for both.
  // Until a first tween has been started this is false, and the zoom runs even if the camera is
  // already there.
  const bool atRest = offsetTween_.WasStarted() && !offsetTween_.IsPlaying();
  const Camera& camera = GetEngine().GetCamera();
  if (!atRest || camera.LensSize() != depth || camera.Position() != position) ZoomIn(position, depth);
}

void CameraManager::ZoomIn(Vec2 position, float depth) {
  depthTween_.Kill();
  offsetTween_.Kill();
  Camera& camera = GetEngine().GetCamera();
  depthTween_ = Value(GetNode(), camera.LensSize(), depth, Settings::LensZoomDuration,
                      [&camera](float size) { camera.SetLensSize(size); });
  offsetTween_ = Value(GetNode(), camera.Position(), position, Settings::LensZoomDuration,
                       [&camera](Vec2 at) { camera.SetPosition(at); });
}

void CameraManager::ZoomReset(bool far) {
  // A tween left running would overwrite the values set below at its next step.
  depthTween_.Kill();
  offsetTween_.Kill();
  Camera& camera = GetEngine().GetCamera();
  camera.SetLensSize(far ? kFarOrthoSize : kCloseOrthoSize);
  camera.SetPosition(far ? kFarPosition : kClosePosition);
}

void CameraManager::Shake() { GetEngine().GetCamera().Shake(kShakeStrength, kShakeSeconds); }

void SceneShiftFocus::Start() {
  for (const Layer& layer : layers_) initialPoses_.push_back(layer.node->Position());
}

void SceneShiftFocus::OnEnable() {
  WhileEnabled(EventHandler::ShiftFocusEvent.Add([this](Vec2 focus) { ShiftFocus(focus); }));
}

void SceneShiftFocus::ShiftFocus(Vec2 focus) const {
  // Before Start has run, initialPoses_ is empty and an event moves nothing; counting layers_
  // instead would read past its end.
  for (std::size_t i = 0; i < initialPoses_.size(); ++i) {
    // Reckoned from the resting place, so repeated events do not add up and a focus of zero brings
    // the layer home. With a share of 0.06, a focus at (100, 50) puts the layer 6 and 3 away from
    // its rest.
    Move(*layers_[i].node, initialPoses_[i] + focus * layers_[i].offset, Settings::LensZoomDuration);
  }
}

}  // namespace lantern::game
