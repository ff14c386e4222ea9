#pragma once

#include <compare>
#include <map>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/texture.h"

namespace lantern::engine {

class Font;
struct GlyphBitmap;

// A glyph's picture in the atlas.
struct AtlasGlyph {
  int page = 0;
  Rect uv;
  Rect bounds;  // In pixels from the pen on the baseline, y up. Empty for a blank.
};

// Every glyph that has been drawn, white, packed into a few large textures so that many labels share one draw.
// When the textures are full it lets go of the oldest, and what of it is still on show comes back in on the newest.
class GlyphAtlas {
 public:
  // Small glyphs are sized and placed in fractions of a pixel, which keeps the letters of a word evenly spaced.
  static constexpr int kSubpixels = 4;
  static constexpr float kLargestFineSize = 40;
  // Anything larger is stretched from this.
  static constexpr float kLargestSize = 512;
  // A page weighs 16 MB, in the renderer's copy.
  static constexpr int kPageSide = 2048;
  static constexpr int kPageBudget = 2;

  // `size` and `outline` are in pixels. `shift` moves a small glyph to the right by that many subpixels.
  struct Request {
    Font* font;
    char32_t code;
    float size;
    float outline;
    int shift;
  };

  const AtlasGlyph& Find(const Request& request);
  // Rasterises the glyphs that are not in the atlas yet all at once, on several threads, so that finding them is
  // quick. A text that appears with many new glyphs asks first.
  void Prepare(const std::vector<Request>& requests);
  const std::shared_ptr<Texture>& Page(int index) const { return pages_[index]; }

  // Forgets the oldest pages and their glyphs when the pages have outgrown their budget. Call it before finding the
  // glyphs of a text.
  void TrimIfFull();
  // Changes with each trimming. Glyphs found under an earlier generation are void.
  int Generation() const { return generation_; }

  int PageCount() const { return static_cast<int>(pages_.size()); }
  // How many glyphs have been rasterised so far. It stands still while nothing changes.
  int RasterCount() const { return rasterCount_; }

 private:
  // Lengths are in samples, of which a pixel has `oversampling` to a side.
  struct Key {
    Font* font;
    char32_t code;
    int oversampling;
    int size;
    int outline;
    int shift;

    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): nothing there to replace
  };

  // A row of the last page, filled from the left with glyphs of about one height.
  struct Shelf {
    PixelSize next;
    int height;
  };

  static Key KeyOf(const Request& request);
  AtlasGlyph Add(const Key& key, GlyphBitmap glyph);
  PixelSize Reserve(PixelSize size);

  std::map<Key, AtlasGlyph> glyphs_;
  std::vector<std::shared_ptr<Texture>> pages_;
  std::vector<Shelf> shelves_;
  int generation_ = 0;
  int rasterCount_ = 0;
};

}  // namespace lantern::engine
