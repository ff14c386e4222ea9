#pragma once

#include "engine/geometry.h"

namespace lantern::engine {

// The orthographic view of the world root.
class Camera {
 public:
  // Half the canvas height in world units: the lens that shows the world unscaled. A smaller one is closer.
  static constexpr float kRestLensSize = 10.8f;

  float LensSize() const { return lensSize_; }
  void SetLensSize(float size) { lensSize_ = size; }
  // The world point in the middle of the screen, in canvas units.
  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 position) { position_ = position; }

  // One jolt of up to `strength` canvas units that dies away. It replaces a shake in progress.
  void Shake(float strength, float seconds);
  bool IsShaking() const { return shakeLeft_ > 0; }

  Transform WorldToScreen() const;
  Vec2 ToScreen(Vec2 world) const { return WorldToScreen().Apply(world); }
  Vec2 ToWorld(Vec2 screen) const { return WorldToScreen().Inverse().Apply(screen); }

  void Advance(float dt);

 private:
  float lensSize_ = kRestLensSize;
  Vec2 position_{0, 0};
  Vec2 shakeOffset_{0, 0};
  float shakeStrength_ = 0;
  float shakeSeconds_ = 0;
  float shakeLeft_ = 0;
};

}  // namespace lantern::engine
