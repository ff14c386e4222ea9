#pragma once

#include "engine/widgets/control.h"

namespace lantern::engine {

// A switch that a left click flips. It shows `mark` while it is on.
class Toggle : public Control, public ClickHandler {
 public:
  explicit Toggle(Node& mark, bool on = false) : mark_(mark.SetActive(on)) {}

  bool IsOn() const { return mark_.IsActive(); }
  // Calls the actions when the state changes.
  void SetOn(bool on) {
    if (on == IsOn()) return;
    mark_.SetActive(on);
    changed_.Call(on);
  }
  Toggle& OnChange(std::function<void(bool)> action) {
    changed_.Add(std::move(action));
    return *this;
  }

  void OnPointerClick(const PointerEvent& event) override {
    if (Accepts(event)) SetOn(!IsOn());
  }

 private:
  Node& mark_;
  Listeners<bool> changed_;
};

}  // namespace lantern::engine
