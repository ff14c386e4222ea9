#include "game/widgets/kit.h"

#include <algorithm>

#include "game/services/localization.h"
#include "game/widgets/general_button.h"

namespace lantern::game {
namespace {

// Beyond the screen's edges, by more than the camera shakes.
constexpr float kBackdropOverhang = 30;
// The face of a button picture lies above its shadow.
constexpr float kButtonFaceLift = 8;
constexpr float kButtonPadding = 34;
// The thin line inside a button's face runs 25 units under its top edge and 41 over its bottom edge.
constexpr float kButtonInnerLineDepth = 25 + 41;
// Left between the ink of a Chinese sign and that line, above and below together.
constexpr float kSignMargin = 6;

Sprite ButtonSprite(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Red: return "ui/button_red";
    case ButtonStyle::Jade: return "ui/button_jade";
    default: return "ui/button_paper";
  }
}

// Chinese signs fill their square where Latin letters do not, so on a low button the larger signs would cross the
// face's inner line; there they grow only as far as it leaves them a margin, and never shrink.
float IdeographScale(float buttonHeight, float textSize) {
  const float room = buttonHeight - kButtonInnerLineDepth - kSignMargin;
  return std::clamp(room / textSize, 1.f, theme::kButtonIdeographScale);
}

}  // namespace

Node& AddBox(Node& parent, std::string name, Box box) { return parent.Add(std::move(name)).At(box.at).Sized(box.size); }

Image& AddPicture(Node& parent, Sprite sprite, Box box) {
  return AddBox(parent, "Picture", box).Attach<Image>(sprite).PreserveAspect();
}

Image& AddBackdrop(Node& parent, Sprite sprite) {
  return parent.Add("Backdrop")
      .Stretched(-kBackdropOverhang, -kBackdropOverhang)
      .SendToBack()
      .Attach<Image>(sprite)
      .Cover();
}

Image& AddHead(Node& parent, Box box) {
  Node& head = AddBox(parent, "Head", box).With<Image>("ui/head_back");
  Image& picture = AddPicture(head, {}, {.size = box.size * 0.8f});
  AddPicture(head, "ui/head_frame", {.size = box.size});
  return picture;
}

Image& AddPanel(Node& parent, PanelStyle style, Box box) {
  Node& panel = AddBox(parent, "Panel", box);
  switch (style) {
    case PanelStyle::Wood: return panel.Attach<Image>("ui/panel_wood").Sliced(64);
    case PanelStyle::Dark: return panel.Attach<Image>("ui/panel_dark").Sliced(64);
    case PanelStyle::Plate: return panel.Attach<Image>("ui/plate").Sliced(40);
    default: return panel.Attach<Image>("ui/panel_paper").Sliced(64);
  }
}

Label& AddLabel(Node& parent, Box box, float textSize, Color color) {
  return AddBox(parent, "Label", box).Attach<Label>("", textSize).Tinted(color).ShrinkToFit(theme::kSmallestText);
}

Label& AddText(Node& parent, int textKey, Box box, float textSize, Color color) {
  Label& label = AddLabel(parent, box, textSize, color);
  label.GetNode().Attach<LocalizationText>(textKey);
  return label;
}

Label& OverPicture(Label& label, Color color) {
  return label.Tinted(color).Outlined(theme::kInk, label.Style().size / 12);
}

Button& AddButton(Node& parent, std::string name, Box box, const ButtonLook& look) {
  Node& node = AddBox(parent, std::move(name), box);
  Button& button = node.Attach<Button>();
  Node& face = node.Add("Face").Stretched();
  face.Attach<Image>(ButtonSprite(look.style)).Sliced(56);

  Box text{{0, kButtonFaceLift}, box.size - Vec2(2 * kButtonPadding, 3 * kButtonFaceLift)};
  Image* icon = nullptr;
  if (look.icon) {
    const float side = box.size.y * 0.6f;
    const float x = look.textKey ? (side - text.size.x) / 2 : 0;
    icon = &AddPicture(face, look.icon, {{x, kButtonFaceLift}, {side, side}});
    text.at.x += side / 2;
    text.size.x -= side;
  }
  if (look.textKey || !look.icon) {
    const bool onPaper = look.style == ButtonStyle::Paper;
    AddText(face, look.textKey, text, look.textSize, onPaper ? theme::kInk : theme::kPaper)
        .Bold()
        .ScaleIdeographs(IdeographScale(box.size.y, look.textSize));
  }
  node.Attach<GeneralButton>(GeneralButton::Look{.face = &face, .icon = icon});
  return button;
}

Button& AddPictureButton(Node& parent, std::string name, Box box, Sprite sprite) {
  Node& node = AddBox(parent, std::move(name), box);
  Button& button = node.Attach<Button>();
  Image& picture = AddPicture(node, sprite, {.size = box.size});
  node.Attach<GeneralButton>(GeneralButton::Look{.face = &picture.GetNode(), .icon = &picture});
  return button;
}

Node& AddPlaque(Node& parent, int titleKey) {
  Node& plaque = parent.Add("Title").Sized(860, 192);
  plaque.Attach<Image>("ui/title_plaque").Sliced({144, 0});
  AddText(plaque, titleKey, {.size = {620, 130}}, theme::kHeadingText, theme::kPaper).Bold();
  return plaque;
}

Node& AddDimmer(Node& parent, std::string name) {
  return parent.Add(std::move(name)).Stretched().With<Image>(theme::kDim).With<HitArea>();
}

Dialog AddDialog(Node& parent, std::string name, int titleKey, Vec2 size) {
  Node& root = AddDimmer(parent, std::move(name)).Hide();
  Node& frame = root.Add("Frame").Sized(size).With<PopIn>(0.9f, 1.f);
  frame.Attach<Image>("ui/window_frame").Sliced(160);

  AddPlaque(frame, titleKey).Anchored(kTop).At(0, -30);

  Button& close = AddPictureButton(frame, "Close", {{-50, -50}, {150, 150}}, "ui/close");
  close.GetNode().Anchored(kTopRight);
  return {root, frame, close};
}

}  // namespace lantern::game
