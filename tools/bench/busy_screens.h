#pragma once

// The two busiest screens. Each function brings its screen up, and returns records to play on it over and over.

#include <vector>

#include "game/stage/view_manager.h"
#include "harness/records.h"
#include "harness/test_game.h"
#include "model/settings.h"

namespace lantern::test {

// Starts a story. Every card of the bag keeps gaining attack while the pointer rests on the market.
inline std::vector<ViewData> BusyPreparation(TestGame& game) {
  game.StartStory();
  game.MoveTo({600, 400});
  ViewData record = PreparationRecord();
  for (SlotAnimPiece& piece : record.playerBagSlotsAnim) {
    piece.animType = AnimType::SettleActivate;
    piece.animNumber = 2;
  }
  return {record};
}

// In a running story. All sixteen fighters are wounded again and again.
inline std::vector<ViewData> CrowdedBattle(TestGame& game) {
  ViewManager::Instance()->TransferReply({BattleStartRecord()});
  game.PlayRecords();
  ViewData record = BattleRecord(Settings::BattleUnitLimit);
  for (auto* side : {&record.teammatesAnim, &record.enemiesAnim}) {
    for (FighterAnimPiece& piece : *side) {
      piece.animType = AnimType::SufferHarm;
      piece.AnimNumber = 123;
    }
  }
  return {record};
}

}  // namespace lantern::test
