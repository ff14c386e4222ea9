#include "engine/ease.h"

#include <cmath>
#include <numbers>

namespace lantern::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float OutElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod);
}

// A fall that takes one unit of time, then three bounces, each half as long as the one before.
float OutBounce(float t) {
  float time = t * 2.75f;
  if (time < 1) return time * time;
  time -= 1;
  float length = 1;
  for (; length > 0.25f && time > length; length /= 2) time -= length;
  return 1 - time * (length - time);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(left);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

}  // namespace lantern::engine
