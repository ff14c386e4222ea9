#pragma once

#include <optional>
#include <string>

#include "engine/render/texture.h"

namespace lantern::engine {

// Reads only the header.
std::optional<PixelSize> ReadPngSize(const std::string& file);
std::optional<Bitmap> ReadPng(const std::string& file);
bool WritePng(const Bitmap& bitmap, const std::string& file);

bool IsOpaque(const Bitmap& bitmap);
// A rectangle of opaque pixels through the middle, in texture coordinates, a pixel clear of any other so that filtering
// mixes in none; the whole for an opaque bitmap and empty when the middle shows through.
Rect OpaqueArea(const Bitmap& bitmap);
// Half the size, rounded up. Transparent pixels lend no colour.
Bitmap Halved(const Bitmap& bitmap);
// Gives each transparent pixel the colour of a visible neighbour, so that filtering draws no dark fringe.
void BleedEdges(Bitmap& bitmap);

}  // namespace lantern::engine
