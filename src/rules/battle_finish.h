#pragma once

namespace lantern {

class CloudHandler;

// Counts the result of a run's battle. Then either the run is over, or the rewards are paid and the player is back
// to preparing: in the next turn, or after an event's battle in the same one.
void DealBattleFinish(CloudHandler& run, int battleResult, bool eventBattle);

// Sends the summons home, and clears what fighters and the player's cards keep for one battle only.
void ResetPropertyAfterBattle(CloudHandler& run);

}  // namespace lantern
