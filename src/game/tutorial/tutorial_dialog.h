#pragma once

#include <string>

#include "game/widgets/kit.h"

namespace lantern::game {

// The guide's head and what she says. A hint at how to go on follows when there has been time to read.
class TutorialDialog : public Component {
 public:
  TutorialDialog();

  // Ends when the hint is up.
  Routine SetDialog(std::string content, std::string continueDes);

 private:
  Label& dialogContent_;
  Label& continueText_;
};

}  // namespace lantern::game
