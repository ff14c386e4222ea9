#pragma once

#include "model/item_details.h"

namespace lantern {

class CloudHandler;
class Fighter;

// For whom a variable is read.
struct Reading {
  const Fighter* fighter = nullptr;
  const ItemDetails* item = nullptr;
  bool site = true;
  int conditionPara = 0;  // of the act being decoded
};

// 0 when the variable needs a fighter, a card or a slot that is not there, and for a value that is no variable.
int GetVariable(const CloudHandler& run, Variable variable, const Reading& reading);

}  // namespace lantern
