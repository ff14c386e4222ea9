/*
 * Carries out one act from start to finish. Act draws on the run's work budget, repeats Perform,
 * and then lets triggers and global buffs react. Perform chooses the receiver from the kind of the
 * act's object: the whole side, a list of fighters or a list of slots. For the lists, each
 * target's SufferAction gives an animation and may add follow-up acts to a local waiting list. The
 * animations are recorded first, and then ActAll sends the waiting acts back through Act, so one
 * act can set off a whole tree of others.
 */
#include "rules/acts.h"

#include <array>
#include <optional>

#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/effects.h"
#include "rules/global_buffs.h"
#include "rules/targets.h"
#include "rules/triggers.h"

namespace lantern {
namespace {

// Two acts on fighters are an attack half and a life half, each with a record of its own.
std::optional<std::array<ActType, 2>> HalvesOf(ActType type) {
  if (type == ActType::AddFighterProperty) return std::array{ActType::GetAttack, ActType::GetLife};
  if (type == ActType::AddFixFighterProperty) return std::array{ActType::AddFixAttack, ActType::AddFixLife};
  return std::nullopt;
}

// The player's total grows whichever side swallows.
void NoteSwallow(CloudHandler& run, const Slot& slot) {
  run.latest.swallowedItem = slot.GetSlotItem();
  run.latest.swallowedItemAttack = slot.GetItemAttack();
  run.latest.swallowedItemLife = slot.GetItemLife();
  Raise(run.player.totalSwallowNum, 1);
  Raise(run.thisTurn.turnSwallowNum, 1);
}

void ActOnObjSlots(CloudHandler& run, const std::vector<Slot*>& targets, const ActPiece& piece) {
  // An act that finds no slot stops here and writes no record.
  if (targets.empty()) return;
  std::vector<SimpleAnimPiece> anims;
  WaitingActs waiting;
  for (Slot* slot : targets) {
    // Noted before SufferAction, while the slot still shows the item as it was when swallowed.
    if (piece.act.actionType == ActType::Swallow) NoteSwallow(run, *slot);
    anims.push_back(SufferAction(run, *slot, piece, waiting));
  }
  // The record goes in before the waiting acts run, so the records of what was set off follow that
  // of their cause.
  run.AddAnim(anims);
  ActAll(run, waiting);
}

// The attacker's own movement.
void AddActAnim(CloudHandler& run, const ActPiece& piece) {
  const Fighter* attacker = piece.fighter;
  if (!attacker && piece.slot) attacker = piece.slot->owner;
  const ActType type = piece.act.actionType;
  if (!attacker || (type != ActType::Attack && type != ActType::Harm)) return;
  run.AddAnim(SimpleAnimPiece{type == ActType::Attack ? AnimType::Attack : AnimType::Harm, piece.act.amount, attacker});
}

void ActOnObjFighters(CloudHandler& run, const std::vector<Fighter*>& targets, const ActPiece& piece) {
  // Both halves strike the same target list, and the waiting acts of the attack half are finished
  // before the life half begins. HalvesOf gives nothing for a half, so this recursion is one level
  // deep.
  if (const auto halves = HalvesOf(piece.act.actionType)) {
    ActPiece half = piece;
    for (const ActType type : *halves) {
      half.act.actionType = type;
      ActOnObjFighters(run, targets, half);
    }
    return;
  }
  AddActAnim(run, piece);
  std::vector<SimpleAnimPiece> anims;
  anims.reserve(targets.size());
  WaitingActs waiting;
  for (Fighter* fighter : targets) anims.push_back(SufferAction(run, *fighter, piece, waiting));
  run.AddAnim(anims);
  ActAll(run, waiting);
}

void Perform(CloudHandler& run, const ActPiece& piece) {
  const ActObject object = piece.act.actionObject;
  switch (KindOf(object)) {
    case TargetKind::Side: return SufferAction(run, piece);
    case TargetKind::Fighters: return ActOnObjFighters(run, GetObjFighters(run, piece.fighter, object), piece);
    case TargetKind::Slots:
      return ActOnObjSlots(run, GetObjSlots(run, piece.fighter, object, piece.slot, piece.site), piece);
  }
}

}  // namespace

void Act(CloudHandler& run, const ActPiece& piece) {
  // Lives until Act returns, so it also spans the waiting acts that Perform sends back through
  // Act.
  const WorkBudget::Nesting nesting(run.budget);
  if (!run.budget.Spend()) return;
  run.budget.Repeat(piece.act.times, [&] { Perform(run, piece); });
  // Outside the repetition: an act with `times` 3 sets off TeammateFight once per teammate, not
  // three times.
  if (piece.fighter && piece.act.conditionType == ConditionType::Fight) {
    for (Fighter* teammate : GetObjFighters(run, piece.fighter, ActObject::OtherTeammates)) {
      ReleaseSkill(run, *teammate, ConditionType::TeammateFight);
    }
  }
  UpdateGlobalBuffData(run);
}

void ActAll(CloudHandler& run, const WaitingActs& pieces) {
  // Depth first: whatever the first piece sets off is finished before the second begins. Nested
  // acts fill lists of their own, so this one does not change during the walk.
  for (const ActPiece& piece : pieces) Act(run, piece);
}

bool HasEffect(ActType type) {
  return HasEffect(type, ActObject::None) || HasEffect(type, ActObject::Self) || HasEffect(type, ActObject::SelfItem);
}

bool HasEffect(ActType type, ActObject object) {
  if (!HasEffect(object)) return false;
  const TargetKind kind = KindOf(object);
  if (kind == TargetKind::Side) return IsPlayerAct(type);
  if (kind == TargetKind::Slots) return IsSlotAct(type);
  // The two-part types are asked for separately because ActOnObjFighters splits them before a
  // fighter's SufferAction sees them.
  return IsFighterAct(type) || HalvesOf(type).has_value();
}

}  // namespace lantern
