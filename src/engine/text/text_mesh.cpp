/*
 * Keeps a laid-out text as quads and paints them each frame. Draw picks a scale for the glyphs,
 * has Build make the quads again only if that scale, its exactness or the atlas generation differs
 * from what they were built for, and hands Paint a transform with the scale divided out. The quads
 * hold atlas pages and uv rectangles, so they are good for one atlas generation only. The previous
 * frame's transform decides whether the text counts as resting, which makes the result depend on
 * Draw being called frame after frame.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/painter.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace lantern::engine {
namespace {

constexpr float kSpriteSide = 1.1f;  // Ems.
// Beyond these, filtering makes a stretched glyph blurred or ragged.
constexpr float kMostEnlargement = 1.02f;
// With quads built at scale 2, a needed scale from about 1.14 (2 / 1.75) to 2.04 (2 * 1.02) is
// served without a rebuild.
constexpr float kMostReduction = 1.75f;
// In pixels to the em. A text that grows from nothing starts with these glyphs.
constexpr float kSmallestStretchedSize = 16;
// Ideographs are wide enough to look evenly spaced on whole pixels, and too many to keep four times over.
constexpr char32_t kFirstWideCharacter = U'\u2E80';

bool Near(float a, float b) { return std::abs(a - b) <= 1e-4f * std::abs(b); }

// Neither turned, mirrored nor squashed. The y axis flips on the way to pixels.
bool IsUpright(const Transform& toPixels) {
  // The length of the x axis equals its x part only when it has next to no y part, which rules out
  // a turn.
  return toPixels.xAxis.x > 0 && Near(-toPixels.yAxis.y, toPixels.xAxis.x) &&
         Near(glm::length(toPixels.xAxis), toPixels.xAxis.x);
}

// The fixed sizes are half an octave apart.
float NextFixedSize(float pixels) { return std::exp2(std::ceil(2 * std::log2(pixels)) / 2); }

}  // namespace

void TextMesh::Draw(const Painter& painter, Vec2 topLeft, const TextLayout& layout, const TextPaint& paint,
                    Fonts& fonts) {
  Transform toPixels = painter.ToPixels();
  if (toPixels.Flat()) return;
  toPixels.origin = toPixels.Apply(topLeft);

  // The trim comes before the generation is read, so that a generation it changes leads to a
  // rebuild below instead of quads with stale uv rectangles.
  fonts.Atlas().TrimIfFull();
  Raster raster = ChooseRaster(toPixels, layout.size);
  raster.atlasGeneration = fonts.Atlas().Generation();
  // An empty builtFor_ is unequal to any raster, which is how Invalidate forces a rebuild.
  if (builtFor_ != raster) Build(layout, paint.outlineWidth, raster, fonts);

  // A gliding text stays between pixels, or it would move in jerks.
  const bool still = !lastToPixels_ || lastToPixels_->origin == toPixels.origin;
  // Stored before the rounding and scaling below, because the next frame compares it with a
  // transform that has had neither. ChooseRaster must have run by now, since it needs the previous
  // one.
  lastToPixels_ = toPixels;
  // Exact glyph positions are whole pixels from the corner, so the corner must be whole too for
  // glyph pixels to meet screen pixels.
  if (raster.exact && still) toPixels.origin = glm::round(toPixels.origin);
  // The quads are already multiplied by the scale. For an exact raster at 2 pixels per unit the
  // axis becomes 1, one glyph pixel to one screen pixel.
  toPixels.xAxis /= raster.scale;
  toPixels.yAxis /= raster.scale;
  Paint(painter.WithToPixels(toPixels), layout, paint, fonts);
}

TextMesh::Raster TextMesh::ChooseRaster(const Transform& toPixels, float emSize) const {
  // A text drawn for the first time counts as steady, so it is sharp at once.
  const bool steady = !lastToPixels_ || lastToPixels_->xAxis == toPixels.xAxis;
  if (steady && IsUpright(toPixels)) return {.scale = toPixels.xAxis.x, .exact = true};

  const float needed =
      std::max({glm::length(toPixels.xAxis), glm::length(toPixels.yAxis), kSmallestStretchedSize / emSize});
  // Whatever was built last is kept while it is close enough, an exact raster included, so the
  // start of a scaling animation need not cause a rebuild.
  if (builtFor_ && needed <= builtFor_->scale * kMostEnlargement && needed >= builtFor_->scale / kMostReduction) {
    return *builtFor_;
  }
  // Rounds the em up in pixels, then converts back to a scale: 20 pixels become 2^4.5, about 22.6.
  return {.scale = NextFixedSize(needed * emSize) / emSize};
}

void TextMesh::Build(const TextLayout& layout, float outlineWidth, Raster raster, Fonts& fonts) {
  // Must be set before the loop, because SpotOf reads the scale and exactness from it.
  builtFor_ = raster;
  outlines_.clear();
  fills_.clear();
  sprites_.clear();
  std::vector<GlyphSpot> fills, outlines;
  for (size_t index = 0; index < layout.characters.size(); ++index) {
    const PlacedCharacter& character = layout.characters[index];
    if (character.styled.sprite) {
      // The layout's y grows downward and the quads' y upward, hence the negated baseline. The
      // picture is centred on the middle of the digits and ideographs beside it.
      const Vec2 middle(character.x + character.advance / 2, kMiddleHeight * character.size - character.baseline);
      sprites_.push_back({index, Sprite("inline/" + std::to_string(*character.styled.sprite)),
                          Rect::Around(middle * raster.scale, Vec2(kSpriteSide * character.size * raster.scale))});
    } else if (!IsControl(character.styled.code)) {
      fills.push_back(SpotOf(character, index, 0, fonts));
      if (outlineWidth > 0) outlines.push_back(SpotOf(character, index, outlineWidth, fonts));
    }
  }
  std::vector<GlyphAtlas::Request> requests;
  for (const std::vector<GlyphSpot>* spots : {&fills, &outlines}) {
    for (const GlyphSpot& spot : *spots) requests.push_back(spot.request);
  }
  // The atlas gets all requests in one call before any glyph is looked up, so the quads are made
  // in a second pass.
  fonts.Atlas().Prepare(requests);
  for (const auto& [spots, quads] : {std::pair(&fills, &fills_), std::pair(&outlines, &outlines_)}) {
    for (const GlyphSpot& spot : *spots) {
      const AtlasGlyph& glyph = fonts.Atlas().Find(spot.request);
      if (glyph.bounds.Empty()) continue;
      quads->push_back({spot.character,
                        glyph.page,
                        {spot.pen + glyph.bounds.min * spot.stretch, spot.pen + glyph.bounds.max * spot.stretch},
                        glyph.uv});
    }
  }
}

TextMesh::GlyphSpot TextMesh::SpotOf(const PlacedCharacter& character, size_t index, float outlineWidth,
                                     Fonts& fonts) const {
  const float scale = builtFor_->scale;
  const float size = character.size * scale;
  // A glyph above the atlas's largest size is requested at that size and its quad enlarged. At
  // twice the limit the stretch is 2, and the outline width is halved in the request to come out
  // right.
  const float stretch = std::max(size / GlyphAtlas::kLargestSize, 1.f);

  Vec2 pen = Vec2(character.x, -character.baseline) * scale;
  int shift = 0;
  if (builtFor_->exact) {
    const bool fine = size <= GlyphAtlas::kLargestFineSize && character.styled.code < kFirstWideCharacter;
    const float steps = fine ? GlyphAtlas::kSubpixels : 1;
    // With four steps, 10.3 becomes 10.25: pen 10 and shift 1. Flooring keeps the shift from going
    // negative left of the corner, where -0.3 becomes -0.25: pen -1 and shift 3.
    const float x = std::round(pen.x * steps) / steps;
    pen = {std::floor(x), std::round(pen.y)};
    shift = static_cast<int>((x - pen.x) * steps);
  }
  return {index,
          pen,
          stretch,
          {&fonts.Face(character.styled.bold), character.styled.code, size / stretch, outlineWidth * scale / stretch,
           shift}};
}

void TextMesh::Paint(const Painter& painter, const TextLayout& layout, const TextPaint& paint, Fonts& fonts) const {
  const auto colorOf = [&](size_t character) {
    const std::optional<Color>& tagged = layout.characters[character].styled.color;
    return tagged ? tagged->WithAlpha(tagged->a * paint.color.a) : paint.color;
  };
  // All outlines first, so that none covers the letter before it.
  for (const GlyphQuad& quad : outlines_) {
    // Build adds quads in the order of the characters, so the first hidden one ends the loop. The
    // index counts characters of the layout, blanks included, not quads.
    if (quad.character >= paint.visibleCharacters) break;
    const Color color = paint.outlineColor.WithAlpha(paint.outlineColor.a * colorOf(quad.character).a);
    painter.Quad(fonts.Atlas().Page(quad.page), quad.rect, quad.uv, color);
  }
  for (const GlyphQuad& quad : fills_) {
    if (quad.character >= paint.visibleCharacters) break;
    painter.Quad(fonts.Atlas().Page(quad.page), quad.rect, quad.uv, colorOf(quad.character));
  }
  for (const SpriteQuad& quad : sprites_) {
    if (quad.character >= paint.visibleCharacters) break;
    // White leaves the picture its own colours; only the alpha of the text or its tag carries
    // over.
    painter.Picture(quad.sprite, quad.rect, kWhite.WithAlpha(colorOf(quad.character).a));
  }
}

}  // namespace lantern::engine
