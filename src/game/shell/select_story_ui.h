#pragma once

#include "game/shell/select_story_layout.h"

namespace lantern::game {

// The main menu's choice of a story character and a hard level. The first start of a story plays its story board
// before the game begins.
class SelectStoryUI : public Component {
 public:
  SelectStoryUI();

  void StartStory();
  // Opens the story board of the selected story, whole.
  void ShowCurrentStory();
  void SwitchCharacter(bool next);
  void SwitchHardLevel();
  // Selects a story, at the hard level that is next for it. The portrait stays as it is.
  void SetCharacterData(int index);
  // Puts each story's character on the row of faces, and a lock on a place that no story fills.
  void SetCharacterBts();

 private:
  void OnEnable() override;

  void Refresh();
  bool IsStoryFinished() const;
  Routine TellAndBegin();

  SelectStoryLayout ui_ = BuildSelectStory(GetNode());
  int selectCharacterIndex_ = 0;
  int hardLevel_ = 0;
  int currentImgIndex_ = 0;
  bool finishStory_ = false;
  RoutineHandle starting_;
};

}  // namespace lantern::game
