#pragma once

#include <memory>
#include <span>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/render/draw_list.h"
#include "engine/sprite.h"

namespace lantern::engine {

class Assets;

struct MeshVertex {
  Vec2 position;
  Color color;
};

// What a Graphic draws with. Positions are in its node's local space; the group alpha and the clipping are applied
// here, and quads that cannot be seen are dropped. It is a small value: copy it to draw with another transform or clip.
class Painter {
 public:
  // Texture coordinates: `min` is the top left of the area and `max` the bottom right.
  static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

  // Paints in window pixels on all of `list`.
  Painter(DrawList& list, Assets& assets);

  // From local space to window pixels (origin top left, y down).
  const Transform& ToPixels() const { return toPixels_; }
  // Window pixels per local unit, on the axis where there are more.
  float PixelScale() const;
  // Whether any of `rect` lies inside the window and the clip.
  bool IsVisible(const Rect& rect) const;
  Assets& GetAssets() const { return *assets_; }

  // A painter for a space that `inner` maps into this one.
  Painter Transformed(const Transform& inner) const;
  // A painter for a space that `toPixels` maps straight to window pixels.
  Painter WithToPixels(const Transform& toPixels) const;
  Painter Faded(float alpha) const;
  Painter ClippedTo(const Rect& rect) const;
  Painter Additive(bool additive = true) const;

  void Fill(const Rect& rect, Color color) const { Quad(nullptr, rect, kWholeTexture, color); }
  // Stretches the picture over `rect`.
  void Picture(Sprite sprite, const Rect& rect, Color tint = kWhite) const;
  // The top of `uv` lands on the top (max.y) of `rect`.
  void Quad(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv, Color tint) const;
  // Three indices per triangle.
  void Triangles(std::span<const MeshVertex> vertices, std::span<const int> indices) const;

 private:
  DrawList::Batch& BatchFor(const std::shared_ptr<Texture>& texture, bool opaque) const;
  // Notes the part of a quad that hides what lies beneath, given the opaque part of its texture.
  void NoteCover(const Rect& opaqueArea, const Rect& rect, const Rect& uv) const;
  Pixel Shade(Color color) const;

  DrawList* list_;
  Assets* assets_;
  Transform toPixels_;
  Rect clip_;
  float alpha_ = 1;
  bool additive_ = false;
};

}  // namespace lantern::engine
