#pragma once

#include <optional>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/sprite.h"
#include "engine/text/glyph_atlas.h"

namespace lantern::engine {

class Fonts;
class Painter;
struct PlacedCharacter;
struct TextLayout;

// How a laid-out text is painted.
struct TextPaint {
  Color color;
  Color outlineColor;
  float outlineWidth = 0;
  size_t visibleCharacters = 0;
};

// The quads that draw one laid-out text, kept from frame to frame. A text at rest is rasterised at its exact size and
// sits on whole pixels. One that is being scaled, or is turned or squashed, is stretched from the next of a few fixed
// sizes, so an animation rasterises next to nothing.
class TextMesh {
 public:
  // Call when the layout or the outline's width has changed.
  void Invalidate() { builtFor_.reset(); }

  // `topLeft` is the corner of the layout's box in the painter's space.
  void Draw(const Painter& painter, Vec2 topLeft, const TextLayout& layout, const TextPaint& paint, Fonts& fonts);

 private:
  struct Raster {
    float scale = 1;  // Glyph pixels per canvas unit.
    bool exact = false;
    int atlasGeneration = 0;

    bool operator==(const Raster&) const = default;
  };

  // Rectangles are in glyph pixels from the top left corner of the box, y up.
  struct GlyphQuad {
    size_t character;
    int page;
    Rect rect;
    Rect uv;
  };
  struct SpriteQuad {
    size_t character;
    Sprite sprite;
    Rect rect;
  };

  Raster ChooseRaster(const Transform& toPixels, float emSize) const;
  void Build(const TextLayout& layout, float outlineWidth, Raster raster, Fonts& fonts);
  // Where a glyph goes, and which glyph.
  struct GlyphSpot {
    size_t character;
    Vec2 pen;
    float stretch;
    GlyphAtlas::Request request;
  };
  GlyphSpot SpotOf(const PlacedCharacter& character, size_t index, float outlineWidth, Fonts& fonts) const;
  void Paint(const Painter& painter, const TextLayout& layout, const TextPaint& paint, Fonts& fonts) const;

  std::optional<Raster> builtFor_;
  std::optional<Transform> lastToPixels_;
  std::vector<GlyphQuad> outlines_;
  std::vector<GlyphQuad> fills_;
  std::vector<SpriteQuad> sprites_;
};

}  // namespace lantern::engine
