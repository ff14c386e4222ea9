#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/text/label.h"
#include "engine/text/line_editor.h"
#include "engine/widgets/control.h"

namespace lantern::engine {

// One line of editable text in its node's rectangle: a click gives it the keyboard, and it scrolls to follow the
// caret. It draws no frame, so put an Image on the node before attaching it, or on a parent.
class TextInput : public Control, public PressHandler, public DragHandler, public KeyboardHandler {
 public:
  explicit TextInput(float size = TextStyle().size, Color color = kBlack);

  // Without what the input method is still composing.
  std::string Text() const { return editor_.Text(); }
  // The caret goes to the end, unless the player is typing.
  TextInput& SetText(std::string_view text);
  // Shown faintly while the line is empty.
  TextInput& SetPlaceholder(std::string_view text);
  Label& PlaceholderLabel() const { return placeholder_; }
  // Space kept free inside the left and right edges.
  TextInput& Padded(float padding);

  // After every change of the text, by the player or by SetText. The action may itself call SetText.
  TextInput& OnChange(std::function<void(const std::string&)> action);
  // On the Enter key.
  TextInput& OnSubmit(std::function<void()> action);

  // Takes the keyboard, with all of the text selected.
  void Focus();
  bool IsFocused() const;
  // In characters.
  size_t Caret() const { return editor_.Caret(); }

  void Draw(const Painter& painter, const Rect& rect) override;
  void OnPointerDown(const PointerEvent& event) override;
  float DragThreshold() const override { return 0; }
  void OnDrag(const PointerEvent& event) override;
  void OnKey(const KeyPressed& key) override;
  void OnText(std::string_view text) override;
  void OnComposition(std::string_view text, int cursor) override;
  void OnFocusLost() override;

 private:
  void Update(float dt) override;

  void RunShortcut(Key key);
  void MoveCaretTo(Vec2 screen, bool select);
  // Shows the editor's state and tells the listeners when the text has changed.
  void Commit();
  void ScrollToCaret();

  // Positions count the characters on show, the composition among them.
  size_t ShownCaret() const;
  float OffsetOf(size_t position) const;
  // In local space, as high as the line.
  Rect Span(size_t begin, size_t end) const;

  Node& viewport_;
  Label& label_;
  Label& placeholder_;
  LineEditor editor_;
  std::string committed_;
  std::string composition_;
  size_t compositionCursor_ = 0;
  float scroll_ = 0;
  float sinceCaretMoved_ = 0;
  Listeners<const std::string&> changed_;
  Listeners<> submitted_;
};

}  // namespace lantern::engine
