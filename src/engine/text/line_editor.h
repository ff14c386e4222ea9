#pragma once

#include <string>
#include <string_view>

namespace lantern::engine {

// One line of text with a caret and a selection: what a text input edits, apart from how it looks.
// Positions count characters. The selection lies between the caret and the anchor.
class LineEditor {
 public:
  std::string Text() const;
  size_t Length() const { return characters_.size(); }
  size_t Caret() const { return caret_; }
  size_t SelectionBegin() const { return caret_ < anchor_ ? caret_ : anchor_; }
  size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  bool HasSelection() const { return caret_ != anchor_; }
  std::string SelectedText() const;

  // Replaces the whole line. The caret stays where it is, as far as the new text reaches.
  void SetText(std::string_view text);
  // Replaces the selection. Line breaks and other control characters are left out.
  void Insert(std::string_view text);
  // Both erase the selection when there is one, and otherwise one character.
  void EraseBackward();
  void EraseForward();

  // With `select` the anchor stays behind, so that the selection grows or shrinks.
  void MoveTo(size_t position, bool select);
  void MoveLeft(bool select);
  void MoveRight(bool select);
  void SelectAll();

 private:
  std::u32string characters_;
  size_t caret_ = 0;
  size_t anchor_ = 0;
};

}  // namespace lantern::engine
