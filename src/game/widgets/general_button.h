#pragma once

#include <optional>

#include "engine/input_events.h"
#include "game/common.h"

namespace lantern::engine {
class Button;
class Graphic;
class Image;
}  // namespace lantern::engine

namespace lantern::game {

// Brings the Button on its node to life: it breathes, swells under the pointer, squashes and sounds when it is clicked,
// and pales while it is not interactable.
class GeneralButton : public Component, public HoverHandler, public ClickHandler {
 public:
  struct Colors {
    Color darkColor;
    Color lightColor;
  };

  // Whatever is missing is skipped.
  struct Look {
    Node* face = nullptr;  // what is scaled; the button's own node when null
    Graphic* bg = nullptr;
    Graphic* line = nullptr;
    Graphic* text = nullptr;
    Image* icon = nullptr;
    Node* littleHandObj = nullptr;       // shown under the pointer
    bool touchShowText = false;          // the text too is shown only then
    std::optional<Colors> controlColor;  // swapped under the pointer
  };

  explicit GeneralButton(const Look& look);

  void SetIcon(Sprite icon);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnEnable() override;
  void LateUpdate(float dt) override;
  void Rest();
  void ShowHovered(bool hovered);
  Routine Squash();

  Look look_;
  Node& face_;
  Button& button_;
  bool paled_ = false;
};

}  // namespace lantern::game
