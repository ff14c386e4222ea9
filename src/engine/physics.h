#pragma once

#include "engine/node.h"

namespace lantern::engine {

// Makes its node's rectangle an object for Input::ColliderUnderPointer. It takes no pointer events and blocks none.
class Collider : public Component {};

// Flies its node under gravity, in canvas units of the parent's space. It comes to rest when it is disabled.
class Body : public Component {
 public:
  static constexpr float kGravity = 9.81f * kWorldUnit;

  explicit Body(float gravityScale = 1, float mass = 1) : gravityScale_(gravityScale), mass_(mass) {}

  void AddImpulse(Vec2 impulse) { velocity_ += impulse / mass_; }
  Vec2 Velocity() const { return velocity_; }

 private:
  void OnDisable() override { velocity_ = {0, 0}; }
  void Update(float dt) override {
    const Vec2 gained{0, -kGravity * gravityScale_ * dt};
    GetNode().At(GetNode().Position() + (velocity_ + gained / 2.f) * dt);
    velocity_ += gained;
  }

  float gravityScale_;
  float mass_;
  Vec2 velocity_{0, 0};
};

}  // namespace lantern::engine
