#pragma once

#include "engine/text/text_input.h"
#include "engine/text/utf8.h"
#include "engine/widgets/image.h"
#include "game/widgets/theme.h"
#include "model/user_records.h"

namespace lantern::game {

// Cuts what is typed or pasted into the TextInput on its node to a number of characters. Attach the input first.
class InputExamine : public Component {
 public:
  explicit InputExamine(int characterLimit) {
    TextInput& input = *GetNode().Get<TextInput>();
    input.OnChange([&input, limit = static_cast<size_t>(characterLimit)](const std::string& text) {
      if (CountCharacters(text) > limit) input.SetText(FirstCharacters(text, limit));
    });
  }
};

// The framed field, named "Input", in which a user name is typed.
inline TextInput& AddNameInput(Node& parent, Vec2 at) {
  Node& box = parent.Add("Input").At(at).Sized(1200, 160);
  box.Attach<Image>("ui/input_box").Sliced(40);
  TextInput& input = box.Attach<TextInput>(theme::kButtonText, theme::kInk).Padded(50);
  box.Attach<InputExamine>(kUserNameLimit);
  return input;
}

}  // namespace lantern::game
