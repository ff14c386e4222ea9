/*
 * Turns a string into styled characters and lays them out lazily, when a size or a drawing is
 * asked for. The setters store style, while a change of text or of literal mode parses again. A
 * layout is kept with the style and box it was made for and reused while both stay equal; the text
 * is not compared, so parsing has to drop the kept layouts itself. Drawing passes the current
 * layout to the mesh, which is invalidated when that layout or the outline width changes.
 */
#include "engine/text/label.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/text/fonts.h"

namespace lantern::engine {

Label::Label(std::string_view text, float size) {
  SetSize(size);
  SetText(text);
}

Label& Label::SetText(std::string_view text) {
  // Comes before the comparison, so that setting the same text again still ends the typing and
  // shows everything.
  typing_.Kill();
  visible_ = kAllCharacters;
  if (text == text_) return *this;
  text_ = text;
  Parse();
  return *this;
}

Label& Label::SetSize(float size) {
  style_.size = std::max(size, 1.f);
  return *this;
}

Label& Label::Tinted(Color color) {
  SetColor(color);
  return *this;
}

Label& Label::Bold(bool bold) {
  style_.bold = bold;
  return *this;
}

Label& Label::Aligned(Vec2 alignment) {
  style_.alignment = alignment;
  return *this;
}

Label& Label::Wrapped(bool wrap) {
  style_.wrap = wrap;
  return *this;
}

Label& Label::LineSpacing(float factor) {
  style_.lineSpacing = factor;
  return *this;
}

Label& Label::Outlined(Color color, float width) {
  if (width != outlineWidth_) mesh_.Invalidate();
  outlineColor_ = color;
  outlineWidth_ = width;
  return *this;
}

Label& Label::ShrinkToFit(float smallestSize) {
  style_.smallestSize = smallestSize;
  return *this;
}

Label& Label::ScaleIdeographs(float scale) {
  style_.ideographScale = scale;
  return *this;
}

Label& Label::Literal(bool literal) {
  if (literal == literal_) return *this;
  literal_ = literal;
  style_.ellipsis = literal;
  Parse();
  return *this;
}

Label& Label::SetVisibleCharacters(size_t count) {
  visible_ = count;
  return *this;
}

Vec2 Label::PreferredSize(float maxWidth) const {
  TextStyle fullSize = style_;
  // Shrinking and cutting are switched off to measure the text at its full size. The two slots
  // keep questions about width and height from evicting each other's layout.
  fullSize.smallestSize = 0;
  fullSize.ellipsis = false;
  std::optional<KeptLayout>& kept = maxWidth > 0 ? limited_ : unlimited_;
  Renew(kept, fullSize, {maxWidth, 0});
  return kept->layout.extent;
}

const TextLayout& Label::Layout() const {
  if (Renew(shown_, style_, GetNode().Size())) mesh_.Invalidate();
  return shown_->layout;
}

void Label::Draw(const Painter& painter, const Rect& rect) {
  if (VisibleCharacters() == 0) return;
  const TextLayout& layout = Layout();
  // However it is aligned, the text stays within this much of the rectangle.
  const Vec2 reach = glm::max(layout.extent - rect.Size(), 0.f) + layout.size;
  // An extent of 300 by 40 in a rectangle of 200 by 60, at a layout size of 30, gives a reach of
  // 130 by 30.
  if (!painter.IsVisible({rect.min - reach, rect.max + reach})) return;
  const TextPaint paint{
      .color = GetColor(), .outlineColor = outlineColor_, .outlineWidth = outlineWidth_, .visibleCharacters = visible_};
  mesh_.Draw(painter, rect.Point(kTopLeft), layout, paint, GetEngine().GetFonts());
}

void Label::Parse() {
  characters_ = literal_ ? ParseLiteral(text_) : ParseMarkup(text_);
  shown_.reset();
  unlimited_.reset();
  limited_.reset();
}

bool Label::Renew(std::optional<KeptLayout>& kept, const TextStyle& style, Vec2 box) const {
  if (kept && kept->style == style && kept->box == box) return false;
  kept = {style, box, LayOutText(characters_, style, box, GetEngine().GetFonts())};
  return true;
}

Tween TypeText(Label& label, std::string_view text, float seconds) {
  // SetText makes the whole text visible, so hiding it has to come second.
  label.SetText(text).SetVisibleCharacters(0);
  // The count is truncated: ten characters over two seconds stand at 2.5 after half a second,
  // which shows two.
  const auto reveal = [&label](float count) { label.SetVisibleCharacters(static_cast<size_t>(std::max(count, 0.f))); };
  label.typing_ =
      Value(label.GetNode(), 0.f, static_cast<float>(label.CharacterCount()), seconds, reveal).Eased(Ease::Linear);
  return label.typing_;
}

}  // namespace lantern::engine
