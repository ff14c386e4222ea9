#pragma once

// Pieces that the title page, the menus and the settings share.

#include <functional>
#include <string>

#include "game/widgets/kit.h"

namespace lantern::game {

// A value between two arrows, which are named "Last" and "Next".
struct Stepper {
  Button& last;
  Button& next;
  Label& text;
};

Stepper AddStepper(Node& parent, std::string name, Box box);

// A paper button with an icon, for the things that a menu offers on the side.
Button& AddSideButton(Node& parent, std::string name, int textKey, Sprite icon, Vec2 at = {0, 0});

// Mist that drifts along the bottom of the screen.
Node& AddFog(Node& parent);

// Opens the page in the system's browser. An empty address opens nothing.
void OpenOutsidePage(Engine& engine, const std::string& address);

// Starts its node's tweens each time the node is shown, and stops them while it is hidden.
class AnimateWhileShown : public Component {
 public:
  explicit AnimateWhileShown(std::function<void(Node&)> animate) : animate_(std::move(animate)) {}

 private:
  void OnEnable() override { animate_(GetNode()); }
  void OnDisable() override { KillTweens(GetNode()); }

  std::function<void(Node&)> animate_;
};

// Makes a picture that stands on its pivot breathe.
void Breathe(Node& node, float seconds);

}  // namespace lantern::game
