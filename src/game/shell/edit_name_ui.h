#pragma once

#include "engine/text/text_input.h"
#include "game/widgets/kit.h"

namespace lantern::game {

// The window in which the player changes the user name.
class EditNameUI : public Component {
 public:
  EditNameUI();

  // The window stays open when the name cannot be sent or the server cannot be reached.
  void FinishEdit();
  void Close() { GetNode().Hide(); }

 private:
  void OnEnable() override;

  Dialog dialog_;
  TextInput& nameInputField_;
  Label& refusal_;
};

}  // namespace lantern::game
