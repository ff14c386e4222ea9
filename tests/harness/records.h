#pragma once

// Hand-made records of the game's own cards, for the screens to play.

#include "model/view_data.h"

namespace lantern::test {

// `teammates` characters on their stands, armed and hatted, with a full bag and a full market.
ViewData PreparationRecord(int teammates = 3);
// The record that opens a battle between two such teams.
ViewData BattleStartRecord();
// A moment of that battle: on each side up to three characters, then animals. Battle ids count from 1 and from 101.
ViewData BattleRecord(int fightersPerSide);

}  // namespace lantern::test
