#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/battle/team_info_layout.h"
#include "model/view_data.h"

namespace lantern::game {

// The entry of one stand on a team panel: the fighter and its two pieces of equipment.
class BattleFighterInfo : public Component {
 public:
  BattleFighterInfo(int stand, Color teamColor) : ui_(BuildFighterInfo(GetNode(), stand, teamColor)) {}

  // A slot for which `equipment` has no piece is drawn empty.
  void UpdateBattleFighterInfo(const FighterAnimPiece& fighter, std::span<const SlotAnimPiece> equipment) const;
  void SetAlive(bool alive) const;

 private:
  FighterInfoLayout ui_;
};

// One side's panel: its bag, and the fighters with which it began the battle.
class TeamInfo : public Component {
 public:
  explicit TeamInfo(Color teamColor);

  void InitFighters(const std::vector<FighterAnimPiece>& pieces);
  void UpdateTeamInfo(const std::vector<SlotAnimPiece>& bag, const std::vector<FighterAnimPiece>& fighters,
                      std::span<const SlotAnimPiece> equipment);

 private:
  struct Entry {
    BattleFighterInfo* info = nullptr;
    std::size_t index = 0;  // among the fighters at the start, which is the order of the equipment list
  };

  // Null for a fighter that has no stand, as a summoned one.
  Entry* EntryOf(const FighterAnimPiece& piece);
  void FitBag(int count);

  std::array<Entry, 3> entries_;
  std::vector<SlotUI*> bagSlots_;
  int shownBagSlots_ = 0;
};

// The two team panels along the bottom of the battle screen, redrawn from every record.
class BattleInfo : public Component {
 public:
  BattleInfo();

  void UpdateBattleInfo(const ViewData& viewData);

 private:
  void OnEnable() override;

  TeamInfo& teammateInfo_;
  TeamInfo& enemyInfo_;
};

}  // namespace lantern::game
