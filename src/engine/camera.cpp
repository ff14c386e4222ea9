#include "engine/camera.h"

#include <algorithm>
#include <cmath>

namespace lantern::engine {
namespace {

// In radians per second. They differ, so that the jolt wanders instead of running along one line.
constexpr Vec2 kShakeSpeed{97, 71};

}  // namespace

void Camera::Shake(float strength, float seconds) {
  shakeStrength_ = strength;
  shakeSeconds_ = seconds;
  shakeLeft_ = seconds;
}

Transform Camera::WorldToScreen() const {
  const float zoom = kRestLensSize / lensSize_;
  return {{zoom, 0}, {0, zoom}, -(position_ + shakeOffset_) * zoom};
}

void Camera::Advance(float dt) {
  shakeOffset_ = {0, 0};
  shakeLeft_ = std::max(shakeLeft_ - dt, 0.f);
  if (!IsShaking()) return;
  const Vec2 phase = kShakeSpeed * (shakeSeconds_ - shakeLeft_);
  shakeOffset_ = Vec2(std::sin(phase.x), std::sin(phase.y)) * shakeStrength_ * (shakeLeft_ / shakeSeconds_);
}

}  // namespace lantern::engine
