/*
 * Turns shapes given in local space into vertices, indices and batches at the end of a DrawList.
 * Deriving a painter copies it and changes one field, so transform, fade and clip pass down to
 * what the copy draws, while all copies write to the same list. A quad is shaded, dropped if it
 * cannot be seen, noted as a cover if it hides enough, and then appended to a batch. The order of
 * calls is the order of painting.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets.h"

namespace lantern::engine {
namespace {

constexpr std::uint8_t kFull = 255;
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
// In square pixels. Smaller covers hide too little to pay for looking under them.
constexpr float kSmallestCover = 96 * 96;

// Rounds to the nearest: 0.5 gives 127.5 and so 128. Clamping comes first, as a channel above 1
// would not fit a byte.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * kFull));
}

// Indices count from the batch's first vertex, not the list's, so `vertexCount` grows only after
// they are written: the second quad of a batch gets 4, 5, 6, 4, 6, 7.
void AppendIndices(DrawList& list, DrawList::Batch& batch, std::span<const int> indices, int vertexCount) {
  for (const int index : indices) list.indices.push_back(batch.vertexCount + index);
  batch.indexCount += static_cast<int>(indices.size());
  batch.vertexCount += vertexCount;
}

}  // namespace

Painter::Painter(DrawList& list, Assets& assets) : list_(&list), assets_(&assets), clip_{{0, 0}, list.size} {}

float Painter::PixelScale() const { return std::max(glm::length(toPixels_.xAxis), glm::length(toPixels_.yAxis)); }

bool Painter::IsVisible(const Rect& rect) const { return !toPixels_.Bounds(rect).Intersection(clip_).Empty(); }

Painter Painter::Transformed(const Transform& inner) const { return WithToPixels(toPixels_ * inner); }

Painter Painter::WithToPixels(const Transform& toPixels) const {
  Painter painter = *this;
  painter.toPixels_ = toPixels;
  return painter;
}

Painter Painter::Faded(float alpha) const {
  Painter painter = *this;
  painter.alpha_ *= alpha;
  return painter;
}

Painter Painter::ClippedTo(const Rect& rect) const {
  const Rect pixels = toPixels_.Bounds(rect);
  Painter painter = *this;
  // Whole pixels, as SDL clips to integers: 10.4 to 20.6 becomes 10 to 21. Intersecting means that
  // a nested clip can only narrow the one around it.
  painter.clip_ = clip_.Intersection({glm::round(pixels.min), glm::round(pixels.max)});
  return painter;
}

Painter Painter::Additive(bool additive) const {
  Painter painter = *this;
  painter.additive_ = additive;
  return painter;
}

Pixel Painter::Shade(Color color) const {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha_)};
}

// Only the last batch is extended, since joining an earlier one would change the painting order.
// Call this before appending vertices or indices: a new batch starts at the present ends of both
// lists.
DrawList::Batch& Painter::BatchFor(const std::shared_ptr<Texture>& texture, bool opaque) const {
  const Blend blend = additive_ ? Blend::Additive : opaque ? Blend::Opaque : Blend::Alpha;
  auto& batches = list_->batches;
  if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend ||
      batches.back().clip != clip_) {
    batches.push_back({.texture = texture,
                       .blend = blend,
                       .clip = clip_,
                       .firstVertex = static_cast<int>(list_->vertices.size()),
                       .firstIndex = static_cast<int>(list_->indices.size())});
  }
  return batches.back();
}

void Painter::Picture(Sprite sprite, const Rect& rect, Color tint) const {
  if (!sprite || tint.a <= 0 || !IsVisible(rect)) return;
  const Vec2 onScreen = glm::abs(rect.Size()) * Vec2(glm::length(toPixels_.xAxis), glm::length(toPixels_.yAxis));
  // A 64 by 64 picture over 128 by 64 pixels has the scales 2 and 1, and its texture is asked for
  // at 2.
  const Vec2 scale = onScreen / glm::max(assets_->SizeOf(sprite), 1.f);
  if (const auto texture = assets_->TextureOf(sprite, std::max(scale.x, scale.y))) {
    Quad(texture, rect, kWholeTexture, tint);
  }
}

void Painter::Quad(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv, Color tint) const {
  const Pixel color = Shade(tint);
  if (color.a == 0 || !IsVisible(rect)) return;

  // SDL refuses a whole batch for one coordinate that rounding has pushed outside the texture.
  const Rect area{glm::clamp(uv.min, 0.f, 1.f), glm::clamp(uv.max, 0.f, 1.f)};
  // Must come before the vertices are added: the cover records the list's length, which is then
  // the index of this quad's own first vertex.
  if (color.a == kFull && !additive_) NoteCover(texture ? texture->OpaqueArea() : kWholeTexture, rect, area);
  DrawList::Batch& batch = BatchFor(texture, color.a == kFull && (!texture || texture->IsOpaque()));
  list_->vertices.insert(list_->vertices.end(), {{toPixels_.Apply({rect.min.x, rect.max.y}), color, area.min},
                                                 {toPixels_.Apply(rect.max), color, {area.max.x, area.min.y}},
                                                 {toPixels_.Apply({rect.max.x, rect.min.y}), color, area.max},
                                                 {toPixels_.Apply(rect.min), color, {area.min.x, area.max.y}}});
  AppendIndices(*list_, batch, kQuadIndices, 4);
}

void Painter::NoteCover(const Rect& opaqueArea, const Rect& rect, const Rect& uv) const {
  // A turned picture's bounds are more than it covers.
  if (toPixels_.xAxis.y != 0 || toPixels_.yAxis.x != 0) return;
  // Sorted first, because a mirrored picture has `uv.min` beyond `uv.max`.
  const Rect opaqueUv{glm::max(glm::min(uv.min, uv.max), opaqueArea.min),
                      glm::min(glm::max(uv.min, uv.max), opaqueArea.max)};
  if (opaqueUv.Empty()) return;
  // From texture coordinates to local space: uv.min is the top left of `rect`.
  const auto local = [&](Vec2 point) {
    // With the whole texture on a `rect` 400 wide from x = 0, an opaque area from 0.25 to 0.75
    // covers x = 100 to 300.
    const Vec2 fraction = (point - uv.min) / (uv.max - uv.min);
    return Vec2(glm::mix(rect.min.x, rect.max.x, fraction.x), glm::mix(rect.max.y, rect.min.y, fraction.y));
  };
  const Vec2 corner = local(opaqueUv.min), opposite = local(opaqueUv.max);
  const Rect area = toPixels_.Bounds({glm::min(corner, opposite), glm::max(corner, opposite)}).Intersection(clip_);
  const Vec2 size = area.Size();
  if (area.Empty() || size.x * size.y < kSmallestCover) return;
  list_->covers.push_back({area, static_cast<int>(list_->vertices.size())});
}

void Painter::Triangles(std::span<const MeshVertex> vertices, std::span<const int> indices) const {
  if (indices.empty() || clip_.Empty()) return;
  DrawList::Batch& batch = BatchFor(nullptr, false);
  // The batch may already hold plain blended quads; the flag then goes for them too, as it speaks
  // for the whole batch.
  batch.quads = false;
  for (const MeshVertex& vertex : vertices) {
    list_->vertices.push_back({toPixels_.Apply(vertex.position), Shade(vertex.color), {0, 0}});
  }
  AppendIndices(*list_, batch, indices, static_cast<int>(vertices.size()));
}

}  // namespace lantern::engine
