#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/geometry.h"

namespace lantern::engine {

class Node;

enum class MouseButton { Left, Right };
// The letters are there for the editing shortcuts; typed characters arrive as text.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Home, End, A, C, V, X };

// --- What the window reports and tests inject. Positions are in screen space.

struct PointerMoved {
  Vec2 position;
};
struct PointerPressed {
  Vec2 position;
  MouseButton button = MouseButton::Left;
};
struct PointerReleased {
  Vec2 position;
  MouseButton button = MouseButton::Left;
};
struct PointerLeftWindow {};
struct WheelTurned {
  float notches = 0;  // Positive away from the player, which scrolls up.
};
// The first finger down acts as the pointer with its left button; further fingers are ignored.
struct Touched {
  enum class Phase { Down, Move, Up };
  Phase phase = Phase::Down;
  Vec2 position;
  std::int64_t finger = 0;
};
struct KeyPressed {
  Key key = Key::Escape;
  bool control = false;
  bool shift = false;
  bool repeat = false;
};
struct TextTyped {
  std::string text;
};
// The input method's unfinished text; empty when it is done or given up.
struct TextComposed {
  std::string text;
  int cursor = 0;  // In characters.
};

using InputEvent = std::variant<PointerMoved, PointerPressed, PointerReleased, PointerLeftWindow, WheelTurned, Touched,
                                KeyPressed, TextTyped, TextComposed>;

// --- What components receive. A component derives from the handlers it needs, beside Component. An event starts at the
// node whose hittable graphic is under the pointer and climbs to the first node with an enabled handler of its kind,
// where every such handler gets it.

struct PointerEvent {
  Vec2 position{0, 0};       // In screen space.
  Vec2 pressPosition{0, 0};  // Where the button went down.
  MouseButton button = MouseButton::Left;
  Node* target = nullptr;  // What is under the pointer now; at the end of a drag, the drop target.
};

// Unlike the other events, these reach every node from the one under the pointer up to the root. An enter is always
// followed by an exit, even when the node has been hidden meanwhile.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;

 protected:
  ~HoverHandler() = default;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

 protected:
  ~PressHandler() = default;
};

// A press and a release of either button on the same node, with no drag between them.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

// A drag begins when the pointer has moved a little with either button down. One that has begun always ends, even when
// the node has been hidden meanwhile.
class DragHandler {
 public:
  // False passes the drag on to the ancestors, such as a scroll view.
  virtual bool TakesDrag() const { return true; }
  // How far the pointer must move, in canvas units; a press that wanders less is still a click.
  virtual float DragThreshold() const { return 24; }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

// For the component given to Input::SetFocus.
class KeyboardHandler {
 public:
  virtual void OnKey(const KeyPressed& key) = 0;
  virtual void OnText(std::string_view text) = 0;
  virtual void OnComposition(std::string_view text, int cursor) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~KeyboardHandler() = default;
};

}  // namespace lantern::engine
