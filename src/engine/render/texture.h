#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace lantern::engine {

// Alpha is not multiplied in. Filtering mixes in the colour of transparent neighbours, so theirs should match.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels in memory, top row first.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(PixelSize size, Pixel fill = {})
      : size(size), pixels(static_cast<std::size_t>(size.x * size.y), fill) {}

  Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

  PixelSize size{0, 0};
  std::vector<Pixel> pixels;
};

// Pixels for the renderer, held by shared pointer. What is written waits here until the texture is next drawn and then
// lives in the renderer alone, until the last pointer goes. Needs no window.
class Texture {
 public:
  struct Patch {
    PixelSize corner;
    Bitmap bitmap;
  };

  // Undefined until written.
  explicit Texture(PixelSize size) : size_(size) {}
  // `opaqueArea`, in texture coordinates (top left 0, bottom right 1), holds no pixel that shows what lies beneath.
  explicit Texture(Bitmap bitmap, Rect opaqueArea = {}) : size_(bitmap.size), opaqueArea_(opaqueArea) {
    Write({0, 0}, std::move(bitmap));
  }

  PixelSize Size() const { return size_; }
  const Rect& OpaqueArea() const { return opaqueArea_; }
  // An opaque texture is drawn without blending where it can be, which is much faster in software.
  bool IsOpaque() const { return opaqueArea_ == Rect{{0, 0}, {1, 1}}; }
  // Replaces the area whose top left is `corner`. It must lie inside the texture.
  void Write(PixelSize corner, Bitmap bitmap) { patches_.push_back({corner, std::move(bitmap)}); }

 private:
  friend class Renderer;

  PixelSize size_;
  Rect opaqueArea_;
  std::vector<Patch> patches_;
  std::weak_ptr<void> uploaded_;  // The renderer's copy.
};

}  // namespace lantern::engine
