#pragma once

#include <vector>

#include "game/common.h"

namespace lantern::game {

class Shot;

// One character's story: a page of shots under a title, and the sheet that concludes it.
struct StoryShotList {
  Node& page;
  Node& title;
  std::vector<Shot*> shotList;
  Node& conclusion;
};

struct StoryBoardLayout {
  Node& storyCanvasGroup;                // holds every page
  std::vector<StoryShotList> storyList;  // in the order of the story characters
  Node& continueText;
};

StoryBoardLayout BuildStoryBoard(Node& root);

}  // namespace lantern::game
