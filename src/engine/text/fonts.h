#pragma once

#include <string>

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace lantern::engine {

// What all labels share: the game's two typefaces and the atlas of their glyphs.
class Fonts {
 public:
  // Throws StartError.
  Fonts(const std::string& regularFile, const std::string& boldFile)
      : regular_(regularFile), bold_(boldFile, kExtraBoldWeight) {}

  Font& Face(bool bold) { return bold ? bold_ : regular_; }
  GlyphAtlas& Atlas() { return atlas_; }

  // How many texts have been laid out so far. It stands still while nothing changes.
  int LayoutCount() const { return layoutCount_; }
  void CountLayout() { ++layoutCount_; }

 private:
  // The family's bold is too near its regular to stand out in a sentence.
  static constexpr float kExtraBoldWeight = 0.012f;

  Font regular_;
  Font bold_;
  GlyphAtlas atlas_;
  int layoutCount_ = 0;
};

}  // namespace lantern::engine
