#pragma once

#include "game/services/config.h"
#include "game/services/singleton.h"
#include "game/shell/main_menu_layout.h"

namespace lantern::game {

class CharacterStoryBoard;
class EditNameUI;
class RankingListUI;

// Where every game starts: the ranked campaign and the story selection, with the user's panel and the windows for the
// ranking and the name. It also holds the story board, which covers all of these while it is open.
class MainMenuUI : public Singleton<MainMenuUI> {
 public:
  explicit MainMenuUI(const Config& config);

  void NewCampaign();
  // Opens the story selection.
  void NewStory();
  void ExitStoryUI();
  // For the button of a feature that is not offered.
  void NullFunc();

  void OpenRankingList();
  void CloseRankingList();
  void OpenEditNameWindow();
  void CloseEditNameWindow();
  // Shot by shot when `play` is set, otherwise whole.
  void OpenCharacterStory(int index, bool play);
  void CloseCharacterStory();
  // The ranking and name windows, so that the menu opens bare when it is next shown.
  void CloseWindows();

 private:
  void OnEnable() override;
  void Update(float dt) override;

  void BindButtons();
  void BindLinks(const Config& config);
  void ShowFront();
  void FetchUser();
  void Refresh();

  const bool hasChatGroup_;
  MainMenuLayout ui_ = BuildMainMenu(GetNode());
  Node& selectStoryUI_;
  RankingListUI& rankingList_;
  EditNameUI& editNameWindow_;
  CharacterStoryBoard& storyBoard_;
};

}  // namespace lantern::game
