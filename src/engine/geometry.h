#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace lantern::engine {

using Vec2 = glm::vec2;
using PixelSize = glm::ivec2;

// Positions and sizes are in canvas units, y up. The whole canvas is always visible; a window of another aspect shows
// more on one axis.
inline constexpr Vec2 kCanvasSize{3840, 2160};
inline constexpr float kWorldUnit = 100;

// Named points of a rectangle, for anchors, pivots and alignment.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// An axis-aligned rectangle.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  // The point at a fraction of the size, such as kTopLeft.
  Vec2 Point(Vec2 fraction) const { return min + Size() * fraction; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// An affine map of the plane, given by the images of the two axes and of the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  // Scales, then turns counter-clockwise, then moves.
  static Transform From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
  // The smallest axis-aligned rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const;
  // Whether the map squashes the plane to a line or a point.
  bool Flat() const;
  // The inverse of a flat map sends everything to the origin.
  Transform Inverse() const;
  // `inner` first, then this.
  Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
  }
};

// `vector` turned counter-clockwise.
Vec2 TurnVector(Vec2 vector, float degrees);

}  // namespace lantern::engine
