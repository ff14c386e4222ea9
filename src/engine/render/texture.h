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
  // An `opaque` texture is drawn without blending where it can be, which is much faster in software.
  explicit Texture(Bitmap bitmap, bool opaque = false) : size_(bitmap.size), opaque_(opaque) {
    Write({0, 0}, std::move(bitmap));
  }

  PixelSize Size() const { return size_; }
  bool IsOpaque() const { return opaque_; }
  // Replaces the area whose top left is `corner`. It must lie inside the texture.
  void Write(PixelSize corner, Bitmap bitmap) { patches_.push_back({corner, std::move(bitmap)}); }

 private:
  friend class Renderer;

  PixelSize size_;
  bool opaque_ = false;
  std::vector<Patch> patches_;
  std::weak_ptr<void> uploaded_;  // The renderer's copy.
};

}  // namespace lantern::engine
