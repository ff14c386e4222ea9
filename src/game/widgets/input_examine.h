#pragma once

#include "engine/text/text_input.h"
#include "engine/text/utf8.h"
#include "game/common.h"

namespace lantern::game {

// The most characters that a user name may have.
inline constexpr int kUserNameLimit = 16;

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

}  // namespace lantern::game
