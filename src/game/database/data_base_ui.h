#pragma once

#include <vector>

#include "game/database/data_base_layout.h"
#include "model/view_data.h"

namespace lantern::game {

class SlotUI;

// The developers' screen for the packaged teams: it browses them by story, hard level and turn, replays battles
// between them, scores them and deletes them. Its changes last until the program ends.
class DataBaseUI : public Component {
 public:
  DataBaseUI();

  static void ReturnToMainMenu();

 private:
  // Names a team by its list, its turn, and its number among the teams of that turn, from 1.
  struct Choice {
    int story = 0;
    int hardLevel = 0;
    int turn = 1;
    int dataIndex = 1;
  };

  void OnEnable() override;

  // The team's position in the list in use, or -1. Also shows how many teams that turn has.
  int ExistData(int turn, int dataIndex) const;
  int CurrentPosition() const { return ExistData(current_.turn, current_.dataIndex); }

  void LoadDefaults();
  void LoadData();
  // A choice that names no team leaves the current one, and its list, in place.
  void Load(Choice choice);
  void ShowTeam(int position) const;
  void ShowDateAndScore() const;
  void OnUpdateDisplay(const ViewData& viewData);

  void Browse(int step);
  void DeleteData();
  void SimulateBattle() const;
  void RefreshScore() const;
  void CopyData() const;
  void EditFighter() const;
  void EditTeamInfo() const;

  DataBaseLayout ui_ = BuildDataBase(GetNode());
  std::vector<SlotUI*> bagSlots_;
  Choice current_;
};

}  // namespace lantern::game
