#include "engine/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/error.h"

namespace lantern::engine {
namespace {

// Advances come in whole pixels, so they are read at a size where the rounding is of no account.
constexpr int kMeasuringSize = 2048;

// The library counts its users, and each open font is one.
void Close(TTF_Font* font) {
  TTF_CloseFont(font);
  TTF_Quit();
}

// The inked part of the glyph, placed by its distance from the top left corner of the rendered line.
GlyphBitmap RenderInk(TTF_Font* font, char32_t code) {
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
      TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!line) return {};
  const auto alpha = [&](int x, int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(line->pixels) + y * line->pitch);
    return static_cast<uint8_t>(row[x] >> 24);
  };

  int left = line->w, right = 0, top = line->h, bottom = 0;
  for (int y = 0; y < line->h; ++y) {
    for (int x = 0; x < line->w; ++x) {
      if (alpha(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (left >= right) return {};

  GlyphBitmap ink{.left = left, .top = -top, .width = right - left, .height = bottom - top};
  ink.coverage.reserve(ink.width * ink.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) ink.coverage.push_back(alpha(x, y));
  }
  return ink;
}

// Moves the edges outward along one axis, given as (1, 0) or (0, 1), by at most one pixel.
GlyphBitmap Spread(const GlyphBitmap& glyph, int dx, int dy, float pixels) {
  const auto at = [&](int x, int y) -> int {
    return x >= 0 && x < glyph.width && y >= 0 && y < glyph.height ? glyph.coverage[y * glyph.width + x] : 0;
  };
  constexpr int kFull = 255;
  const int gain = static_cast<int>(pixels * kFull);
  GlyphBitmap spread{glyph.left - dx, glyph.top + dy, glyph.width + 2 * dx, glyph.height + 2 * dy};
  spread.coverage.reserve(spread.width * spread.height);
  for (int y = -dy; y < glyph.height + dy; ++y) {
    for (int x = -dx; x < glyph.width + dx; ++x) {
      const int own = at(x, y);
      const int most = std::max({own, at(x - dx, y - dy), at(x + dx, y + dy)});
      // Ink spills over only once the neighbour is full, which keeps the edge sharp.
      const int spill = std::max(most + gain - kFull, 0);
      spread.coverage.push_back(static_cast<uint8_t>(std::min(own + spill, most)));
    }
  }
  return spread;
}

GlyphBitmap Embolden(GlyphBitmap glyph, float pixels) {
  for (; pixels > 0; pixels -= 1) {
    const float step = std::min(pixels, 1.f);
    glyph = Spread(Spread(glyph, 1, 0, step), 0, 1, step);
  }
  return glyph;
}

}  // namespace

Font::Font(const std::string& file, float extraWeight)
    : file_(file), measuring_(Open(file)), extraWeight_(extraWeight) {
  lanes_.push_back(Open(file));
}

void Font::OpenLanes(int count) {
  while (static_cast<int>(lanes_.size()) < count) lanes_.push_back(Open(file_));
}

Font::Handle Font::Open(const std::string& file) {
  TTF_Init();
  TTF_Font* font = TTF_OpenFont(file.c_str(), kMeasuringSize);
  if (!font) {
    const std::string fault = TTF_GetError();
    TTF_Quit();
    throw StartError("Cannot load the font " + file + ": " + fault);
  }
  // Hinting would bend the brush strokes and move them away from where the layout expects them.
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return {font, Close};
}

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = advances_.try_emplace(code);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(measuring_.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

bool Font::Draws(char32_t code) const { return TTF_GlyphIsProvided32(measuring_.get(), code) != 0; }

GlyphBitmap Font::RasterizeIn(int lane, char32_t code, int size, int outline) {
  TTF_Font* font = lanes_[lane].get();
  TTF_SetFontOutline(font, 0);
  TTF_SetFontSize(font, size);
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);

  // The rendered line starts at the pen and the font's ascent, unless the glyph reaches beyond them.
  GlyphBitmap glyph = RenderInk(font, code);
  glyph.left += std::min(minX, 0);
  glyph.top += std::max(maxY, TTF_FontAscent(font));
  if (glyph.coverage.empty()) return glyph;
  const float weight = extraWeight_ * static_cast<float>(size);
  if (outline == 0) return Embolden(std::move(glyph), weight);

  TTF_SetFontOutline(font, outline);
  GlyphBitmap grown = RenderInk(font, code);
  grown.left = glyph.left - (grown.width - glyph.width) / 2;
  grown.top = glyph.top + (grown.height - glyph.height) / 2;
  return Embolden(std::move(grown), weight);
}

}  // namespace lantern::engine
