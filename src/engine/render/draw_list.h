#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/texture.h"

namespace lantern::engine {

enum class Blend { Alpha, Additive, Opaque };

// One frame as triangles in window pixels (origin top left, y down), in drawing order.
struct DrawList {
  struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;

    bool operator==(const Vertex&) const = default;
  };

  // A run of triangles that share their state. Its indices count from its first vertex.
  struct Batch {
    std::shared_ptr<Texture> texture;  // Null for plain colour.
    Blend blend = Blend::Alpha;
    Rect clip;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
    // Each four vertices make a quad: top left, top right, bottom right, bottom left, before any turn or mirroring.
    bool quads = true;

    bool operator==(const Batch&) const = default;
  };

  // An opaque area of a picture, which hides whatever was drawn there before its first vertex.
  struct Cover {
    Rect area;
    int firstVertex = 0;

    bool operator==(const Cover&) const = default;
  };

  PixelSize size{0, 0};
  std::vector<Batch> batches;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Cover> covers;  // In drawing order; only large ones.

  bool operator==(const DrawList&) const = default;
};

}  // namespace lantern::engine
