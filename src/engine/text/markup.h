#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/color.h"

namespace lantern::engine {

// One character as it shows, or one inline picture, with what the tags around it say.
struct StyledCharacter {
  char32_t code = 0;
  bool bold = false;
  std::optional<Color> color;
  std::optional<float> size;
  std::optional<int> sprite;
};

// Reads <b>, <color=#RRGGBB>, <color=#RRGGBBAA> and <size=N> with their closing tags, which nest, and <sprite=N>.
// A tag that is never closed runs to the end and a closing tag with nothing to close is dropped. Anything else in
// angle brackets is ordinary text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text);

// Every character as it stands, tags included, but with a blank for each line break or other control character.
std::vector<StyledCharacter> ParseLiteral(std::string_view text);

}  // namespace lantern::engine
