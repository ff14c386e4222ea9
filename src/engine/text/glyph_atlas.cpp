#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/text/font.h"

namespace lantern::engine {
namespace {

// Clear pixels around a glyph. The quad takes in the inner one, so that a stretched glyph fades out smoothly; the
// outer one keeps filtering away from the neighbours.
constexpr int kMargin = 2;
constexpr int kShelfHeightStep = 8;

// Threads that rasterise new glyphs side by side, and how many glyphs make a thread worth starting: one glyph takes
// from a tenth of a millisecond to more than half of one, a thread far less.
constexpr int kLanes = 4;
constexpr int kGlyphsPerLane = 2;

int Round(float value) { return static_cast<int>(std::lround(value)); }

int FloorDivide(int value, int divisor) { return value / divisor - (value % divisor < 0 ? 1 : 0); }

// Averages squares of `factor` samples into pixels, on a grid that meets the pen and the baseline.
GlyphBitmap Reduce(const GlyphBitmap& fine, int factor) {
  GlyphBitmap coarse{.left = FloorDivide(fine.left, factor), .top = -FloorDivide(-fine.top, factor)};
  const int skipX = fine.left - coarse.left * factor;
  const int skipY = coarse.top * factor - fine.top;
  coarse.width = (skipX + fine.width + factor - 1) / factor;
  coarse.height = (skipY + fine.height + factor - 1) / factor;
  std::vector<int> sums(coarse.width * coarse.height);
  for (int y = 0; y < fine.height; ++y) {
    for (int x = 0; x < fine.width; ++x) {
      sums[(y + skipY) / factor * coarse.width + (x + skipX) / factor] += fine.coverage[y * fine.width + x];
    }
  }
  for (const int sum : sums) coarse.coverage.push_back(static_cast<uint8_t>(sum / (factor * factor)));
  return coarse;
}

// The strokes of a small glyph are thinner than a pixel and would look grey beside larger text.
void Thicken(GlyphBitmap& glyph) {
  constexpr float kGamma = 0.72f;
  for (uint8_t& coverage : glyph.coverage)
    coverage = static_cast<uint8_t>(Round(255 * std::pow(coverage / 255.f, kGamma)));
}

Bitmap WhiteWithMargin(const GlyphBitmap& glyph) {
  Bitmap bitmap({glyph.width + 2 * kMargin, glyph.height + 2 * kMargin}, {255, 255, 255, 0});
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) bitmap.At(x + kMargin, y + kMargin).a = glyph.coverage[y * glyph.width + x];
  }
  return bitmap;
}

}  // namespace

GlyphAtlas::Key GlyphAtlas::KeyOf(const Request& request) {
  const int oversampling = request.size <= kLargestFineSize ? kSubpixels : 1;
  const auto samples = [oversampling](float pixels) { return std::max(Round(pixels * oversampling), 1); };
  return {.font = request.font,
          .code = request.code,
          .oversampling = oversampling,
          .size = samples(request.size),
          .outline = request.outline > 0 ? samples(std::min(request.outline, request.size / 2)) : 0,
          .shift = request.shift};
}

const AtlasGlyph& GlyphAtlas::Find(const Request& request) {
  const Key key = KeyOf(request);
  auto found = glyphs_.find(key);
  if (found == glyphs_.end()) {
    found = glyphs_.emplace(key, Add(key, key.font->Rasterize(key.code, key.size, key.outline))).first;
  }
  return found->second;
}

void GlyphAtlas::Prepare(const std::vector<Request>& requests) {
  std::vector<Key> missing;
  for (const Request& request : requests) {
    const Key key = KeyOf(request);
    if (!glyphs_.contains(key) && std::ranges::find(missing, key) == missing.end()) missing.push_back(key);
  }
  const int lanes = std::clamp(static_cast<int>(missing.size()) / kGlyphsPerLane, 1, kLanes);
  if (lanes == 1) return;  // Finding them one by one is as quick.

  for (const Key& key : missing) key.font->OpenLanes(lanes);
  // Each lane takes the next glyph left, so that a helper the system is slow to start leaves its share to the others
  // and is waited for over one glyph at most.
  std::vector<GlyphBitmap> rasterised(missing.size());
  std::atomic<std::size_t> next = 0;
  const auto rasterise = [&](int lane) {
    for (std::size_t i = next++; i < missing.size(); i = next++) {
      rasterised[i] = missing[i].font->RasterizeIn(lane, missing[i].code, missing[i].size, missing[i].outline);
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (int lane = 1; lane < lanes; ++lane) helpers.emplace_back(rasterise, lane);
    rasterise(0);
  }
  for (std::size_t i = 0; i < missing.size(); ++i)
    glyphs_.emplace(missing[i], Add(missing[i], std::move(rasterised[i])));
}

void GlyphAtlas::TrimIfFull() {
  const int dropped = PageCount() - kPageBudget;
  if (dropped <= 0) return;
  for (auto entry = glyphs_.begin(); entry != glyphs_.end();) {
    AtlasGlyph& glyph = entry->second;
    const bool blank = glyph.bounds.Empty();  // On no page.
    if (!blank) glyph.page -= dropped;
    entry = blank || glyph.page >= 0 ? std::next(entry) : glyphs_.erase(entry);
  }
  pages_.erase(pages_.begin(), pages_.begin() + dropped);
  ++generation_;
}

AtlasGlyph GlyphAtlas::Add(const Key& key, GlyphBitmap glyph) {
  ++rasterCount_;
  if (glyph.coverage.empty()) return {};
  if (key.oversampling > 1) {
    glyph.left += key.shift;
    glyph = Reduce(glyph, key.oversampling);
    Thicken(glyph);
  }

  Bitmap bitmap = WhiteWithMargin(glyph);
  const PixelSize size = bitmap.size;
  const PixelSize corner = Reserve(size);
  pages_.back()->Write(corner, std::move(bitmap));
  constexpr float kSide = kPageSide;
  return {.page = PageCount() - 1,
          .uv = {Vec2(corner + 1) / kSide, Vec2(corner + size - 1) / kSide},
          .bounds = {Vec2(glyph.left - 1, glyph.top - glyph.height - 1),
                     Vec2(glyph.left + glyph.width + 1, glyph.top + 1)}};
}

PixelSize GlyphAtlas::Reserve(PixelSize size) {
  const int height = (size.y + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
  auto shelf = std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& candidate) {
    const bool snug = candidate.height >= height && candidate.height <= height + height / 4;
    return snug && candidate.next.x + size.x <= kPageSide;
  });
  if (shelf == shelves_.end()) {
    int top = shelves_.empty() ? kPageSide : shelves_.back().next.y + shelves_.back().height;
    if (top + height > kPageSide) {
      pages_.push_back(std::make_shared<Texture>(PixelSize(kPageSide)));
      shelves_.clear();
      top = 0;
    }
    shelf = shelves_.insert(shelves_.end(), {.next = {0, top}, .height = height});
  }
  const PixelSize corner = shelf->next;
  shelf->next.x += size.x;
  return corner;
}

}  // namespace lantern::engine
