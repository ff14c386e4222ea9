/*
 * Assembles the pieces that the shell's views share from the kit's boxes, panels and pictures, and
 * ties the endless tweens to AnimateWhileShown so that they run only while their node is shown.
 */
#include "game/shell/shell_kit.h"

#include "engine/engine.h"
#include "game/widgets/window_fitting.h"

namespace lantern::game {

Stepper AddStepper(Node& parent, std::string name, Box box) {
  Node& stepper = AddBox(parent, std::move(name), box);
  // The arrows end flush with the box and leave 20 units on either side of the plate: a 600 by 100
  // box gives arrows 90 wide at -255 and 255, and a plate 380 wide.
  const Vec2 arrow{box.size.y * 0.9f, box.size.y * 1.1f};
  const float arrowX = (box.size.x - arrow.x) / 2;
  const Vec2 plate{box.size.x - 2 * arrow.x - 40, box.size.y};
  AddPanel(stepper, PanelStyle::Plate, {.size = plate}).Tinted(theme::kSand);
  return {AddPictureButton(stepper, "Last", {{-arrowX, 0}, arrow}, "ui/arrow_left"),
          AddPictureButton(stepper, "Next", {{arrowX, 0}, arrow}, "ui/arrow_right"),
          AddLabel(stepper, {.size = plate - Vec2(50, 20)}, theme::kButtonText).Bold()};
}

Button& AddSideButton(Node& parent, std::string name, int textKey, Sprite icon, Vec2 at) {
  return AddButton(parent, std::move(name), {at, {470, 160}},
                   {.textKey = textKey, .icon = icon, .textSize = theme::kBodyText});
}

Node& AddFog(Node& parent) {
  constexpr float kDrift = 300;
  Node& fog = parent.Add("Fog").Sized(kCanvasSize).With<WindowResizeFitter>();
  // The band is 600 wider than the canvas, so at either end of its 300-unit drift it still reaches
  // both sides.
  Node& band = fog.Add("Band").Anchored(kBottom).Sized(kCanvasSize.x + 2 * kDrift, 800).SetAlpha(0.55f);
  band.With<Image>("backdrops/fog").With<WindowResizeAntiFitter>(0.5f).Attach<AnimateWhileShown>([](Node& node) {
    Move(node.At(-kDrift, 150), {kDrift, 150}, 16).Eased(Ease::InOutSine).Looped(kForever, LoopMode::Yoyo);
  });
  return fog;
}

void OpenOutsidePage(Engine& engine, const std::string& address) {
  if (!address.empty()) engine.GetWindow().OpenLink(address);
}

void Breathe(Node& node, float seconds) {
  node.Attach<AnimateWhileShown>([seconds](Node& shown) {
    Scale(shown.Scaled(1), {0.992f, 1.016f}, seconds).Eased(Ease::InOutSine).Looped(kForever, LoopMode::Yoyo);
  });
}

}  // namespace lantern::game
