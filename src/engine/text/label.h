#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphic.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"
#include "engine/tween.h"

namespace lantern::engine {

// Text in its node's rectangle, with the tags of markup.h. It starts white, centred and on one line. A node without
// width or height sets no limit on that axis. Setting what is already set costs nothing.
//
//   node.Attach<Label>("Deal <b>3</b> damage", 56).Tinted(ink).Aligned(kTopLeft).Wrapped().ShrinkToFit();
class Label : public Graphic {
 public:
  static constexpr size_t kAllCharacters = std::numeric_limits<size_t>::max();

  // `size` is the height of an em in canvas units.
  explicit Label(std::string_view text = {}, float size = TextStyle().size);

  const std::string& Text() const { return text_; }
  const TextStyle& Style() const { return style_; }

  // Shows all of the text, and ends any typing.
  Label& SetText(std::string_view text);
  Label& SetSize(float size);
  // The colour of whatever no tag colours. Its alpha fades everything.
  Label& Tinted(Color color);
  Label& Bold(bool bold = true);
  // Such as kLeft, kTop or kBottomRight.
  Label& Aligned(Vec2 alignment);
  Label& Wrapped(bool wrap = true);
  Label& LineSpacing(float factor);
  // For text over pictures. About a twelfth of the size looks right; 0 is none.
  Label& Outlined(Color color, float width);
  // A text too large for the rectangle shrinks until it fits, but not below `smallestSize`.
  Label& ShrinkToFit(float smallestSize = 30);
  // Draws Chinese signs this much larger than the label's size, and the line as tall as they need.
  Label& ScaleIdeographs(float scale);
  // For names that come from other people: tags show as they stand, line breaks count as blanks, and what does not fit
  // the rectangle is cut with an ellipsis.
  Label& Literal(bool literal = true);

  // What the text needs at its full size: its width without wrapping, and its height at the node's width.
  float PreferredWidth() const { return PreferredSize(0).x; }
  float PreferredHeight() const { return PreferredSize(GetNode().Size().x).y; }
  // For a wrapped text that may be at most `maxWidth` wide; 0 is no limit.
  Vec2 PreferredSize(float maxWidth) const;
  // Whether the text sticks out of the rectangle, even when shrunk. One that is cut to fit does not.
  bool Overflows() const { return Layout().overflows; }
  // Where every character stands in the node's rectangle.
  const TextLayout& Layout() const;

  // Tags do not count, and an inline picture counts as one.
  size_t CharacterCount() const { return characters_.size(); }
  size_t VisibleCharacters() const { return visible_ < CharacterCount() ? visible_ : CharacterCount(); }
  // Shows only the first characters, each where it stands in the whole text.
  Label& SetVisibleCharacters(size_t count);

  void Draw(const Painter& painter, const Rect& rect) override;

 private:
  friend Tween TypeText(Label& label, std::string_view text, float seconds);

  // A layout of the present text, with what it was made for.
  struct KeptLayout {
    TextStyle style;
    Vec2 box;
    TextLayout layout;
  };

  void Parse();
  // True when `kept` had to be made anew.
  bool Renew(std::optional<KeptLayout>& kept, const TextStyle& style, Vec2 box) const;

  std::string text_;
  std::vector<StyledCharacter> characters_;
  TextStyle style_;
  Color outlineColor_ = kBlack;
  float outlineWidth_ = 0;
  bool literal_ = false;
  size_t visible_ = kAllCharacters;
  Tween typing_;

  mutable std::optional<KeptLayout> shown_;
  mutable std::optional<KeptLayout> unlimited_;
  mutable std::optional<KeptLayout> limited_;
  mutable TextMesh mesh_;
};

// Sets the text and reveals it character by character at an even pace. Lines break where they will in the end.
Tween TypeText(Label& label, std::string_view text, float seconds);

}  // namespace lantern::engine
