/*
 * Replays the queued events once per step, turning them into calls on handlers found by climbing
 * from a node under the pointer. A press opens a gesture that remembers the pressed node; movement
 * may turn it into a drag, and the release ends it as a drag or perhaps a click. Presses, releases
 * and touches pass through the pointer-move handling first, so position and hover are current
 * before anything else is decided. Handler lists hold Refs because a callback may destroy
 * components that are still to be told.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/scene_walk.h"
#include "engine/window.h"

namespace lantern::engine {
namespace {

// How often to look whether something has moved under a pointer that has not.
constexpr float kHoverCheckSeconds = 0.05f;

using Components = std::vector<Ref<Component>>;

template <class T, class Item>
bool Holds(const std::vector<T>& list, const Item& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Skipping a drag handler that declines leaves the node without a taker, unless it has another, so
// the search climbs on to an ancestor.
template <class Handler>
void AppendHandlers(const Node& node, Components& into) {
  for (Component* component : node.Components()) {
    const auto* handler = dynamic_cast<Handler*>(component);
    if (!handler || !component->IsActiveAndEnabled()) continue;
    if constexpr (std::is_same_v<Handler, DragHandler>) {
      if (!handler->TakesDrag()) continue;
    }
    into.emplace_back(component);
  }
}

// The handlers of the first node from `node` upwards that has any.
template <class Handler>
Components NearestHandlers(const Node* node) {
  Components found;
  for (; node && found.empty(); node = node->Parent()) AppendHandlers<Handler>(*node, found);
  return found;
}

// Reaches a component that an earlier handler has hidden, but not one that it has destroyed.
template <class Handler, class Event>
void Notify(const Components& components, void (Handler::*call)(Event), const std::decay_t<Event>& event) {
  for (const Ref<Component>& component : components) {
    // The cast holds because each list passed here was gathered for the same Handler.
    if (component && !component->GetNode().IsDestroyed()) (dynamic_cast<Handler&>(*component).*call)(event);
  }
}

Components Without(const Components& all, const Components& unwanted) {
  Components rest = all;
  std::erase_if(rest, [&](const Ref<Component>& component) { return Holds(unwanted, component); });
  return rest;
}

}  // namespace

Vec2 Input::PointerWorldPosition() const { return scene_.GetCamera().ToWorld(position_); }

bool Input::WasPressed(MouseButton button) const { return Holds(pressedButtons_, button); }

bool Input::WasPressed(Key key) const { return Holds(pressedKeys_, key); }

Node* Input::NodeAt(Vec2 screen) const { return SceneWalk::TopmostGraphic(scene_, screen); }

Node* Input::ColliderUnderPointer() const { return SceneWalk::TopmostCollider(scene_, position_); }

void Input::SetFocus(Component* component) {
  if (focus_ == component) return;
  // Read before focus_ changes. The old handler is told last, so a focus it sets from its callback
  // is not overwritten.
  KeyboardHandler* previous = Keyboard();
  focus_ = component;
  window_.SetTyping(component != nullptr);
  if (previous) previous->OnFocusLost();
}

KeyboardHandler* Input::Keyboard() const { return dynamic_cast<KeyboardHandler*>(focus_.Get()); }

void Input::Dispatch(float dt) {
  pressedButtons_.clear();
  pressedKeys_.clear();
  if (focus_ && !focus_->IsActiveAndEnabled()) SetFocus(nullptr);

  // Taking the whole queue first leaves events injected by a handler for the next step.
  for (const InputEvent& event : std::exchange(queue_, {})) {
    std::visit([this](const auto& specific) { Handle(specific); }, event);
    // The next event must find awake whatever this one has made.
    scene_.Settle();
  }
  sinceHoverCheck_ += dt;
  // Pointer moves reset the timer through RefreshHover, so this needs a quiet spell: with steps of
  // 0.02 s it runs on the third, at 0.06 s.
  if (sinceHoverCheck_ >= kHoverCheckSeconds) RefreshHover();
}

// Without a gesture, pressPosition falls back to the current position and the button to Left.
PointerEvent Input::MakeEvent() const {
  return {position_, gesture_ ? gesture_->pressPosition : position_, gesture_ ? gesture_->button : MouseButton::Left,
          pointerPresent_ ? NodeUnderPointer() : nullptr};
}

void Input::RefreshHover() {
  sinceHoverCheck_ = 0;
  const PointerEvent event = MakeEvent();
  Components hovered;
  for (const Node* node = event.target; node; node = node->Parent()) AppendHandlers<HoverHandler>(*node, hovered);

  // The list is replaced before the calls, and exits go before enters. A component in both lists
  // hears nothing: moving from a child to its parent exits only the child's handlers.
  const Components before = std::exchange(hovered_, hovered);
  Notify(Without(before, hovered), &HoverHandler::OnPointerExit, event);
  Notify(Without(hovered, before), &HoverHandler::OnPointerEnter, event);
}

void Input::BeginDragIfDue() {
  // Looked up from the pressed node, not from what is under the pointer now, and then fixed until
  // the drag ends.
  const Components handlers = NearestHandlers<DragHandler>(gesture_->pressed.Get());
  if (handlers.empty()) return;
  // The first handler's threshold decides for all on the node. At the default of 24, a distance of
  // exactly 24 is not yet a drag.
  const float threshold = dynamic_cast<DragHandler&>(*handlers.front()).DragThreshold();
  if (glm::distance(position_, gesture_->pressPosition) <= threshold) return;
  gesture_->dragging = true;
  gesture_->dragHandlers = handlers;
  Notify(handlers, &DragHandler::OnBeginDrag, MakeEvent());
}

void Input::Handle(const PointerMoved& event) {
  const bool moved = event.position != position_;
  position_ = event.position;
  pointerPresent_ = true;
  if (gesture_ && moved) {
    if (!gesture_->dragging) BeginDragIfDue();
    // Tested again rather than in an else, so the move that begins a drag also delivers its first
    // OnDrag.
    if (gesture_->dragging) Notify(gesture_->dragHandlers, &DragHandler::OnDrag, MakeEvent());
  }
  RefreshHover();
}

void Input::Handle(const PointerPressed& event) {
  // The release of this button was lost, as when another window took the pointer.
  if (gesture_ && gesture_->button == event.button) {
    // With no pressed node the made-up release cannot click, while a running drag still gets its
    // end.
    gesture_->pressed = nullptr;
    Handle(PointerReleased{position_, event.button});
  }
  Handle(PointerMoved{event.position});
  pressedButtons_.push_back(event.button);
  if (gesture_) return;

  Node* target = NodeUnderPointer();
  gesture_ = Gesture{event.button, position_, target};
  // Focus goes before OnPointerDown, so a handler that takes it there keeps it.
  if (focus_ && !(target && target->IsWithin(focus_->GetNode()))) SetFocus(nullptr);
  Notify(NearestHandlers<PressHandler>(target), &PressHandler::OnPointerDown, MakeEvent());
}

void Input::Handle(const PointerReleased& event) {
  Handle(PointerMoved{event.position});
  if (!gesture_ || gesture_->button != event.button) return;

  // Made while the gesture still exists, to carry its press position and button. The gesture is
  // then cleared before any callback, so IsDragging() is already false in OnEndDrag.
  const PointerEvent released = MakeEvent();
  const Gesture gesture = *std::exchange(gesture_, std::nullopt);
  if (gesture.dragging) {
    Notify(gesture.dragHandlers, &DragHandler::OnEndDrag, released);
  } else if (const Components handlers = NearestHandlers<ClickHandler>(released.target);
             handlers == NearestHandlers<ClickHandler>(gesture.pressed.Get())) {
    // Comparing handler lists, not nodes, lets a press on one child and a release on another click
    // their common ancestor.
    Notify(handlers, &ClickHandler::OnPointerClick, released);
  }
  RefreshHover();
}

void Input::Handle(const PointerLeftWindow&) {
  pointerPresent_ = false;
  RefreshHover();
}

void Input::Handle(const WheelTurned& event) {
  Notify(NearestHandlers<WheelHandler>(NodeUnderPointer()), &WheelHandler::OnWheel, event.notches);
}

void Input::Handle(const Touched& event) {
  // Only a Down claims the finger; until it lifts, events from others fail the next test.
  if (event.phase == Touched::Phase::Down && !finger_) finger_ = event.finger;
  if (finger_ != event.finger) return;
  switch (event.phase) {
    case Touched::Phase::Down: Handle(PointerPressed{event.position}); break;
    case Touched::Phase::Move: Handle(PointerMoved{event.position}); break;
    case Touched::Phase::Up:
      finger_.reset();
      Handle(PointerReleased{event.position});
      // A lifted finger points at nothing, so whatever it hovered over gets its exit.
      Handle(PointerLeftWindow{});
      break;
  }
}

void Input::Handle(const KeyPressed& event) {
  // Repeats of a held key reach the focused handler but do not count for WasPressed.
  if (!event.repeat) pressedKeys_.push_back(event.key);
  if (KeyboardHandler* keyboard = Keyboard()) keyboard->OnKey(event);
}

void Input::Handle(const TextTyped& event) {
  if (KeyboardHandler* keyboard = Keyboard()) keyboard->OnText(event.text);
}

void Input::Handle(const TextComposed& event) {
  if (KeyboardHandler* keyboard = Keyboard()) keyboard->OnComposition(event.text, event.cursor);
}

}  // namespace lantern::engine
