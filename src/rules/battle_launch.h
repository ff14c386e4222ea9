#pragma once

// Every battle starts here: the opponent is settled and built, the battle is fought to its end, and cleared up.

#include "model/team_data.h"

namespace lantern {

class CloudHandler;

enum class BattleKind {
  Turn,    // ends a turn: unspent money is lost, and the next turn follows
  Event,   // started by a story event: the money is kept, and the same turn goes on
  Replay,  // two stored teams, for the team database; neither side remains
  Silent,  // the same without records
};

// In a ranked run the server's team takes the place of `enemyData`. With neither, an `Error` is recorded.
// A run that is over has no more battles of its own.
void LaunchBattle(CloudHandler& run, const TeamData* enemyData, BattleKind kind);

// A replay or a silent battle with `team1` on the player's side, in that team's turn. Returns its result.
int BattleSimulate(CloudHandler& run, const TeamData& team1, const TeamData& team2, BattleKind kind);

// Shows a stored team on the player's side, without a battle.
void LoadTeamDataAndReturnViewData(CloudHandler& run, const TeamData& teamData);

}  // namespace lantern
