/*
 * Caches a graphic's triangles and refills them on demand, so that drawing an unchanged graphic
 * only passes the stored mesh to the painter.
 */
#include "engine/widgets/mesh_graphic.h"

namespace lantern::engine {

const Mesh& MeshGraphic::GetMesh() {
  const Rect rect = GetNode().LocalRect();
  if (stale_ || rect != filledRect_ || GetColor() != filledColor_) {
    // Cleared before filling, so a MarkForRebuild made during FillMesh still counts for the next
    // call.
    stale_ = false;
    filledRect_ = rect;
    filledColor_ = GetColor();
    mesh_ = {};
    FillMesh(mesh_, rect);
  }
  return mesh_;
}

void MeshGraphic::Draw(const Painter& painter, const Rect&) {
  const Mesh& mesh = GetMesh();
  painter.Triangles(mesh.vertices, mesh.indices);
}

void MeshGraphic::FillMesh(Mesh& mesh, const Rect& rect) {
  for (const Vec2 corner : {kTopLeft, kTopRight, kBottomRight, kBottomLeft}) {
    mesh.AddVertex(rect.Point(corner), GetColor());
  }
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(0, 2, 3);
}

}  // namespace lantern::engine
