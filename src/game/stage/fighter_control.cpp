/*
 * Keeps the figures on the stage in step with the records that UpdateDisplayEvent brings. For each
 * record, UpdateFightersDisplay first makes both lists match the pieces in number and order, then
 * places the figures, sorts them by depth and hands each its piece, so that index i of a list
 * stands for piece i. In battle, figures are matched by battleFighterId and slide to their places;
 * in preparation, teammates are matched by kind and stand, enemies by number alone, and all are
 * placed at once. Figures that match nothing go back to the PoolManager.
 */
#include "game/stage/fighter_control.h"

#include <algorithm>

#include "game/prepare/prepare_ui.h"
#include "game/services/event_handler.h"
#include "game/stage/battle_grid.h"
#include "game/stage/fighter_ui.h"
#include "game/stage/pool_manager.h"
#include "game/stage/stands.h"
#include "game/stage/view_manager.h"

namespace lantern::game {
namespace {

constexpr float kShiftSeconds = 0.3f;

// Takes the last figure that matches out of the list; null when none does.
template <class Matches>
FighterUI* TakeLast(std::vector<FighterUI*>& figures, Matches matches) {
  // The search runs backwards, so among several matches the one furthest back is taken.
  const auto found = std::find_if(figures.rbegin(), figures.rend(), matches);
  if (found == figures.rend()) return nullptr;
  FighterUI* figure = *found;
  // The base of a reverse iterator lies one past its element, so it is advanced before it is
  // converted. If the match is c in {a, b, c}, found.base() is the end and std::next(found).base()
  // is c.
  figures.erase(std::next(found).base());
  return figure;
}

void ReturnToPool(const std::vector<FighterUI*>& figures) {
  for (FighterUI* figure : figures) PoolManager::Instance()->DestroyFighter(*figure);
}

void PutAt(FighterUI& figure, Vec2 world) {
  // A shift that is still running would pull the figure away from the place set here.
  KillTweens(figure.GetNode());
  figure.GetNode().AtWorld(world);
}

// Calls `visit` with each figure and its place on the battle grid.
template <class Visit>
void ForEachOnGrid(const FighterControl& control, Visit visit) {
  for (const bool site : {false, true}) {
    int i = 0;
    for (FighterUI* figure : site ? control.teammates() : control.enemies())
      visit(*figure, GetBattleFighterPos(i++, site));
  }
}

}  // namespace

void FighterControl::OnEnable() {
  WhileEnabled(EventHandler::UpdateDisplayEvent.Add([this](const ViewData& view) { UpdateFightersDisplay(view); }));
  WhileEnabled(EventHandler::RunEndedEvent.Add([this] { ClearFighters(); }));
}

std::vector<Rect> FighterControl::BadgeBounds() const {
  std::vector<Rect> bounds;
  for (const Figures* side : {&teammates_, &enemies_}) {
    for (const FighterUI* figure : *side) bounds.push_back(figure->BadgeBounds());
  }
  return bounds;
}

void FighterControl::SetFightersActive(bool active) {
  if (!active) ClearFighters();
  fightersContent_.SetActive(active);
}

void FighterControl::ClearFighters() {
  // The exchange empties the list before the figures go back, so the list holds none that the pool
  // may lend again.
  ReturnToPool(std::exchange(teammates_, {}));
  ReturnToPool(std::exchange(enemies_, {}));
}

// Figures are placed before they act, so that their effects appear where they stand.
void FighterControl::UpdateFightersDisplay(const ViewData& viewData) {
  const bool battleStart = viewData.reply == Reply::BattleStart;
  // BattleStart already shows the battle's layout, even when inBattle is not yet set, so it takes
  // the battle's scale too.
  GetNode().Scaled(viewData.inBattle || battleStart ? kBattleFigureScale : kPrepareFigureScale);

  if (viewData.inBattle) {
    // Both results are stored before they are joined: with the calls inside the ||, a change among
    // the teammates would skip the edit of the enemies.
    const bool teammatesChanged = EditFighterQueue(teammates_, viewData.teammatesAnim, true);
    const bool enemiesChanged = EditFighterQueue(enemies_, viewData.enemiesAnim, false);
    // A higher speed shortens the slide: 0.3 s becomes 0.15 s at speed 2.
    if (teammatesChanged || enemiesChanged) ShiftBattleFighters(kShiftSeconds / ViewManager::Instance()->animSpeed());
  } else {
    MatchTeammates(viewData.teammatesAnim);
    MatchEnemyCount(viewData.enemiesAnim.size());
    if (battleStart) {
      UpdateBattleStartFightersPos();
    } else {
      UpdatePrepareTeammatesPos(viewData.teammatesAnim);
      UpdateEquipSlots(viewData);
    }
  }
  SortByDepth();
  // Has to follow the matching, which compares the ids and stands of the last record;
  // UpdateFighter overwrites them.
  HandOutPieces(viewData);
}

void FighterControl::HandOutPieces(const ViewData& viewData) {
  std::vector<BlowCues::Actor> actors;
  const bool onGrid = viewData.inBattle || viewData.reply == Reply::BattleStart;
  const auto handOut = [&](const Figures& figures, const Pieces& pieces) {
    // Relies on the matching having given the list exactly one figure for each piece.
    for (std::size_t i = 0; i < figures.size(); ++i) {
      figures[i]->UpdateFighter(pieces[i], viewData);
      // Row 0 keeps its numbers at the feet, and so does everyone in preparation, where there are
      // no rows.
      figures[i]->RaiseNumbers(onGrid && BattleRow(static_cast<int>(i)) > 0);
      if (viewData.inBattle) actors.push_back({figures[i], pieces[i].animType});
    }
  };
  handOut(teammates_, viewData.teammatesAnim);
  handOut(enemies_, viewData.enemiesAnim);
  cues_.Show(actors);
}

bool FighterControl::EditFighterQueue(Figures& figures, const Pieces& pieces, bool site) {
  const auto shows = [](const FighterUI* figure, const FighterAnimPiece& piece) {
    return figure->battleFighterId == piece.battleFighterID;
  };
  // Compares length, order and ids. An unchanged line-up returns here, so its figures are neither
  // touched nor shifted.
  if (std::equal(figures.begin(), figures.end(), pieces.begin(), pieces.end(), shows)) return false;

  // Rebuilds the line in the order of the pieces. With figures 4, 7, 9 and pieces 7, 9, the
  // figures 7 and 9 are kept, 4 is left in old and goes to the pool, and the shift afterwards
  // closes the gap.
  Figures old = std::exchange(figures, {});
  for (const FighterAnimPiece& piece : pieces) {
    FighterUI* figure = TakeLast(old, [&](const FighterUI* candidate) { return shows(candidate, piece); });
    if (!figure) {
      figure = &NewFigure();
      // The size is the index that push_back fills next, so a newcomer appears on its own place
      // and does not slide in.
      PutAt(*figure, GetBattleFighterPos(static_cast<int>(figures.size()), site));
    }
    figure->SetInteractable(false);
    figures.push_back(figure);
  }
  ReturnToPool(old);
  return true;
}

void FighterControl::MatchTeammates(const Pieces& pieces) {
  // Starts with one null for each piece; a null marks a place that the passes below have yet to
  // fill.
  Figures old = std::exchange(teammates_, Figures(pieces.size()));
  // Those that have not moved go first, or two teammates of one kind would trade figures with every record.
  for (const bool anyStand : {false, true}) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (teammates_[i]) continue;
      // Say two figures of one kind stand on 1 and 3, and the pieces want 2 and 3. The first pass
      // keeps the figure on 3, and the second gives the one from 1 to the piece on 2.
      teammates_[i] = TakeLast(old, [&](const FighterUI* figure) {
        return figure->fighterID == pieces[i].fighterID && (anyStand || figure->baseIndex == pieces[i].baseIndex);
      });
    }
  }
  for (FighterUI*& figure : teammates_) {
    if (!figure) figure = &NewFigure();
  }
  ReturnToPool(old);
}

