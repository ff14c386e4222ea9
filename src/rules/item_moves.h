#pragma once

// Dragging cards: out of the market, between bag and equipment, and onto teammates.

#include "rules/command.h"

namespace lantern {

class CloudHandler;

// The commands from `BagSell` to `RecruitToFighter`. A refused move changes nothing, and its record says why.
void DealItemMove(CloudHandler& run, Command command, int para1, int para2);

}  // namespace lantern
