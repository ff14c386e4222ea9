#pragma once

#include <string_view>

#include "game/widgets/kit.h"

namespace lantern::game {

// A dark panel that sizes its own node to a text.
class TextTip : public Component {
 public:
  explicit TextTip(float maxTextWidth, Vec2 alignment = kLeft);

  void SetText(std::string_view text);

 private:
  float maxTextWidth_;
  Label& text_;
};

// Explains a term: its icon, its name and what it does. It sizes its own node.
class DicTip : public Component {
 public:
  DicTip();

  void SetDicTip(Sprite icon, std::string_view name, std::string_view description);

 private:
  Image& termIcon_;
  Label& termName_;
  Label& description_;
};

// A message that shows for a while. It starts invisible.
class ToastTip : public TextTip {
 public:
  ToastTip();

  // A message that is still showing gives way, and the new one gets its full time.
  void ShowToast(std::string_view content, float seconds);

 private:
  Routine ToastCoroutine(float seconds);
};

// Pops its node in each time it is shown.
class SwitchCharacterTip : public PopIn {
 public:
  SwitchCharacterTip() : PopIn(0.6f, 1) {}
};

}  // namespace lantern::game
