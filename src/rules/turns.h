#pragma once

// The start of a game, the cycle of its turns, and money and experience.

#include <vector>

#include "model/team_data.h"

namespace lantern {

class CloudHandler;

// Starts turn 1 on a fresh state. A `startCharacter` above 0 takes the first stand.
void NewGame(CloudHandler& run, bool tutorial, bool storyMode, const std::vector<Site>& siteList, int startCharacter);
// `addScore` is what the server last added, to be shown with the new round.
void StartTurn(CloudHandler& run, int addScore);
// Hands the turn-end records over as a batch of their own, and launches the battle.
void EndTurn(CloudHandler& run, const TeamData& enemyData);

// The income that the battle of that turn pays.
int GetTurnMoney(int turn);
// Keeps the money between 0 and its cap.
void AddMoney(CloudHandler& run, int amount);
// The caller has tested the price.
void SpendMoney(CloudHandler& run, int amount);
// Raises the level by one at most; what is left over waits for the next gain.
void AddExp(CloudHandler& run, int amount, bool site);

}  // namespace lantern
