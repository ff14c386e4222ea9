/*
 * Builds, measures and inverts affine maps held as two axis images and an origin. One flatness
 * test guards the division in the inverse.
 */
#include "engine/geometry.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace lantern::engine {
namespace {

constexpr float kFlatArea = 1e-12f;

float Determinant(const Transform& map) { return map.xAxis.x * map.yAxis.y - map.yAxis.x * map.xAxis.y; }

}  // namespace

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 size = glm::abs(rect.Size());
  // Absolute axes let the extents add up under any turn or mirroring: a 4 by 2 rectangle turned by
  // 90 degrees comes out 2 by 4.
  return Rect::Around(Apply(rect.Center()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
}

bool Transform::Flat() const { return std::abs(Determinant(*this)) < kFlatArea; }

Transform Transform::Inverse() const {
  if (Flat()) return {{0, 0}, {0, 0}, {0, 0}};
  const float determinant = Determinant(*this);
  Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // The new origin is still zero here, so Apply uses the linear part alone.
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}

Vec2 TurnVector(Vec2 vector, float degrees) { return Transform::From({0, 0}, degrees, {1, 1}).Apply(vector); }

}  // namespace lantern::engine
