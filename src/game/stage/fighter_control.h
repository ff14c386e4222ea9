#pragma once

#include <vector>

#include "game/services/singleton.h"
#include "game/stage/blow_cues.h"
#include "model/view_data.h"

namespace lantern::game {

class FighterUI;

// Owns the figures of both sides and rebuilds them from each record: it keeps those that are still there, takes new
// ones from the pool, returns the rest, and puts each on its stand or its place in the battle.
class FighterControl : public Singleton<FighterControl> {
 public:
  FighterControl() : fightersContent_(GetNode().Add("Figures")) {}

  // In the order of the last record's pieces, which is the order that commands count in.
  const std::vector<FighterUI*>& teammates() const { return teammates_; }
  const std::vector<FighterUI*>& enemies() const { return enemies_; }

  // Where on the screen the figures show their numbers.
  std::vector<Rect> BadgeBounds() const;

  // Hiding the figures also clears them, so that none comes back over the next view.
  void SetFightersActive(bool active);
  // Returns every figure to the pool.
  void ClearFighters();

 private:
  using Figures = std::vector<FighterUI*>;
  using Pieces = std::vector<FighterAnimPiece>;

  void OnEnable() override;

  void UpdateFightersDisplay(const ViewData& viewData);
  // Whether the line-up has changed.
  bool EditFighterQueue(Figures& figures, const Pieces& pieces, bool site);
  void MatchTeammates(const Pieces& pieces);
  void MatchEnemyCount(std::size_t count);
  FighterUI& NewFigure();

  void UpdatePrepareTeammatesPos(const Pieces& pieces);
  void UpdateEquipSlots(const ViewData& viewData);
  void UpdateBattleStartFightersPos();
  void ShiftBattleFighters(float duration);
  void SortByDepth();
  void HandOutPieces(const ViewData& viewData);

  Node& fightersContent_;
  Figures teammates_;
  Figures enemies_;
  BlowCues cues_;
};

}  // namespace lantern::game
