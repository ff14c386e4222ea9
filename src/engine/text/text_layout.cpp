#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace lantern::engine {
namespace {

constexpr float kSpriteAdvance = 1.2f;  // Ems.
// The font's ellipsis is the Chinese one, at half height. Other languages want it this many ems lower.
constexpr float kEllipsisDrop = 0.29f;
constexpr char32_t kEllipsis = U'…';
constexpr float kShrinkStep = 0.96f;
// A box that was sized from the text's own measure must hold it in spite of rounding.
constexpr float kSlack = 0.05f;

float Room(float boxSide) { return boxSide > 0 ? boxSide + kSlack : std::numeric_limits<float>::infinity(); }

bool IsBlank(char32_t code) { return code == U' ' || code == U'\u3000' || IsControl(code); }

bool IsIdeograph(const StyledCharacter& character) {
  return !character.sprite && character.code >= U'\u4E00' && character.code <= U'\u9FFF';
}

bool IsChinese(const std::vector<StyledCharacter>& text) { return std::any_of(text.begin(), text.end(), IsIdeograph); }

// For each character, whether a line must, may or may not end after it.
std::vector<char> FindBreaks(const std::vector<StyledCharacter>& text) {
  static std::once_flag ready;
  std::call_once(ready, init_linebreak);
  std::vector<utf32_t> codes;
  codes.reserve(text.size());
  for (const StyledCharacter& character : text) codes.push_back(character.code);
  std::vector<char> breaks(text.size());
  // The language decides which way quotation marks face.
  const char* language = IsChinese(text) ? "zh" : "en";
  set_linebreaks_utf32(codes.data(), codes.size(), language, breaks.data());
  // A pair such as "+1/+2" is read as one word.
  for (size_t i = 1; i < codes.size(); ++i) {
    if (codes[i - 1] == '/' && codes[i] == '+') breaks[i - 1] = LINEBREAK_NOBREAK;
  }
  return breaks;
}

struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;  // Without the blanks at its end.
  float size = 0;   // Of its largest character.
};

// The work of laying out one text: measure, break, shrink or cut, place.
class Typesetter {
 public:
  Typesetter(const std::vector<StyledCharacter>& text, const TextStyle& style, Vec2 box, Fonts& fonts)
      : text_(text),
        style_(style),
        box_(box),
        room_(Room(box.x), Room(box.y)),
        fonts_(fonts),
        breaks_(FindBreaks(text)) {}

  TextLayout Run() {
    SetAt(style_.size);
    while (style_.smallestSize > 0 && size_ > style_.smallestSize && (!Fits() || splitAWord_)) {
      SetAt(std::max(std::floor(size_ * kShrinkStep), style_.smallestSize));
    }
    if (style_.ellipsis && !Fits()) Cut();
    Place();
    return {.characters = std::move(characters_),
            .size = size_,
            .extent = {Width(), Height()},
            .lineCount = static_cast<int>(lines_.size()),
            .overflows = !Fits()};
  }

 private:
  void SetAt(float size) {
    size_ = size;
    characters_.clear();
    for (const StyledCharacter& character : text_) characters_.push_back(Measure(character));
    lines_.clear();
    splitAWord_ = false;
    for (size_t begin = 0; begin < text_.size(); begin = lines_.back().end) {
      lines_.push_back(MakeLine(begin, FindLineEnd(begin)));
    }
  }

  PlacedCharacter Measure(StyledCharacter styled) const {
    styled.bold |= style_.bold;
    const float size =
        (styled.size ? *styled.size * size_ / style_.size : size_) * (IsIdeograph(styled) ? style_.ideographScale : 1);
    const float ems = styled.sprite            ? kSpriteAdvance
                      : IsControl(styled.code) ? 0
                                               : fonts_.Face(styled.bold).Advance(styled.code);
    return {.styled = styled, .size = size, .advance = ems * size};
  }

