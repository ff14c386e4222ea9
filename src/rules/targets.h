#pragma once

// The board's geometry, and the targets that an `ActObject` names just now. Nothing here changes the run.
//
// A bag lies in rows of six. Under its first row lies the equipment row, with two positions for each stand.

#include <vector>

#include "model/vocabulary.h"

namespace lantern {

class CloudHandler;
class Fighter;
class Slot;

enum class Direction { Up, Down, Left, Right, Top };

// The position in its bag, equipment list or market; -1 for null and for any other slot.
int GetSlotIndex(const CloudHandler& run, const Slot* slot);
// The neighbour of a bag or equipment slot, or null.
Slot* GetSlot(const CloudHandler& run, const Slot* slot, Direction direction);
// The whole bag for a bag slot, the whole equipment list for an equipment slot.
std::vector<Slot*> GetSlotsOfSameRow(const CloudHandler& run, const Slot* slot);
// Columns go by list index, so a gap between the stands shifts the equipment to the left.
std::vector<Slot*> GetSlotsOfSameColumn(const CloudHandler& run, const Slot* slot);

enum class TargetKind { Side, Fighters, Slots };

TargetKind KindOf(ActObject object);

// The side is that of the acting slot, when there is one.
std::vector<Slot*> GetObjSlots(const CloudHandler& run, Fighter* fighter, ActObject object, Slot* slot, bool site);
// Without a fighter, the player's side is acting.
std::vector<Fighter*> GetObjFighters(const CloudHandler& run, Fighter* fighter, ActObject object);

}  // namespace lantern
