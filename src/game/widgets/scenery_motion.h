#pragma once

// Small behaviours that move scenery.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/common.h"

namespace lantern::game {

// Scales its node to one of three presets on ZoomEvent.
class ZoomScene : public Component {
 public:
  enum Mode { kTitle, kMenu, kStorySelection };

  // A scale for each mode. The node starts in the first.
  explicit ZoomScene(std::array<float, 3> targets);

 private:
  void OnEnable() override;
  void Zoom(int mode, float seconds);

  std::array<float, 3> targets_;
  int currentMode_ = kTitle;
  Tween tween_;
};

// Fades its node away and back without end, once in five seconds, from the alpha that it starts with.
class FadeController : public Component {
 private:
  void Start() override { cutAmount_ = 1 - GetNode().Alpha(); }
  void Update(float dt) override;

  float cutAmount_ = 0;
  bool isDown_ = false;
};

// Plays a prepared animation from its beginning whenever TweenAnimEvent brings its key.
class TweenActivator : public Component {
 public:
  // Puts the node in its first pose and starts the tweens.
  using Animation = std::function<void(Node&)>;

  // The node returns to `defaultScale` each time it is shown.
  TweenActivator(std::string activateKey, Animation anim, std::optional<Vec2> defaultScale = std::nullopt)
      : activateKey_(std::move(activateKey)), anim_(std::move(anim)), defaultScale_(defaultScale) {}

 private:
  void OnEnable() override;

  std::string activateKey_;
  Animation anim_;
  std::optional<Vec2> defaultScale_;
};

}  // namespace lantern::game
