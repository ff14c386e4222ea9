/*
 * Simulates particles in the node's local space, or in world space when the style sets trail. Play
 * arms the emitter; Update then ages and moves the living, has Emit append those due and erases
 * the expired. Draw brings whichever space was used to the painter.
 */
#include "engine/particles.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/random.h"
#include "engine/render/painter.h"
#include "engine/scene.h"

namespace lantern::engine {
namespace {

float Pick(Spread spread) { return RandomFloat(spread.min, spread.max); }

}  // namespace

void ParticleEmitter::Play() {
  emitting_ = true;
  elapsed_ = 0;
  owed_ = static_cast<float>(style_.burst);
}

void ParticleEmitter::Emit() {
  Vec2 position = style_.area * Vec2(RandomFloat(-0.5f, 0.5f), RandomFloat(-0.5f, 0.5f));
  Vec2 velocity = TurnVector({Pick(style_.speed), 0}, Pick(style_.direction));
  if (style_.trail) {
    // Subtracting the mapped pivot removes the node's position and leaves its turn and scale on
    // the velocity.
    velocity = GetNode().ToWorld(velocity) - GetNode().WorldPosition();
    position = GetNode().ToWorld(position);
  }
  particles_.push_back(
      {position, velocity, Pick(style_.size), Pick(style_.rotation), Pick(style_.spin), Pick(style_.lifetime)});
}

void ParticleEmitter::Update(float dt) {
  for (Particle& particle : particles_) {
    particle.age += dt;
    particle.velocity = particle.velocity * std::exp(-style_.drag * dt) + style_.gravity * dt;
    particle.position += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
  }
  if (emitting_) {
    const bool endless = style_.duration <= 0;
    // The last step counts only the time left: rate 8, duration 0.5 and steps of 0.375 owe 3, then
    // 1.
    owed_ += style_.rate * (endless ? dt : std::min(dt, style_.duration - elapsed_));
    for (; owed_ >= 1; --owed_) Emit();
    elapsed_ += dt;
    // Without a rate, the burst goes out in one Update and emission ends.
    emitting_ = style_.rate > 0 && (endless || elapsed_ < style_.duration);
  }
  // Runs after emission, so a particle of lifetime 0 never reaches the division in Draw.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::Draw(const Painter& painter, const Rect&) {
  if (particles_.empty()) return;
  const Vec2 pictureSize = painter.GetAssets().SizeOf(style_.sprite);
  if (pictureSize.x == 0) return;

  Painter space = painter.Additive(style_.additive);
  if (style_.trail) {
    // World to screen, then back into the node's space, which cancels the node's own movement.
    space = space.Transformed(GetNode().LocalToScreen().Inverse() * GetNode().GetScene().GetCamera().WorldToScreen());
  }
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float width = particle.size * glm::mix(1.f, style_.endScale, life);
    const float heading = style_.alignToMotion ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
    space.Transformed(Transform::From(particle.position, particle.rotation + heading, {1, 1}))
        .Picture(style_.sprite, Rect::Around({0, 0}, pictureSize * (width / pictureSize.x)),
                 Mix(style_.startColor, style_.endColor, life) * GetColor());
  }
}

}  // namespace lantern::engine
