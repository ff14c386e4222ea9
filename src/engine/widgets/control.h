#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/graphic.h"
#include "engine/input_events.h"

namespace lantern::engine {

// The actions bound to a control, called in the order they were added.
template <class... Args>
class Listeners {
 public:
  void Add(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  void Call(Args... args) const {
    // On a copy, because a listener may add another.
    for (const auto& listener : std::vector(listeners_)) listener(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

// The base of buttons, toggles and scrollbars: takes the pointer in its node's rectangle and has no look of its own.
// One that is not interactable still blocks the pointer.
class Control : public HitArea {
 public:
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

 protected:
  bool Accepts(const PointerEvent& event) const { return interactable_ && event.button == MouseButton::Left; }

 private:
  bool interactable_ = true;
};

}  // namespace lantern::engine
