#pragma once

#include <vector>

#include "engine/graphic.h"
#include "engine/sprite.h"

namespace lantern::engine {

// Each particle draws its own value, uniformly.
struct Spread {
  float min = 0;
  float max = min;
};

// Distances in canvas units, times in seconds, angles in degrees counter-clockwise from the x axis.
struct ParticleStyle {
  Sprite sprite;
  int burst = 0;       // Emitted at once.
  float rate = 0;      // Emitted per second...
  float duration = 0;  // ...for this long; 0 is for as long as it plays.
  Spread lifetime{0.5f};
  Vec2 area{0, 0};  // The size of the box around the pivot in which particles appear.
  Spread direction{0, 360};
  Spread speed{0};
  Vec2 gravity{0, 0};
  float drag = 0;      // The speed falls by this share of itself per second.
  Spread size{100};    // The width; the height follows the picture.
  float endScale = 1;  // Of the size, at the end of life.
  Spread rotation{0};
  Spread spin{0};
  bool alignToMotion = false;  // Turns the picture's x axis along the velocity.
  Color startColor = kWhite;
  Color endColor = kWhite.WithAlpha(0);
  bool additive = false;
  bool trail = false;  // Particles stay behind in the world when the node moves.
};

// Emits particles from its node's pivot. It plays whenever it is enabled and clears when it is disabled, so a pooled
// effect only has to be shown. Emission starts with the next Update, by when the node has been placed.
class ParticleEmitter : public Graphic {
 public:
  explicit ParticleEmitter(ParticleStyle style) : style_(style) {}

  ParticleStyle& Style() { return style_; }
  // Starts emitting afresh.
  void Play();
  // Stops emitting; the particles in the air live on.
  void Stop() { emitting_ = false; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Draw(const Painter& painter, const Rect& rect) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    float lifetime;
    float age = 0;
  };

  void OnEnable() override { Play(); }
  void OnDisable() override { particles_.clear(); }
  void Update(float dt) override;
  void Emit();

  ParticleStyle style_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  // Particles due but not yet emitted.
};

}  // namespace lantern::engine
