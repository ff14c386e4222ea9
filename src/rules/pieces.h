#pragma once

// What passes between the parts of the rules while one command runs.

#include <vector>

#include "model/item_details.h"

namespace lantern {

class Fighter;
class Slot;

// An animation for the next record, on a fighter or on a slot.
struct SimpleAnimPiece {
  AnimType animType = AnimType::None;
  int animNumber = 0;
  const Fighter* f = nullptr;
  const Slot* s = nullptr;
};

// A decoded act and who performs it. The fighter, the slot and the item may each be missing.
struct ActPiece {
  Fighter* fighter = nullptr;
  Slot* slot = nullptr;
  ItemPtr item;
  ActionUnit act;
  bool site = true;
};

// Acts that a performance has set off, to be performed after its record.
using WaitingActs = std::vector<ActPiece>;

}  // namespace lantern
