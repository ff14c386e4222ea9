/*
 * Draws a dimming mesh with a rounded hole around a target node. RefreshView compares the target's
 * bounds in local space with those of the last build and asks for a new mesh when they differ.
 * FillMesh then reads the stored bounds and draws either the plain rectangle or the frame around
 * the hole.
 */
#include "game/tutorial/mask_set.h"

#include <glm/geometric.hpp>

namespace lantern::game {
namespace {

constexpr float kLeastMove = 0.00001f;
constexpr int kCorners = 4;

bool Same(const Rect& a, const Rect& b) {
  return glm::distance(a.min, b.min) < kLeastMove && glm::distance(a.max, b.max) < kLeastMove;
}

}  // namespace

MaskSet::MaskSet(Color color, float cornerRadius, int cornerSegments)
    : cornerRadius_(cornerRadius), cornerSegments_(cornerSegments) {
  SetColor(color);
  SetHittable(true);
}

void MaskSet::SetTarget(const Node* target) {
  target_ = target;
  RefreshView();
}

void MaskSet::RefreshView() {
  const Rect bounds = target_ ? target_->BoundsIn(GetNode()) : Rect{};
  // This runs every frame, so a target at rest must not cause a rebuild. Both corners have to stay
  // within kLeastMove.
  if (Same(bounds, targetBounds_)) return;
  targetBounds_ = bounds;
  MarkForRebuild();
}

void MaskSet::FillMesh(Mesh& mesh, const Rect& rect) {
  if (Same(targetBounds_, {})) {
    MeshGraphic::FillMesh(mesh, rect);
  } else {
    DrawHollowSquare(mesh, rect);
  }
}

void MaskSet::DrawHollowSquare(Mesh& mesh, const Rect& outer) const {
  const Rect hole{targetBounds_.min - kMargin, targetBounds_.max + kMargin};
  for (const Rect& rect : {outer, hole}) {
    for (const Vec2 corner : {kTopLeft, kTopRight, kBottomRight, kBottomLeft}) {
      mesh.AddVertex(rect.Point(corner), GetColor());
    }
  }
  // Vertices 0 to 3 are the outer corners and 4 to 7 those of the hole, both clockwise from the
  // top left, so the mesh must be empty on entry. Each side of the frame is two triangles: side 0
  // gives (4, 0, 1) and (4, 1, 5), and side 3 wraps round to (7, 3, 0) and (7, 0, 4).
  for (int side = 0; side < kCorners; ++side) {
    const int next = (side + 1) % kCorners;
    mesh.AddTriangle(kCorners + side, side, next);
    mesh.AddTriangle(kCorners + side, next, kCorners + next);
  }

  // Each corner of the hole is rounded by a fan from its vertex to an arc, counter-clockwise from the top right.
  const Rect centers{hole.min + cornerRadius_, hole.max - cornerRadius_};
  // The numbers are the hole's vertices from above, so they depend on the order in which the
  // corners were added.
  const std::pair<Vec2, int> fans[] = {{kTopRight, 5}, {kTopLeft, 4}, {kBottomLeft, 7}, {kBottomRight, 6}};
  float startDegrees = 0;
  for (const auto& [corner, fanVertex] : fans) {
    // An arc has one vertex more than it has segments. With 6 segments the steps are 15 degrees
    // and the four arcs start at vertices 8, 15, 22 and 29.
    const int base = mesh.VertexCount();
    for (int i = 0; i <= cornerSegments_; ++i) {
      const float degrees = startDegrees + 90.f * static_cast<float>(i) / static_cast<float>(cornerSegments_);
      mesh.AddVertex(centers.Point(corner) + TurnVector({cornerRadius_, 0}, degrees), GetColor());
      if (i > 0) mesh.AddTriangle(fanVertex, base + i - 1, base + i);
    }
    startDegrees += 90;
  }
}

}  // namespace lantern::game