// Enemies are not matched by who they are: UpdateFighter changes the picture of a figure whose id
// differs.
void FighterControl::MatchEnemyCount(std::size_t count) {
  while (enemies_.size() < count) enemies_.push_back(&NewFigure());
  // The surplus is taken from the front. With five figures and a count of 3, the first two go back
  // and the last three stay.
  const auto kept = enemies_.end() - static_cast<std::ptrdiff_t>(count);
  ReturnToPool({enemies_.begin(), kept});
  enemies_.erase(enemies_.begin(), kept);
}

FighterUI& FighterControl::NewFigure() {
  FighterUI& figure = PoolManager::Instance()->GetFighter();
  figure.GetNode().SetParent(fightersContent_);
  return figure;
}

void FighterControl::UpdatePrepareTeammatesPos(const Pieces& pieces) {
  // All bases are shown before the occupied ones are hidden, so a stand that a teammate has left
  // gets its base back.
  EventHandler::CallShowFighterBasesEvent();
  for (std::size_t i = 0; i < teammates_.size(); ++i) {
    PutAt(*teammates_[i], StandPosition(pieces[i].baseIndex));
    teammates_[i]->SetInteractable(true);
    EventHandler::CallHideFighterBaseEvent(pieces[i].baseIndex);
  }
}

void FighterControl::UpdateEquipSlots(const ViewData& viewData) {
  std::vector<SlotUI*> slots;
  for (FighterUI* teammate : teammates_) {
    teammate->ShowEquipSlots();  // A hidden slot would skip its animation.
    for (SlotUI* slot : teammate->equipSlots) {
      // The index runs on across teammates: with two slots each, the second teammate has 2 and 3.
      // It equals the slot's place in the list given to UpdateSlotList.
      slot->slotIndex = static_cast<int>(slots.size());
      slots.push_back(slot);
    }
  }
  PrepareUI::Instance()->UpdateSlotList(slots, viewData.playerEquipSlotsAnim, SlotType::Equipment);
}

void FighterControl::UpdateBattleStartFightersPos() {
  ForEachOnGrid(*this, [](FighterUI& figure, Vec2 place) {
    figure.SetInteractable(false);
    figure.HideEquipSlots();
    PutAt(figure, place);
  });
}

void FighterControl::ShiftBattleFighters(float duration) {
  ForEachOnGrid(*this, [duration](FighterUI& figure, Vec2 place) {
    // A figure that has died stays where it fell while the others close up.
    if (figure.IsBodyShown()) MoveToWorld(figure.GetNode(), place, duration);
  });
}

// The upper row comes last, so that no hat of the lower one hides its numbers.
void FighterControl::SortByDepth() {
  // The sides take turns, so figures of equal index end up next to each other in depth: teammate
  // 0, enemy 0, teammate 1, enemy 1. The bounds checks let the longer side run on alone.
  for (std::size_t i = 0; i < std::max(teammates_.size(), enemies_.size()); ++i) {
    if (i < teammates_.size()) teammates_[i]->GetNode().BringToFront();
    if (i < enemies_.size()) enemies_[i]->GetNode().BringToFront();
  }
}

}  // namespace lantern::game
