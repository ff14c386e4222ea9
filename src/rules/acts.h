#pragma once

// Performing decoded acts. Each performance writes one record, and then performs the acts that it set waiting.

#include "rules/pieces.h"

namespace lantern {

class CloudHandler;

// Performs the act `times` times, selecting its targets anew each time.
void Act(CloudHandler& run, const ActPiece& piece);
void ActAll(CloudHandler& run, const WaitingActs& pieces);

// The three receivers of an act. A type that the receiver does not handle changes nothing.

// The player, or the actor's side, as a whole. Writes its own records.
void SufferAction(CloudHandler& run, const ActPiece& piece);
// These two leave the record to the caller: they give their animation, and append what they set off to `waiting`.
SimpleAnimPiece SufferAction(CloudHandler& run, Slot& slot, const ActPiece& piece, WaitingActs& waiting);
SimpleAnimPiece SufferAction(CloudHandler& run, Fighter& fighter, const ActPiece& piece, WaitingActs& waiting);

bool IsPlayerAct(ActType type);
bool IsSlotAct(ActType type);
bool IsFighterAct(ActType type);

}  // namespace lantern
