#pragma once

#include "game/services/singleton.h"

namespace lantern::game {

// Frames the world: close, far, or on any point. The newest zoom always wins.
class CameraManager : public Singleton<CameraManager> {
 public:
  // To the close framing.
  void ZoomIn();
  // To a world point, with a lens size.
  void ZoomIn(Vec2 position, float depth);
  // To the far framing, which shows the canvas as it is laid out.
  void ZoomOut();
  // Far or close at once.
  void ZoomReset(bool far);
  void Shake();

 private:
  void ZoomUnlessThere(Vec2 position, float depth);

  Tween offsetTween_;
  Tween depthTween_;
};

// Marks layered scenery. Taking it off the screen stops every running tween.
class SceneShiftFocus : public Component {
 private:
  void OnDisable() override { KillAllTweens(GetNode().GetScene()); }
};

}  // namespace lantern::game
