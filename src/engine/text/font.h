#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace lantern::engine {

// How much of each pixel a glyph covers, row by row from the top.
struct GlyphBitmap {
  int left = 0;  // From the pen to the first column.
  int top = 0;   // From the baseline up to the top of the first row.
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

// One font file. It measures glyphs in ems, the same for every window, and rasterises them at any pixel size.
class Font {
 public:
  // Throws StartError when the file is missing or is no font.
  // Strokes are drawn thicker by `extraWeight` ems on every side.
  explicit Font(const std::string& file, float extraWeight = 0);

  // How far the pen moves past `code`, in ems.
  float Advance(char32_t code);
  // Whether the file has a glyph for `code`; without one, a box stands in its place.
  bool Draws(char32_t code) const;

  // The glyph with an em of `size` pixels, grown on every side by `outline` pixels. Empty for a blank.
  GlyphBitmap Rasterize(char32_t code, int size, int outline) { return RasterizeIn(0, code, size, outline); }

  // Lanes let several threads rasterise at once, each in its own lane; lane 0 is the one Rasterize uses. Open them on
  // one thread, before the others start.
  void OpenLanes(int count);
  GlyphBitmap RasterizeIn(int lane, char32_t code, int size, int outline);

 private:
  using Handle = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

  static Handle Open(const std::string& file);

  std::string file_;
  Handle measuring_;
  std::vector<Handle> lanes_;  // For drawing.
  float extraWeight_;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace lantern::engine
