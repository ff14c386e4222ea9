#include "engine/render/bitmap_ops.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <string_view>

#include "engine/render/sdl_ptr.h"

namespace lantern::engine {
namespace {

// Far beyond any picture of the game, and small enough that a broken header asks for no absurd amount of memory.
constexpr int kLargestPngSide = 16384;

int Pitch(const Bitmap& bitmap) { return bitmap.size.x * static_cast<int>(sizeof(Pixel)); }

Pixel Average(const std::array<Pixel, 4>& pixels) {
  unsigned r = 0, g = 0, b = 0, a = 0;
  for (const Pixel pixel : pixels) {
    r += pixel.r * pixel.a;
    g += pixel.g * pixel.a;
    b += pixel.b * pixel.a;
    a += pixel.a;
  }
  if (a == 0) return {};
  const auto mean = [](unsigned sum, unsigned weight) {
    return static_cast<std::uint8_t>((sum + weight / 2) / weight);
  };
  return {mean(r, a), mean(g, a), mean(b, a), mean(a, 4)};
}

Pixel MostVisibleAround(const Bitmap& bitmap, int x, int y) {
  Pixel best;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.size.y - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.size.x - 1); ++column) {
      if (bitmap.At(column, row).a > best.a) best = bitmap.At(column, row);
    }
  }
  return best;
}

}  // namespace

std::optional<PixelSize> ReadPngSize(const std::string& file) {
  // The signature, the length and name of the first chunk, then width and height as big-endian words.
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr std::size_t kSizeOffset = 16;
  std::array<Uint32, 2> size{};
  std::array<char, kSizeOffset + sizeof size> header{};
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(header.data(), header.size())) return std::nullopt;
  if (std::string_view(header.data(), kSignature.size()) != kSignature) return std::nullopt;
  std::memcpy(size.data(), header.data() + kSizeOffset, sizeof size);
  return PixelSize(SDL_SwapBE32(size[0]), SDL_SwapBE32(size[1]));
}

// Decodes straight into the bitmap: a backdrop weighs 15 MB, and a copy on the way would double what a load needs. The
// simplified reader keeps all its state in `image`, so pictures can be read on several threads at once.
std::optional<Bitmap> ReadPng(const std::string& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  static_assert(sizeof(Pixel) == PNG_IMAGE_PIXEL_SIZE(PNG_FORMAT_RGBA));
  const PixelSize size(static_cast<int>(image.width), static_cast<int>(image.height));
  if (size.x > kLargestPngSide || size.y > kLargestPngSide) {
    png_image_free(&image);
    return std::nullopt;
  }
  Bitmap bitmap(size);
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  return bitmap;
}

bool WritePng(const Bitmap& bitmap, const std::string& file) {
  // SDL wants a pointer it could write through, and only reads.
  const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()),
                                                                       bitmap.size.x, bitmap.size.y, 32, Pitch(bitmap),
                                                                       SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool IsOpaque(const Bitmap& bitmap) {
  return std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

Rect OpaqueArea(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  if (IsOpaque(bitmap)) return {{0, 0}, {1, 1}};
  const auto opaque = [&](int x, int y) { return bitmap.At(x, y).a == 255; };
  const PixelSize middle = bitmap.size / 2;
  if (!opaque(middle.x, middle.y)) return {};
  // The opaque run through the middle row, then the rows above and below that are opaque all along it.
  int left = middle.x, right = middle.x, top = middle.y, bottom = middle.y;
  while (left > 0 && opaque(left - 1, middle.y)) --left;
  while (right + 1 < bitmap.size.x && opaque(right + 1, middle.y)) ++right;
  const auto opaqueRow = [&](int y) {
    for (int x = left; x <= right; ++x) {
      if (!opaque(x, y)) return false;
    }
    return true;
  };
  while (top > 0 && opaqueRow(top - 1)) --top;
  while (bottom + 1 < bitmap.size.y && opaqueRow(bottom + 1)) ++bottom;
  const Vec2 size(bitmap.size);
  const Rect area{Vec2(left + 1, top + 1) / size, Vec2(right, bottom) / size};
  return area.Empty() ? Rect{} : area;
}

Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half((bitmap.size + 1) / 2);
  for (int y = 0; y < half.size.y; ++y) {
    const int top = 2 * y;
    const int bottom = std::min(top + 1, bitmap.size.y - 1);
    for (int x = 0; x < half.size.x; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, bitmap.size.x - 1);
      half.At(x, y) =
          Average({bitmap.At(left, top), bitmap.At(right, top), bitmap.At(left, bottom), bitmap.At(right, bottom)});
    }
  }
  return half;
}

void BleedEdges(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      if (bitmap.At(x, y).a != 0) continue;
      const Pixel neighbour = MostVisibleAround(bitmap, x, y);
      bitmap.At(x, y) = {neighbour.r, neighbour.g, neighbour.b, 0};
    }
  }
}

}  // namespace lantern::engine
