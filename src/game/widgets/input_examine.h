#pragma once

#include <algorithm>

#include "engine/engine.h"
#include "engine/text/fonts.h"
#include "engine/text/text_input.h"
#include "engine/text/utf8.h"
#include "engine/widgets/image.h"
#include "game/widgets/theme.h"
#include "model/user_records.h"
#include "net/frames.h"
#include "net/sensitive_words.h"

namespace lantern::game {

// Cuts what is typed or pasted into the TextInput on its node to a number of characters, and leaves out the
// characters that the game's typeface cannot draw (emoji, for one), which every board would show as boxes. Attach the
// input first.
class InputExamine : public Component {
 public:
  explicit InputExamine(int characterLimit) {
    TextInput& input = *GetNode().Get<TextInput>();
    Font& face = GetEngine().GetFonts().Face(false);
    input.OnChange([&input, &face, limit = static_cast<size_t>(characterLimit)](const std::string& text) {
      std::u32string characters = DecodeUtf8(text);
      std::erase_if(characters, [&face](char32_t character) { return !face.Draws(character); });
      if (characters.size() > limit) characters.resize(limit);
      if (std::string shown = EncodeUtf8(characters); shown != text) input.SetText(shown);
    });
  }
};

// Why a user name cannot be sent, if it cannot.
enum class NameFault { None, Blank, Separator };

// A name that shows nothing would stand as a gap on every board that shows it; a "%" left by `filter`, through which
// the name is sent, would split the request.
inline NameFault ExamineName(std::string_view name, const net::SensitiveWords& filter) {
  if (ShowsNothingAsAName(name)) return NameFault::Blank;
  const bool splits = filter.RemoveSensitiveWords(name).find(net::kFieldSeparator) != std::string::npos;
  return splits ? NameFault::Separator : NameFault::None;
}

// The key of the line that tells the player why a name is refused.
constexpr int RefusalTextOf(NameFault fault) { return fault == NameFault::Blank ? 120000408 : 120000406; }

// The framed field, named "Input", in which a user name is typed.
inline TextInput& AddNameInput(Node& parent, Vec2 at) {
  Node& box = parent.Add("Input").At(at).Sized(1200, 160);
  box.Attach<Image>("ui/input_box").Sliced(40);
  TextInput& input = box.Attach<TextInput>(theme::kButtonText, theme::kInk).Padded(50);
  box.Attach<InputExamine>(kUserNameLimit);
  return input;
}

}  // namespace lantern::game
