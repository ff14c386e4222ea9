#pragma once

#include "engine/text/text_input.h"
#include "game/widgets/kit.h"

namespace lantern::game {

// Which team to show, and what can be done with the whole list.
struct DataBaseBrowser {
  TextInput& storyCharacterIndexInput;
  TextInput& hardLevelInput;
  TextInput& turnInput;
  TextInput& dataIndexInput;
  Button& lastDataBt;
  Button& loadDataBt;
  Button& nextDataBt;
  Label& totalDataNumber;
  Label& index;
  Label& score;
  TextInput& battleIndex1;
  TextInput& battleIndex2;
  Button& battleSimulationBt;
  Button& refreshScoreBt;
};

// The loaded team, and what can be done with it.
struct DataBaseTeamPanel {
  Node& dataContent;
  Image& headIcon;
  Label& teamName;
  Label& timeText;
  Node& bagSlotParent;
  TextInput& teamNameInput;
  TextInput& editTurnInput;
  TextInput& teamHeadInput;
  Button& editTeamInfoBt;
  TextInput& editFighterIndexInput;
  TextInput& editFighterIdInput;
  TextInput& editAttackInput;
  TextInput& editLifeInput;
  Button& editFighterBt;
  Button& copyDataBt;
  Button& deleteDataBt;
};

struct DataBaseLayout {
  Button& returnBt;
  DataBaseBrowser browser;
  DataBaseTeamPanel team;
};

DataBaseLayout BuildDataBase(Node& root);

}  // namespace lantern::game
