#pragma once

#include <vector>

#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace lantern::engine {

class Fonts;

// The height of a line, and how far the middle of an ideograph or a digit stands above the baseline, in ems.
inline constexpr float kLineHeight = 1.25f;
inline constexpr float kMiddleHeight = 0.35f;

// A character at its place, in canvas units from the top left corner of the box, with y growing downward.
struct PlacedCharacter {
  StyledCharacter styled;
  float size = 0;
  float x = 0;
  float baseline = 0;
  float advance = 0;
};

struct TextLayout {
  // One for each character of the text, blanks and line breaks included, unless an ellipsis cut it.
  std::vector<PlacedCharacter> characters;
  float size = 0;  // The style's size after shrinking.
  Vec2 extent{0, 0};
  int lineCount = 0;
  bool overflows = false;
};

// Breaks `text` into lines and places it in a box. A box without width or height sets no limit on that axis. The
// result does not depend on the window.
TextLayout LayOutText(const std::vector<StyledCharacter>& text, const TextStyle& style, Vec2 box, Fonts& fonts);

}  // namespace lantern::engine
