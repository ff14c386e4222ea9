#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/team_data.h"

namespace lantern {

// A story event: a row of the event table, or an event on the day's board.
struct EventDetails {
  int eventID = 0;
  EventType eventType = EventType::None;
  int weight = 0;
  bool unknown = false;
  int titleID = 0;
  int descriptionID = 0;
  int targetID = 0;     // a card, or an `ItemType` for a search
  int enemyDataID = 0;  // above 0: a named packaged team; otherwise the turn's opponent
  int turnMin = 0;
  int turnMax = 99999;
  std::vector<EventOption> eventOptions;
  int rewardMoney = 0;
  int rewardExp = 0;
  int rewardEnergy = 0;
  std::vector<int> endingIDs;  // a text key for each option
  std::optional<TeamData> fighterData;
  int battleWinTextID = 0;
  int battleFailTextID = 0;
  int battleTieTextID = 0;
  bool delete_ = false;
  bool locked = false;

  // A fresh event for the board: unlocked, and still without a target or an opponent.
  EventDetails Copy() const {
    EventDetails copy = *this;
    copy.eventID = copy.targetID = 0;
    copy.fighterData.reset();
    copy.delete_ = copy.locked = false;
    return copy;
  }

  LANTERN_FIELDS(EventDetails, eventID, eventType, weight, unknown, titleID, descriptionID, targetID, enemyDataID,
                 turnMin, turnMax, eventOptions, rewardMoney, rewardExp, rewardEnergy, endingIDs, fighterData,
                 battleWinTextID, battleFailTextID, battleTieTextID, delete_, locked)
};

struct EventData_SO {
  std::vector<EventDetails> eventList;

  LANTERN_FIELDS(EventData_SO, eventList)
};

// A story character: the first teammate of a story game, and the sites that it deals.
struct CharacterStory {
  int characterID = 0;
  int teamNameTextID = 0;
  std::string characterImg;  // the portrait's name
  int descriptionID = 0;
  std::vector<Site> siteList;

  LANTERN_FIELDS(CharacterStory, characterID, teamNameTextID, characterImg, descriptionID, siteList)
};

struct CharacterStoryData_SO {
  std::vector<CharacterStory> characterStoryList;

  LANTERN_FIELDS(CharacterStoryData_SO, characterStoryList)
};

// One step of a house dialog: a line, and up to three answers.
struct DialogPiece {
  static constexpr int kOptions = 3;

  struct Option {
    int textId;      // 0 or less: not offered
    int nextTextId;  // the `dialogId` that follows; 0 or less: none
    const std::vector<ActionUnit>& result;
  };

  int dialogId = 0;
  int contentId = 0;
  int option0TextId = 0;
  int option0NextTextId = 0;
  std::vector<ActionUnit> option0Result;
  int option1TextId = 0;
  int option1NextTextId = 0;
  std::vector<ActionUnit> option1Result;
  int option2TextId = 0;
  int option2NextTextId = 0;
  std::vector<ActionUnit> option2Result;
  float delay = 0;  // extra seconds before the line shows

  // Nothing for an index outside 0 to 2.
  std::optional<Option> GetOption(int index) const {
    switch (index) {
      case 0: return Option{option0TextId, option0NextTextId, option0Result};
      case 1: return Option{option1TextId, option1NextTextId, option1Result};
      case 2: return Option{option2TextId, option2NextTextId, option2Result};
      default: return std::nullopt;
    }
  }

  LANTERN_FIELDS(DialogPiece, dialogId, contentId, option0TextId, option0NextTextId, option0Result, option1TextId,
                 option1NextTextId, option1Result, option2TextId, option2NextTextId, option2Result, delay)
};

struct DialogData_SO {
  std::vector<DialogPiece> dialogPieceList;

  // The first piece with that identifier, or null.
  const DialogPiece* GetDialogPiece(int dialogId) const {
    for (const DialogPiece& piece : dialogPieceList) {
      if (piece.dialogId == dialogId) return &piece;
    }
    return nullptr;
  }

  LANTERN_FIELDS(DialogData_SO, dialogPieceList)
};

}  // namespace lantern
