/*
 * Fights a battle on the two sides held by the run and returns its result. FightBattle releases
 * the Prepare skills, and AutoFight then pairs the front fighters until CheckBattleResult or the
 * exchange limit stops it. Each exchange collects its animations and hands them to
 * DealDieFighters, which records them, marks the dead, fires their triggers and tries rebirths
 * until a round brings no new deaths. Fighters at zero life keep their `alive` flag until that
 * step, so it has to follow whatever can kill.
 */
#include "rules/battle.h"

#include <optional>

#include "model/settings.h"
#include "rules/acts.h"
#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/formulas.h"
#include "rules/targets.h"
#include "rules/triggers.h"

namespace lantern {
namespace {

using Anims = std::vector<SimpleAnimPiece>;

// Nothing while the battle goes on.
std::optional<int> CheckBattleResult(const CloudHandler& run) {
  // Comes before the living are counted, so a battle that uses up the budget is a draw even if one
  // side has already fallen.
  if (run.budget.exhausted()) return kBattleDrawn;
  const bool playerLives = run.player.CountLiving() > 0;
  const bool opponentLives = run.opponent.CountLiving() > 0;
  if (playerLives && opponentLives) return std::nullopt;
  if (playerLives) return kBattleWon;
  return opponentLives ? kBattleLost : kBattleDrawn;
}

// The first who can strike.
Fighter* GetFrontFighter(const Side& side) {
  for (const FighterPtr& fighter : side.fighters) {
    // A fighter without attack is passed over here but still counts as living in
    // CheckBattleResult. A side made up only of such fighters is therefore not beaten, and
    // AutoFight calls a draw.
    if (fighter->alive && fighter->GetAttack() > 0) return fighter.get();
  }
  return nullptr;
}

// Only collects the dying, the player's before the opponent's. They stay `alive` until
// DealDieFighters marks them.
std::vector<Fighter*> CheckDieFighters(const CloudHandler& run) {
  std::vector<Fighter*> dying;
  for (const Side* side : {&run.player, &run.opponent}) {
    for (const FighterPtr& fighter : side->fighters) {
      // Poison kills whatever life is left: a poisoned fighter with 5 life is collected, an
      // unpoisoned one with 1 is not.
      if (!fighter->alive || (!fighter->poisoned && fighter->GetLife() > 0)) continue;
      dying.push_back(fighter.get());
      if (Slot* home = PointerAt(side->bagSlots, fighter->bagSlotIndex)) home->died = true;
    }
  }
  return dying;
}

// The blow that kills is shown as such. Any other death gets a piece of its own.
void ShowDeath(Anims& anims, const Fighter& fighter) {
  bool struck = false;
  for (SimpleAnimPiece& anim : anims) {
    if (anim.f != &fighter || anim.animType != AnimType::SufferAttack) continue;
    anim.animType = AnimType::SufferAttackToDeath;
    struck = true;
  }
  if (!struck) anims.push_back({AnimType::Die, 0, &fighter});
}

void FireDeathTriggers(CloudHandler& run, Fighter& dead) {
  Side& side = run.side(dead.site);
  // Taken before the dead fighter's own skill runs, so a fighter which that skill summons does not
  // answer this death.
  const std::vector<Fighter*> mourners = side.LivingFighters();
  run.latest.lastDieFighter = dead.shared_from_this();
  ++side.battle.dieNum;
  ReleaseSkill(run, dead, ConditionType::Die);
  // An act may kill a fighter further on, or take it off its side (boiled): it answers no more then.
  const auto standing = [&](const Fighter& fighter) {
    return fighter.alive && run.side(fighter.site).IndexOf(&fighter) >= 0;
  };
  for (Fighter* mourner : mourners) {
    if (!standing(*mourner)) continue;
    if (!dead.fighterDetails->isCharacter) ReleaseSkill(run, *mourner, ConditionType::AnimalDie);
    ReleaseSkill(run, *mourner, ConditionType::TeammateDie);
  }
  // The killer is looked at last, so one that fell or left its side through the mourners' acts
  // gets no Kill trigger. The link is weak and may also be empty.
  if (const FighterPtr killer = dead.lastAttacker.lock(); killer && standing(*killer)) {
    ReleaseSkill(run, *killer, ConditionType::Kill);
  }
}

void TryRebirth(CloudHandler& run, Fighter& dead) {
  ItemDetails& card = *dead.fighterDetails;
  if (!card.rebornWithHalfLife && !card.rebornWithOneLife) return;
  // With the side full, the card keeps its rebirth flags and the fighter stays dead.
  if (run.side(dead.site).CountLiving() >= Settings::BattleUnitLimit) return;
  // Half life wins when a card has both flags. Both are then cleared, so the card comes back once
  // unless it is given a flag again.
  if (card.rebornWithHalfLife) {
    dead.SetLifeAtHalfLifeMax();
  } else {
    dead.SetLife(1);
  }
  card.rebornWithHalfLife = card.rebornWithOneLife = false;
  dead.alive = true;
  dead.dieConditionCaused = false;
  // Left poisoned, the fighter would be collected as dying again in the next round.
  dead.poisoned = false;
  run.AddAnim(SimpleAnimPiece{AnimType::Summoned, 0, &dead});
}

// Records a step together with the deaths it caused. Deaths that these cause in turn are dealt with in further rounds.
void DealDieFighters(CloudHandler& run, Anims anims = {}) {
  for (auto dying = CheckDieFighters(run); !dying.empty(); dying = CheckDieFighters(run)) {
    for (const Fighter* fighter : dying) {
      // ResetPropertyAfterBattle later turns this list into the side's `dieIDList`.
      run.side(fighter->site).dieIDListCurrent.push_back(fighter->fighterDetails->itemID);
      ShowDeath(anims, *fighter);
    }
    run.AddAnim(anims);
    // The step's own animations belong to the first round. Deaths in later rounds find no blow to
    // convert and are shown as Die.
    anims.clear();
    // All are marked before any trigger fires, so fighters who die together do not mourn each
    // other, and the places they leave already count as free.
    for (Fighter* fighter : dying) {
      fighter->fighterDetails->diedInBattle = true;
      fighter->alive = false;
    }
    run.AddAnim();
    for (Fighter* fighter : dying) FireDeathTriggers(run, *fighter);
    // Rebirths wait for the triggers of the whole round, so fighters summoned by those triggers
    // take the free places first.
    for (Fighter* fighter : dying) TryRebirth(run, *fighter);
  }
  // Reached with animations only when nobody died, as the first round of deaths empties the list.
  if (!anims.empty()) run.AddAnim(anims);
}

SimpleAnimPiece Damage(CloudHandler& run, Fighter& attacker, Fighter& victim, const ActionUnit& blow) {
  WaitingActs none;  // damage sets nothing waiting
  return SufferAction(run, victim, {.fighter = &attacker, .act = blow, .site = attacker.site}, none);
}

void Strike(CloudHandler& run, Fighter& attacker, Fighter& defender, int attack, Anims& anims) {
  // A charge is spent in place of the blow, so poison and the cut to one life do not apply either.
  // The hit on the second enemy below still goes ahead.
  if (defender.AttackImmuneChances > 0) {
    --defender.AttackImmuneChances;
  } else {
    anims.push_back(Damage(run, attacker, defender, BuiltAct(ActType::Attack, ActObject::FrontEnemy, attack)));
    if (attacker.poisonous) defender.poisoned = true;
    // A defender left with 7 life drops to 1. One already at 0 or below is left alone, as setting
    // 1 would save it from death.
    if (attacker.attackMakeEnemyOneLife && defender.GetLife() > 0) defender.SetLife(1);
  }

  if (attacker.firstAttackFinish || !attacker.IfAttackCoverSecondEnemy()) return;
  if (Fighter* second = PointerAt(GetObjFighters(run, &attacker, ActObject::SecondEnemy), 0)) {
    // Set only when a second enemy was found, so the chance is kept for a later exchange
    // otherwise. ResetFighter clears it after the battle.
    attacker.firstAttackFinish = true;
    anims.push_back(Damage(run, attacker, *second, BuiltAct(ActType::Harm, ActObject::SecondEnemy, attack)));
  }
}

// Applied at every exchange, so it compounds.
void Intimidate(const Fighter& fighter, Fighter& opponent) {
  // The cast drops the fraction: with a factor of 0.5, a ratio of 25 becomes 12 and, an exchange
  // later, 6.
  opponent.attackRatio = static_cast<int>(double{fighter.changeEnemyAttackRatio} * opponent.attackRatio);
}

void AttackEachOther(CloudHandler& run, Fighter& fighter1, Fighter& fighter2) {
  run.AddAnim(Reply::ResetFightersQueue);
  ReleaseSkill(run, fighter1, ConditionType::BeforeAttack);
  ReleaseSkill(run, fighter2, ConditionType::BeforeAttack);
  const SimpleAnimPiece lunges[] = {{AnimType::Attack, 0, &fighter1}, {AnimType::Attack, 0, &fighter2}};
  run.AddAnim(lunges);

  Intimidate(fighter1, fighter2);
  Intimidate(fighter2, fighter1);
  // Both attacks are read after both ratios have changed and before either blow lands. The second
  // fighter thus strikes back with its full value even if the first blow brings it to zero life.
  const int attack1 = fighter1.GetAttack();
  const int attack2 = fighter2.GetAttack();
  Anims anims;
  Strike(run, fighter1, fighter2, attack1, anims);
  Strike(run, fighter2, fighter1, attack2, anims);
  // Poison lasts for one exchange, even when an immune defender took no blow.
  fighter1.poisonous = fighter2.poisonous = false;
  DealDieFighters(run, std::move(anims));

  SlotsReleaseSkill(run, kPlayer, ConditionType::OtherTeammateAttack);
  SlotsReleaseSkill(run, kOpponent, ConditionType::OtherTeammateAttack);
  // Picks up deaths caused by the OtherTeammateAttack skills, which run after the deaths from the
  // blows are settled.
  DealDieFighters(run);
}

int AutoFight(CloudHandler& run) {
  for (int exchanges = 0;; ++exchanges) {
    if (const std::optional<int> result = CheckBattleResult(run)) return *result;
    Fighter* fighter1 = GetFrontFighter(run.player);
    Fighter* fighter2 = GetFrontFighter(run.opponent);
    // The result is checked first, so the last permitted exchange can still decide the battle.
    if (!fighter1 || !fighter2 || exchanges == kMaxExchanges) return kBattleDrawn;
    AttackEachOther(run, *fighter1, *fighter2);
  }
}

}  // namespace

int FightBattle(CloudHandler& run) {
  FightersReleaseSkill(run, kPlayer, ConditionType::Prepare);
  FightersReleaseSkill(run, kOpponent, ConditionType::Prepare);
  // Deaths from both sides' Prepare skills are settled together, before the first result check.
  DealDieFighters(run);
  return AutoFight(run);
}

}  // namespace lantern
