/*
 * Edits a line by replacing its selection, so that erasing is an empty insertion, made after
 * selecting a neighbouring character if nothing was selected.
 */
#include "engine/text/line_editor.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace lantern::engine {
namespace {

std::u32string Printable(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, IsControl);
  return characters;
}

}  // namespace

std::string LineEditor::Text() const { return EncodeUtf8(characters_); }

std::string LineEditor::SelectedText() const {
  return EncodeUtf8(characters_.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

void LineEditor::SetText(std::string_view text) {
  characters_ = Printable(text);
  MoveTo(caret_, false);
}

void LineEditor::Insert(std::string_view text) {
  const std::u32string inserted = Printable(text);
  characters_.replace(SelectionBegin(), SelectionEnd() - SelectionBegin(), inserted);
  // Replacing leaves caret and anchor alone, so SelectionBegin still gives the old start: in
  // "abcd" with "bc" selected, inserting "x" gives "axd" and puts the caret at 2.
  MoveTo(SelectionBegin() + inserted.size(), false);
}

void LineEditor::EraseBackward() {
  // At the start of the line this selects nothing, and the insertion then changes nothing.
  if (!HasSelection()) MoveLeft(true);
  Insert("");
}

void LineEditor::EraseForward() {
  if (!HasSelection()) MoveRight(true);
  Insert("");
}

void LineEditor::MoveTo(size_t position, bool select) {
  caret_ = std::min(position, Length());
  if (!select) anchor_ = caret_;
}

void LineEditor::MoveLeft(bool select) {
  // Raising the caret to at least 1 keeps the subtraction from wrapping round at the start of the
  // line.
  MoveTo(HasSelection() && !select ? SelectionBegin() : std::max<size_t>(caret_, 1) - 1, select);
}

void LineEditor::MoveRight(bool select) { MoveTo(HasSelection() && !select ? SelectionEnd() : caret_ + 1, select); }

void LineEditor::SelectAll() {
  anchor_ = 0;
  caret_ = Length();
}

}  // namespace lantern::engine
