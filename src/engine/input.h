#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input_events.h"
#include "engine/node.h"

namespace lantern::engine {

class Window;

// Turns raw events, real or injected, into calls on the components' handlers, and answers what happened this frame.
class Input {
 public:
  Input(Scene& scene, Window& window) : scene_(scene), window_(window) {}

  // Queues an event for the next step.
  void Inject(InputEvent event) { queue_.push_back(std::move(event)); }

  // In screen space. After a touch, where the finger last was.
  Vec2 PointerPosition() const { return position_; }
  Vec2 PointerWorldPosition() const;
  // Whether the button or key went down in this frame, whoever handled it.
  bool WasPressed(MouseButton button) const;
  bool WasPressed(Key key) const;
  bool IsDragging() const { return gesture_ && gesture_->dragging; }

  // The topmost node whose hittable graphic takes the pointer there, or null.
  Node* NodeAt(Vec2 screen) const;
  Node* NodeUnderPointer() const { return NodeAt(position_); }
  bool IsPointerOverInterface() const { return NodeUnderPointer() != nullptr; }
  // The topmost node with an enabled Collider under the pointer, whatever interface covers it, or null.
  Node* ColliderUnderPointer() const;

  // Sends keys and text to a component that is a KeyboardHandler, or to nobody. It loses the focus when it is disabled
  // or the pointer is pressed outside its node.
  void SetFocus(Component* component);
  Component* Focus() const { return focus_.Get(); }

  // Handles the queued events; the engine calls it once per step.
  void Dispatch(float dt);

 private:
  // From a press to its release. There is one at a time; another button meanwhile starts nothing.
  struct Gesture {
    MouseButton button;
    Vec2 pressPosition;
    Ref<Node> pressed;
    bool dragging = false;
    std::vector<Ref<Component>> dragHandlers;
  };

  void Handle(const PointerMoved& event);
  void Handle(const PointerPressed& event);
  void Handle(const PointerReleased& event);
  void Handle(const PointerLeftWindow& event);
  void Handle(const WheelTurned& event);
  void Handle(const Touched& event);
  void Handle(const KeyPressed& event);
  void Handle(const TextTyped& event);
  void Handle(const TextComposed& event);
  void RefreshHover();
  void BeginDragIfDue();
  PointerEvent MakeEvent() const;
  KeyboardHandler* Keyboard() const;

  Scene& scene_;
  Window& window_;
  std::vector<InputEvent> queue_;
  Vec2 position_{0, 0};
  bool pointerPresent_ = false;
  float sinceHoverCheck_ = 0;
  std::vector<Ref<Component>> hovered_;
  std::optional<Gesture> gesture_;
  std::optional<std::int64_t> finger_;
  std::vector<MouseButton> pressedButtons_;
  std::vector<Key> pressedKeys_;
  Ref<Component> focus_;
};

}  // namespace lantern::engine
