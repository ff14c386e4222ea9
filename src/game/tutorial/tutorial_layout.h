#pragma once

#include "game/common.h"

namespace lantern::game {

class TutorialDialog;

struct TutorialLayout {
  Node& stepAside;  // hides the whole layer while a window is open, without ending its step
  Node& contentGroup;
  Node& highlightRegion;
  Node& blocker;  // takes the pointer in the highlight too
  Node& arrow;
  TutorialDialog& dialog;
};

TutorialLayout BuildTutorial(Node& root);

}  // namespace lantern::game
