#pragma once

#include "engine/geometry.h"

namespace lantern::engine {

// All that decides where the characters of a text go in a box. Sizes are the height of an em in canvas units.
struct TextStyle {
  float size = 56;
  bool bold = false;
  Vec2 alignment = kCenter;
  bool wrap = false;
  float lineSpacing = 1;     // A factor on the normal distance between lines.
  float smallestSize = 0;    // Above 0: a text too large for its box shrinks, down to this size.
  bool ellipsis = false;     // What still does not fit is cut off, and "…" stands in its place.
  float ideographScale = 1;  // Chinese signs are drawn this much larger than the rest.

  bool operator==(const TextStyle&) const = default;
};

}  // namespace lantern::engine
