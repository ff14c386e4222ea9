#pragma once

// How fighters join a side, change places and leave it.

#include "model/item_details.h"

namespace lantern {

class CloudHandler;
class Fighter;

// Makes the card a fighter on that stand, outside a battle.
Fighter& AddFighter(CloudHandler& run, ItemPtr card, bool site, int stand);
// The same for the player, on the first free stand.
Fighter& AddTeammate(CloudHandler& run, ItemPtr card);
bool IsTeamFull(const CloudHandler& run);

// Sends an animal or a character in ahead of its summoner, until the battle ends. `multipleProperty` multiplies its
// attack and life. A null card summons nothing.
void SummonFighter(CloudHandler& run, ItemPtr card, bool site, Fighter* summoner, int multipleProperty = 1);

// What becomes of a leaving fighter's equipment. With both, what finds no room is sold; with neither, it stays on.
struct Leaving {
  bool keepEquips = false;
  bool sellEquips = false;
};

void RemoveFighter(CloudHandler& run, Fighter& fighter, Leaving leaving);
void SellTeammate(CloudHandler& run, Fighter& teammate, Leaving leaving);
// The newcomer takes over what a teammate who was sold still wears.
void InheritEquipment(Fighter& newcomer, const Fighter& predecessor);

// The player's commands.

// Whoever is on the stand steps aside, or in a full team is sold.
void PlayerAddFighter(CloudHandler& run, int offerIndex, int stand);
void PlayerExchangeTeammate(CloudHandler& run, int index1, int index2);
// The screen sends this for a free stand only.
void PlayerMoveTeammate(CloudHandler& run, int index, int stand);
void PlayerSellTeammate(CloudHandler& run, int index);
// Takes a card of the open pick-one offer.
void PlayerAddSelectItem(CloudHandler& run, int choiceIndex);
// For developers: gives the player that item or character.
void TestAddBagItem(CloudHandler& run, int itemID);

}  // namespace lantern