  size_t FindLineEnd(size_t begin) {
    size_t lastChance = begin;
    float pen = 0;
    for (size_t i = begin; i < characters_.size(); ++i) {
      pen += characters_[i].advance;
      if (style_.wrap && i > begin && pen > room_.x && !IsBlank(text_[i].code)) {
        if (lastChance > begin) return lastChance;
        splitAWord_ = true;
        return i;
      }
      if (breaks_[i] == LINEBREAK_MUSTBREAK) return i + 1;
      if (breaks_[i] == LINEBREAK_ALLOWBREAK) lastChance = i + 1;
    }
    return characters_.size();
  }

  Line MakeLine(size_t begin, size_t end) const {
    Line line{.begin = begin, .end = end};
    float pen = 0;
    for (size_t i = begin; i < end; ++i) {
      pen += characters_[i].advance;
      if (!IsBlank(characters_[i].styled.code)) line.width = pen;
      // The line break that closes a line of small print does not make the line tall.
      if (i == begin || !IsControl(characters_[i].styled.code)) line.size = std::max(line.size, characters_[i].size);
    }
    return line;
  }

  float LineHeight(const Line& line) const { return line.size * kLineHeight * style_.lineSpacing; }

  float Width() const {
    float width = 0;
    for (const Line& line : lines_) width = std::max(width, line.width);
    return width;
  }

  float Height() const {
    float height = 0;
    for (const Line& line : lines_) height += LineHeight(line);
    return height;
  }

  // The empty space above the first line and below the last may hang over the box.
  bool FitsHeight() const {
    if (lines_.empty()) return true;
    const auto margin = [&](const Line& line) { return (LineHeight(line) - line.size) / 2; };
    return Height() - margin(lines_.front()) - margin(lines_.back()) <= room_.y;
  }

  bool Fits() const { return Width() <= room_.x && FitsHeight(); }

  // Ends the text at the first line that is too wide or the last that there is room for.
  void Cut() {
    const auto tooWide =
        std::find_if(lines_.begin(), lines_.end(), [&](const Line& line) { return line.width > room_.x; });
    if (tooWide != lines_.end()) lines_.erase(tooWide + 1, lines_.end());
    while (lines_.size() > 1 && !FitsHeight()) lines_.pop_back();
    Line& last = lines_.back();
    if (last.end == characters_.size() && last.width <= room_.x) return;

    const PlacedCharacter ellipsis = Measure({.code = kEllipsis});
    size_t end = last.begin;
    for (float pen = ellipsis.advance; end < last.end; ++end) {
      pen += characters_[end].advance;
      if (pen > room_.x) break;
    }
    while (end > last.begin && IsBlank(text_[end - 1].code)) --end;
    characters_.resize(end);
    characters_.push_back(ellipsis);
    last = MakeLine(last.begin, characters_.size());
  }

  void Place() {
    const float ellipsisDrop = IsChinese(text_) ? 0 : kEllipsisDrop;
    float top = (box_.y - Height()) * (1 - style_.alignment.y);
    for (const Line& line : lines_) {
      float pen = (box_.x - line.width) * style_.alignment.x;
      for (size_t i = line.begin; i < line.end; ++i) {
        PlacedCharacter& character = characters_[i];
        character.x = pen;
        character.baseline = top + LineHeight(line) / 2 + line.size * kMiddleHeight;
        if (character.styled.code == kEllipsis) character.baseline += ellipsisDrop * character.size;
        pen += character.advance;
      }
      top += LineHeight(line);
    }
  }

  const std::vector<StyledCharacter>& text_;
  const TextStyle& style_;
  const Vec2 box_;
  const Vec2 room_;
  Fonts& fonts_;
  const std::vector<char> breaks_;

  float size_ = 0;
  std::vector<PlacedCharacter> characters_;
  std::vector<Line> lines_;
  bool splitAWord_ = false;
};

}  // namespace

TextLayout LayOutText(const std::vector<StyledCharacter>& text, const TextStyle& style, Vec2 box, Fonts& fonts) {
  fonts.CountLayout();
  return Typesetter(text, style, box, fonts).Run();
}

}  // namespace lantern::engine
