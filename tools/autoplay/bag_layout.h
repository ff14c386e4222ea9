#pragma once

#include "autoplay/appraiser.h"
#include "autoplay/seat.h"

namespace lantern::autoplay {

// Swaps bag slots for as long as that gives the cards that act on a neighbour a better one.
void ArrangeBag(Seat& seat, const Appraiser& appraiser);

}  // namespace lantern::autoplay
