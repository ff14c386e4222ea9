#pragma once

// The two automatic players. Each plays one preparation phase, and leaves ending the turn to its caller.

#include "autoplay/seat.h"

namespace lantern::autoplay {

// Plays as a sensible person would: fills the team, buys what is worth most with a liking for the cards of `focus`,
// feeds one fighter, and lays the bag out so that cards meet the neighbours they ask for.
void PlayGreedyTurn(Seat& seat, Site focus);

// Makes a handful of gestures with no thought behind them.
void PlayRandomTurn(Seat& seat, Random& random);

}  // namespace lantern::autoplay
