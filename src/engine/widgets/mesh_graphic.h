#pragma once

#include <vector>

#include "engine/graphic.h"
#include "engine/render/painter.h"

namespace lantern::engine {

// Coloured triangles in a node's local space.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;

  void AddVertex(Vec2 position, Color color) { vertices.push_back({position, color}); }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  int VertexCount() const { return static_cast<int>(vertices.size()); }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// A graphic that fills its own triangles: override FillMesh, and TakesPointerAt for a hit filter.
class MeshGraphic : public Graphic {
 public:
  // Filled anew only after MarkForRebuild or a change of the rectangle or the colour.
  const Mesh& GetMesh();
  void MarkForRebuild() { stale_ = true; }

  void Draw(const Painter& painter, const Rect& rect) override;

 protected:
  // `mesh` comes empty. This one fills `rect` with the graphic's colour.
  virtual void FillMesh(Mesh& mesh, const Rect& rect);

 private:
  Mesh mesh_;
  Rect filledRect_;
  Color filledColor_;
  bool stale_ = true;
};

}  // namespace lantern::engine
