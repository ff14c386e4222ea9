/*
 * Joins a LineEditor, which holds the text and caret, to a Label that shows them. Input handlers
 * change the editor and then call Commit, which copies its text into the label, with any
 * composition spliced in at the caret, and reports a changed text to the listeners. Update scrolls
 * the label's node after the caret and tells the window where the caret is. Editor positions leave
 * the composition out while positions in the label count it, so the two agree only when nothing is
 * being composed.
 */
#include "engine/text/text_input.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/text/utf8.h"

namespace lantern::engine {
namespace {

constexpr float kDefaultPadding = 36;
constexpr float kCaretWidth = 5;
constexpr float kBlinkSeconds = 1.06f;
constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kSelectionAlpha = 0.22f;

}  // namespace

TextInput::TextInput(float size, Color color)
    : viewport_(GetNode().Add("Viewport").Clipped()),
      // The line's node has no size, so that nothing is cut and positions count from its start.
      label_(viewport_.Add("Line").Anchored(kLeft).Attach<Label>("", size)),
      placeholder_(viewport_.Add("Placeholder").Stretched().Attach<Label>("", size)) {
  // Literal gives one label character for each editor character, so that editor positions can
  // index the label's layout.
  label_.Literal().Aligned(kLeft).Tinted(color);
  placeholder_.Aligned(kLeft).ShrinkToFit().Tinted(color.WithAlpha(kPlaceholderAlpha));
  Padded(kDefaultPadding);
}

TextInput& TextInput::SetText(std::string_view text) {
  editor_.SetText(text);
  // Without focus the caret goes to the end; with it, the editor has already kept the caret as far
  // as the new text reaches.
  if (!IsFocused()) editor_.MoveTo(editor_.Length(), false);
  Commit();
  return *this;
}

TextInput& TextInput::SetPlaceholder(std::string_view text) {
  placeholder_.SetText(text);
  return *this;
}

TextInput& TextInput::Padded(float padding) {
  viewport_.Stretched(padding, 0);
  return *this;
}

TextInput& TextInput::OnChange(std::function<void(const std::string&)> action) {
  changed_.Add(std::move(action));
  return *this;
}

TextInput& TextInput::OnSubmit(std::function<void()> action) {
  submitted_.Add(std::move(action));
  return *this;
}

void TextInput::Focus() {
  GetEngine().GetInput().SetFocus(this);
  editor_.SelectAll();
  Commit();
}

bool TextInput::IsFocused() const { return GetEngine().GetInput().Focus() == this; }

void TextInput::Draw(const Painter& painter, const Rect&) {
  if (!IsFocused()) return;
  const Painter inside = painter.ClippedTo(viewport_.BoundsIn(GetNode()));
  const Color color = label_.GetColor();
  if (editor_.HasSelection()) {
    inside.Fill(Span(editor_.SelectionBegin(), editor_.SelectionEnd()), color.WithAlpha(kSelectionAlpha));
    return;
  }
  if (!composition_.empty()) {
    // With the caret at 3 and two characters being composed, the line runs under positions 3 to 5.
    Rect underline = Span(editor_.Caret(), editor_.Caret() + CountCharacters(composition_));
    underline.max.y = underline.min.y + kCaretWidth;
    inside.Fill(underline, color);
  }
  // The caret is lit for the first half of each period, 0.53 seconds. Commit sets the clock back
  // to 0, so it shows at once after a key or a click.
  if (std::fmod(sinceCaretMoved_, kBlinkSeconds) < kBlinkSeconds / 2) {
    Rect caret = Span(ShownCaret(), ShownCaret());
    caret.max.x += kCaretWidth;
    inside.Fill(caret, color);
  }
}

void TextInput::OnPointerDown(const PointerEvent& event) {
  if (!Accepts(event)) return;
  GetEngine().GetInput().SetFocus(this);
  MoveCaretTo(event.position, false);
}

void TextInput::OnDrag(const PointerEvent& event) {
  if (Accepts(event) && IsFocused()) MoveCaretTo(event.position, true);
}

void TextInput::OnKey(const KeyPressed& key) {
  // While the input method composes, the keys are its own.
  if (!composition_.empty()) return;
  // Enter leaves the line alone and returns. Other keys go on to Commit, which merely restarts the
  // blink when nothing has changed.
  switch (key.key) {
    case Key::Enter: submitted_.Call(); return;
    case Key::Backspace: editor_.EraseBackward(); break;
    case Key::Delete: editor_.EraseForward(); break;
    case Key::Left: editor_.MoveLeft(key.shift); break;
    case Key::Right: editor_.MoveRight(key.shift); break;
    case Key::Home: editor_.MoveTo(0, key.shift); break;
    case Key::End: editor_.MoveTo(editor_.Length(), key.shift); break;
    default:
      if (key.control) RunShortcut(key.key);
  }
  Commit();
}

void TextInput::OnText(std::string_view text) {
  // Cleared before Commit, or the label would show the finished text and its composition side by
  // side.
  composition_.clear();
  editor_.Insert(text);
  Commit();
}

void TextInput::OnComposition(std::string_view text, int cursor) {
  if (!text.empty()) editor_.Insert("");  // It takes the place of the selection.
  composition_ = text;
  // A cursor outside the composition is brought to its nearest end: 5 in a composition of three
  // characters becomes 3.
  compositionCursor_ = std::min<size_t>(std::max(cursor, 0), CountCharacters(text));
  Commit();
}

void TextInput::OnFocusLost() {
  composition_.clear();
  editor_.MoveTo(editor_.Caret(), false);
  Commit();
}

void TextInput::Update(float dt) {
  sinceCaretMoved_ += dt;
  // Scrolling moves the label's node, from which Span measures, so it comes before the caret's
  // rectangle is sent to the window.
  ScrollToCaret();
  if (!IsFocused()) return;
  GetEngine().GetWindow().SetCaretRect(GetNode().LocalToScreen().Bounds(Span(editor_.Caret(), ShownCaret())));
}

void TextInput::RunShortcut(Key key) {
  Window& window = GetEngine().GetWindow();
  if (key == Key::A) editor_.SelectAll();
  if (key == Key::V) editor_.Insert(window.Clipboard());
  if ((key == Key::C || key == Key::X) && editor_.HasSelection()) window.SetClipboard(editor_.SelectedText());
  // Runs after the copy, while the selection was still there to read. Without a selection, cutting
  // changes neither the clipboard nor the line.
  if (key == Key::X) editor_.Insert("");
}

void TextInput::MoveCaretTo(Vec2 screen, bool select) {
  // During a composition the label holds characters that the editor lacks, so an index into its
  // layout would be no editor position.
  if (!composition_.empty()) return;
  const float x = label_.GetNode().FromScreen(screen).x;
  const auto& characters = label_.Layout().characters;
  const auto next = std::find_if(characters.begin(), characters.end(), [x](const PlacedCharacter& character) {
    // The caret goes to the nearer side of a character: with x at 20 and an advance of 10, a click
    // at 24 lands before it and one at 26 after it. Beyond the last character the search yields
    // the end of the line.
    return x < character.x + character.advance / 2;
  });
  editor_.MoveTo(next - characters.begin(), select);
  Commit();
}

void TextInput::Commit() {
  const std::string text = editor_.Text();
  // The caret counts characters but the insertion needs bytes: after one "é" the caret is at 1 and
  // the offset is 2.
  label_.SetText(std::string(text).insert(FirstCharacters(text, editor_.Caret()).size(), composition_));
  placeholder_.SetEnabled(label_.Text().empty());
  sinceCaretMoved_ = 0;
  if (text == committed_) return;
  // Stored before the call, because a listener may call SetText and so come back here; setting the
  // same text again then ends at the comparison. The listeners get the local copy, which such a
  // nested call does not overwrite.
  committed_ = text;
  changed_.Call(text);
}

void TextInput::ScrollToCaret() {
  const float room = std::max(viewport_.Size().x - kCaretWidth, 0.f);
  // Without focus the target is 0, which scrolls the line back to its beginning.
  const float caret = IsFocused() ? OffsetOf(ShownCaret()) : 0;
  const float farthest = std::max(OffsetOf(label_.CharacterCount()) - room, 0.f);
  // The inner clamp brings the caret into view and the outer one leaves no needless gap after the
  // text. With room for 200, the caret at 250 and a text 400 wide, a scroll of 0 becomes 50; if
  // the text shrinks to 150, it returns to 0.
  scroll_ = std::clamp(std::clamp(scroll_, caret - room, caret), 0.f, farthest);
  label_.GetNode().At(-scroll_, 0);
}

size_t TextInput::ShownCaret() const { return editor_.Caret() + (composition_.empty() ? 0 : compositionCursor_); }

float TextInput::OffsetOf(size_t position) const {
  const auto& characters = label_.Layout().characters;
  if (position < characters.size()) return characters[position].x;
  // A position past the last character is that character's right edge, which is where a caret at
  // the end stands.
  return characters.empty() ? 0 : characters.back().x + characters.back().advance;
}

Rect TextInput::Span(size_t begin, size_t end) const {
  // The label's node has no size, so its bounds shrink to the point where the line starts, halfway
  // up its height.
  const Vec2 start = label_.GetNode().BoundsIn(GetNode()).min;
  const float halfHeight = label_.Style().size * kLineHeight / 2;
  return {start + Vec2(OffsetOf(begin), -halfHeight), start + Vec2(OffsetOf(end), halfHeight)};
}

}  // namespace lantern::engine
