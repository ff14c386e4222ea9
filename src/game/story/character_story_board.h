#pragma once

#include "engine/input_events.h"
#include "game/story/story_board_layout.h"

namespace lantern::game {

// A story character's tale in pictures: played shot by shot up to its conclusion, which raises FinishStoryEvent, or
// shown whole until a click. MainMenuUI makes it, on a hidden node that fills the world and takes the pointer.
class CharacterStoryBoard : public Component, public PressHandler {
 public:
  // Takes the place of whatever the board was showing. A story that has no board ends at once.
  Routine PlayStory(int index, bool play);

  void OnPointerDown(const PointerEvent& event) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine PlayShots();
  Routine PlayConclusion();
  void StopTelling();
  void Finish() const;

  StoryBoardLayout ui_ = BuildStoryBoard(GetNode());
  const StoryShotList* story_ = nullptr;
  RoutineHandle telling_;
  bool zoomedIn_ = false;
  bool inputEnable_ = false;
  bool isPlayMode_ = false;
  bool finishConclusion_ = false;
};

}  // namespace lantern::game
