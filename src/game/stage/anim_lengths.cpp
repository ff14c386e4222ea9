/*
 * Turns a kind of animation into a waiting time, from one table that gives a length for a fighter
 * and another for a slot. Each GetAnimLength overload reads its own column, and GetMaxAnimLength
 * takes the longest over five lists, so that a single wait covers whatever plays at the same time.
 * The functions keep no state, and the result depends on the view data alone.
 */
#include "game/stage/anim_lengths.h"

#include <algorithm>

namespace lantern::game {
namespace {

constexpr float kBrief = 0.03f;
constexpr float kExtraInBattle = 0.1f;

// The same kind can last differently on a fighter and on a slot: SlideLeft takes 0.03 seconds for
// the one and 0.3 for the other.
struct Lengths {
  float fighter;
  float slot;
};

// One row for each kind, as the table of lengths has them, though some rows agree.
// NOLINTBEGIN(bugprone-branch-clone)
Lengths LengthsOf(AnimType type) {
  switch (type) {
    case AnimType::None: return {0, 0};
    case AnimType::Attack: return {0.3f, kBrief};
    case AnimType::SufferAttack: return {2, kBrief};
    case AnimType::SufferAttackToDeath: return {2, kBrief};
    case AnimType::Change: return {0.2f, 0.1f};
    case AnimType::AddItemAttack: return {kBrief, 0.1f};
    case AnimType::AddItemLife: return {kBrief, 0.1f};
    case AnimType::Swallowed: return {0.05f, 0.05f};
    case AnimType::SlideLeft: return {kBrief, 0.3f};
    case AnimType::Summoned: return {1, kBrief};
    case AnimType::GetItem: return {kBrief, 0.1f};
    case AnimType::AddFighterAttack: return {0.1f, kBrief};
    case AnimType::AddFighterLife: return {0.1f, kBrief};
    case AnimType::Feed: return {0.1f, kBrief};
    case AnimType::Die: return {2, kBrief};
    case AnimType::Harm: return {0.7f, kBrief};
    case AnimType::SufferHarm: return {1, kBrief};
    case AnimType::GainMoney: return {0.05f, 0.05f};
    case AnimType::GainMoneyNextTurn: return {0.1f, 0.1f};
    case AnimType::AddPrepareTimes: return {0.1f, 0.1f};
    case AnimType::GainExp: return {0.1f, 0.1f};
    case AnimType::SettleActivate: return {0.5f, 0.5f};
    case AnimType::SummonNoSpace: return {0.6f, kBrief};
    // Kinds without a row, such as Eat, still get a short wait, unlike None with its 0. A newly
    // added kind lands here without any notice, so give it a row if its animation lasts longer.
    default: return {kBrief, kBrief};
  }
}
// NOLINTEND(bugprone-branch-clone)

}  // namespace

float GetAnimLength(const FighterAnimPiece& piece, bool inBattle) {
  // None stays at 0 even in battle, so a fighter that does nothing does not lengthen the wait.
  // Attack lasts 0.3 outside battle and 0.4 in it.
  return LengthsOf(piece.animType).fighter + (inBattle && piece.animType != AnimType::None ? kExtraInBattle : 0);
}

float GetAnimLength(const SlotAnimPiece& piece) { return LengthsOf(piece.animType).slot; }

float GetMaxAnimLength(const ViewData& viewData) {
  // Empty lists leave this at 0. With one Die in battle and a SettleActivate on a slot, the result
  // is the larger of 2.1 and 0.5.
  float longest = 0;
  for (const auto* pieces : {&viewData.teammatesAnim, &viewData.enemiesAnim}) {
    for (const FighterAnimPiece& piece : *pieces) longest = std::max(longest, GetAnimLength(piece, viewData.inBattle));
  }
  for (const auto* pieces : {&viewData.playerBagSlotsAnim, &viewData.playerEquipSlotsAnim, &viewData.marketSlotsAnim}) {
    for (const SlotAnimPiece& piece : *pieces) longest = std::max(longest, GetAnimLength(piece));
  }
  return longest;
}

}  // namespace lantern::game
