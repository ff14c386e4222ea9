#pragma once

#include <vector>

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

// Layered scenery that leans towards the point of ShiftFocusEvent, each layer by its own share.
// Taking it off the screen stops every running tween.
class SceneShiftFocus : public Component {
 public:
  struct Layer {
    Node* node;
    float offset;
  };

  explicit SceneShiftFocus(std::vector<Layer> layers) : layers_(std::move(layers)) {}

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { KillAllTweens(GetNode().GetScene()); }
  void ShiftFocus(Vec2 focus) const;

  std::vector<Layer> layers_;
  std::vector<Vec2> initialPoses_;
};

}  // namespace lantern::game
