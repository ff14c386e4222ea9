#pragma once

#include "model/view_data.h"

namespace lantern::game {

// How long the reply player waits for a piece's animation, in seconds at speed 1.
float GetAnimLength(const FighterAnimPiece& piece, bool inBattle);
float GetAnimLength(const SlotAnimPiece& piece);
// The longest among the fighters and the player's bag, equipment and market.
float GetMaxAnimLength(const ViewData& viewData);

}  // namespace lantern::game
