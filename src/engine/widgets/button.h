#pragma once

#include "engine/widgets/control.h"

namespace lantern::engine {

// Calls its actions on a left click.
class Button : public Control, public ClickHandler {
 public:
  Button& OnClick(std::function<void()> action) {
    clicked_.Add(std::move(action));
    return *this;
  }

  void OnPointerClick(const PointerEvent& event) override {
    if (Accepts(event)) clicked_.Call();
  }

 private:
  Listeners<> clicked_;
};

}  // namespace lantern::engine
