#pragma once

#include "game/story/opening_layout.h"

namespace lantern::game {

// One picture of the opening. A text key of 0 or less is no line.
struct StoryPiece {
  Sprite storyImg;
  int upTextID = 0;
  int downTextID = 0;
  StoryAnim storyAnim = StoryAnim::ZoomUp;
};

// The tale that a new ranked player sees, and the choice of a name. It plays each time its node is shown, and the name
// window stays until the server has made the user and the ranked game has begun.
class OpeningStory : public Component {
 public:
  OpeningStory();

  // From the first picture.
  void PlayStory();
  // Proposes a random name.
  void OpenNameWindow();
  void StartGame();

 private:
  void OnEnable() override { PlayStory(); }

  Routine TellStory();
  Routine TypeLine(Label& line, int textKey, float pauseSeconds);
  void ClearLines();
  bool Register();
  void Refuse(int reasonKey);

  OpeningLayout ui_ = BuildOpening(GetNode());
  std::vector<StoryPiece> openingStoryPieces_;
};

}  // namespace lantern::game
