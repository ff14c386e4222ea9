#pragma once

// The pieces that layouts are made of. Each adds a child to `parent`, placed by its middle, and returns what a screen
// needs of it. A node that a test or the tutorial must find is given a name.

#include <string>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "game/widgets/theme.h"

namespace lantern::game {

struct Box {
  Vec2 at{0, 0};
  Vec2 size{0, 0};
};

Node& AddBox(Node& parent, std::string name, Box box);

// A picture that keeps its proportions inside the box.
Image& AddPicture(Node& parent, Sprite sprite, Box box);
// A picture behind everything else in `parent`, which it covers at any window shape and through a camera shake.
Image& AddBackdrop(Node& parent, Sprite sprite);
// A round, framed head; returns the picture inside.
Image& AddHead(Node& parent, Box box);

enum class PanelStyle { Paper, Wood, Dark, Plate };
Image& AddPanel(Node& parent, PanelStyle style, Box box);

// Centred, on one line, shrinking to fit the box.
Label& AddLabel(Node& parent, Box box, float textSize = theme::kBodyText, Color color = theme::kInk);
// The same, showing the text of a key in the language in use.
Label& AddText(Node& parent, int textKey, Box box, float textSize = theme::kBodyText, Color color = theme::kInk);
// Makes a label light with an ink outline, to stand on a picture.
Label& OverPicture(Label& label, Color color = theme::kPaper);

enum class ButtonStyle { Paper, Red, Jade };

struct ButtonLook {
  int textKey = 0;  // 0 for a label that the screen fills, or none at all beside an icon
  Sprite icon;      // left of the text
  ButtonStyle style = ButtonStyle::Paper;
  float textSize = theme::kButtonText;
};

// Its label and icon are found with GetInChildren<Label>() and Get<GeneralButton>()->SetIcon().
Button& AddButton(Node& parent, std::string name, Box box, const ButtonLook& look);
// A button that is nothing but a picture, such as an arrow.
Button& AddPictureButton(Node& parent, std::string name, Box box, Sprite sprite);

// A title on a lacquered board.
Node& AddPlaque(Node& parent, int titleKey);

// A layer that dims all behind it and takes the pointer.
Node& AddDimmer(Node& parent, std::string name);

struct Dialog {
  Node& root;     // fills the parent, dims it and starts hidden
  Node& frame;    // pops in when shown; content keeps 110 units from its edges and 170 from its top
  Button& close;  // named "Close"
};

// A framed window with a title.
Dialog AddDialog(Node& parent, std::string name, int titleKey, Vec2 size);

// Grows its node from one scale to another each time it is shown.
class PopIn : public Component {
 public:
  PopIn(float from, float to, float seconds = 0.15f) : from_(from), to_(to), seconds_(seconds) {}

 private:
  void OnEnable() override { Scale(GetNode().Scaled(from_), to_, seconds_).Eased(Ease::InOutSine); }

  float from_;
  float to_;
  float seconds_;
};

}  // namespace lantern::game
