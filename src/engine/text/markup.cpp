/*
 * Turns text into a flat list of characters that carry their own style. The markup parser eats the
 * text from the front: a tag it knows changes the bold depth or the stacks of colours and sizes,
 * or adds a picture, and anything else is taken as one character. A character copies the innermost
 * style at the moment it is appended, so later tags do not touch it. The literal path skips all
 * this and replaces control characters with blanks.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace lantern::engine {
namespace {

// The search for a closing bracket stops after this many bytes, 17, so a stray '<' does not scan
// the rest of a long text.
constexpr size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();
constexpr uint32_t kLargestNumber = 2000;

// An ideograph stands in for an inline picture, so that lines break around it as they do around those.
constexpr char32_t kSpriteStandIn = U'口';

std::optional<std::string_view> After(std::string_view prefix, std::string_view tag) {
  if (!tag.starts_with(prefix)) return std::nullopt;
  return tag.substr(prefix.size());
}

std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, base);
  // Digits have to fill the whole view: "12px" stops early and is refused, as are an empty view
  // and a number too large for 32 bits.
  if (error != std::errc() || end != digits.end()) return std::nullopt;
  return number;
}

std::optional<uint32_t> NumberAfter(std::string_view prefix, std::string_view tag) {
  const auto digits = After(prefix, tag);
  const auto number = digits ? ParseNumber(*digits, 10) : std::nullopt;
  // An empty optional compares less than any number, so it passes the test and is returned as it
  // is, still empty.
  return number <= kLargestNumber ? number : std::nullopt;
}

std::optional<Color> ColorOf(std::string_view tag) {
  const auto digits = After("color=#", tag);
  const auto number = digits ? ParseNumber(*digits, 16) : std::nullopt;
  if (number && digits->size() == 6) return Rgb(*number);
  // The last two digits are the alpha: ff800080 splits into the colour ff8000 and 128 / 255, about
  // 0.5.
  if (number && digits->size() == 8) return Rgb(*number >> 8, static_cast<float>(*number & 0xff) / 255);
  return std::nullopt;
}

template <typename T>
std::optional<T> Innermost(const std::vector<T>& open) {
  return open.empty() ? std::nullopt : std::optional(open.back());
}

class MarkupParser {
 public:
  std::vector<StyledCharacter> Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t close = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
      if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
      } else {
        // Taking a single character lets a tag begin right after a stray bracket: in "<<b>" the
        // first '<' becomes text and "<b>" is then read as a tag.
        Append(TakeCharacter(text));
      }
    }
    return std::move(characters_);
  }

 private:
  // False when `tag` is none of ours.
  bool ApplyTag(std::string_view tag) {
    if (tag == "b") {
      ++boldDepth_;
    } else if (tag == "/b") {
      if (boldDepth_ > 0) --boldDepth_;
    } else if (const auto color = ColorOf(tag)) {
      colors_.push_back(*color);
    } else if (tag == "/color") {
      // An empty optional is not greater than 0, so a missing number and a size of 0 both fall
      // through, and "<size=0>" shows as text. Sprite 0 is valid, since there only the presence of
      // a number is tested.
      if (!colors_.empty()) colors_.pop_back();
    } else if (const auto size = NumberAfter("size=", tag); size > 0u) {
      sizes_.push_back(static_cast<float>(*size));
    } else if (tag == "/size") {
      if (!sizes_.empty()) sizes_.pop_back();
    } else if (const auto sprite = NumberAfter("sprite=", tag)) {
      Append(kSpriteStandIn).sprite = static_cast<int>(*sprite);
    } else {
      return false;
    }
    return true;
  }

  StyledCharacter& Append(char32_t code) {
    return characters_.emplace_back(
        StyledCharacter{.code = code, .bold = boldDepth_ > 0, .color = Innermost(colors_), .size = Innermost(sizes_)});
  }

  std::vector<StyledCharacter> characters_;
  int boldDepth_ = 0;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text) { return MarkupParser().Parse(text); }

std::vector<StyledCharacter> ParseLiteral(std::string_view text) {
  std::vector<StyledCharacter> characters;
  for (const char32_t code : DecodeUtf8(text)) characters.push_back({.code = IsControl(code) ? U' ' : code});
  return characters;
}

}  // namespace lantern::engine
