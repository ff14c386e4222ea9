#pragma once

#include <vector>

#include "rules/cloud_handler.h"
#include "rules/command_dispatcher.h"

namespace lantern::autoplay {

// A player's place at the game, standing in for the screens. It passes commands on, and remembers what the records
// would have put in front of the player: a pick-one panel or a house dialog.
class Seat : private RulesHost {
 public:
  Seat(const Content& content, OpponentLists opponents, Random& random);

  // A story game against the packaged teams of that story and hard level.
  void NewGame(int storyIndex, int hardLevel, int startCharacter);
  const CharacterStory& story(int index) const { return content_.characterStoryData.characterStoryList.at(index); }
  void Send(Command command, int para1 = 0, int para2 = 0) { dispatcher_.TransferCommand(command, para1, para2); }
  const CloudHandler& run() const { return *dispatcher_.cloudHandler(); }

  // Empty while no pick-one panel is open.
  const std::vector<int>& choices() const { return choices_; }
  void Pick(int index);

  // Null while no house is open.
  const DialogPiece* dialog() const { return dialog_; }
  // Answers the open dialog, and throws the die when the answer was a bet. Throws `DataError` in an endless dialog.
  void Answer(int option);

  // The team as it went into the last battle.
  const TeamData& lastTeam() const { return lastTeam_; }
  CommandDispatcher& dispatcher() { return dispatcher_; }

 private:
  void TransferReply(std::vector<ViewData> records) override;
  RulesSwitches GetSwitches() const override { return {.saveIntoLocalFile = true}; }
  void SaveTeamData(const TeamData& team, bool /*upLoad*/) override { lastTeam_ = team; }

  const Content& content_;
  Random& random_;
  CommandDispatcher dispatcher_;
  std::vector<int> choices_;
  const DialogPiece* dialog_ = nullptr;
  int answers_ = 0;
  TeamData lastTeam_;
};

// The first act of that type, or null.
const ActionUnit* FindAct(const std::vector<ActionUnit>& program, ActType type);

}  // namespace lantern::autoplay
