// How a figure acts out each animation: the move, and the sounds, particles and numbers that go with it.

#include "engine/animator.h"
#include "engine/particles.h"
#include "game/services/resource_manager.h"
#include "game/stage/audio_manager.h"
#include "game/stage/battle_grid.h"
#include "game/stage/camera_manager.h"
#include "game/stage/fighter_ui.h"
#include "game/stage/pool_manager.h"
#include "game/stage/view_manager.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

// Above the feet, clear of the badges.
constexpr Vec2 kSufferAttackPos{0, 60};
// In seconds at an animator speed of 1. The stride takes this long and Attack waits as long before
// its shine, so the flash comes just as the fighter arrives.
constexpr float kBlowLandsAfter = 0.3f;
// At the speed of 1, for how long a fighter thrown out of the fight trails puffs.
constexpr float kTrailSeconds = 2;

// The number of an animation can be an item's id or an amount, depending on the kind. This check
// comes before it is used to show an item.
bool IsItem(int id) { return ResourceManager::Instance()->GetItemDetails(id) != nullptr; }

}  // namespace

void FighterUI::PlayAnim(AnimType animType, int animNumber) {
  if (!IsActiveAndEnabled()) return;
  // A new animation cuts off the one before, except for FlyOut, which hides the body at its end;
  // stopped early, it would leave the thrown fighter in view. Its handle is overwritten below, so
  // later calls cannot stop it either.
  if (lastAnim_ != AnimType::SufferAttackToDeath) currentAnimCoroutine_.Stop();
  lastAnim_ = animType;
  currentAnimCoroutine_ = StartRoutine(AnimCoroutine(animType, animNumber));
}

Routine FighterUI::AnimCoroutine(AnimType animType, int animNumber) {
  switch (animType) {
    case AnimType::Attack: co_await Attack(); break;
    case AnimType::SufferAttackToDeath: co_await FlyOut(animNumber); break;
    case AnimType::Harm: co_await Harm(); break;
    case AnimType::SufferHarm: co_await SufferHarm(animNumber); break;
    // These kinds have nothing to wait for, so the routine ends in the same step.
    default: ActAtOnce(animType, animNumber);
  }
}

void FighterUI::ActAtOnce(AnimType animType, int animNumber) {
  PoolManager& pools = *PoolManager::Instance();
  switch (animType) {
    case AnimType::SufferAttack: SufferAttack(animNumber, "attacked"); break;
    case AnimType::Eat:
      Bounce();
      PlaySound(SoundName::Eat);
      break;
    case AnimType::Summoned:
      ui_.puppet.animator.SetTrigger("summoned");
      PlayParticles(ParticleEffectType::AppearCloud, Anchor(0, 0));
      break;
    case AnimType::Feed:
      // Without an item there is no picture to pop up, but the sound still plays.
      if (IsItem(animNumber)) pools.PlayUseItemEffect(animType, animNumber, Anchor(0, 1.2f));
      PlaySound(SoundName::Eat);
      break;
    case AnimType::Die:
      PlayParticles(ParticleEffectType::DisappearCloud, Anchor(0, 0));
      ui_.puppet.body.Hide();
      ui_.puppet.animator.SetTrigger("die");
      break;
    // For these kinds the number is not looked up as an item but handed on together with the kind
    // for the message.
    case AnimType::AddFighterAttack:
    case AnimType::AddFighterLife:
    case AnimType::GainMoney:
    case AnimType::GainMoneyNextTurn:
    case AnimType::AddPrepareTimes:
    case AnimType::GainExp:
    case AnimType::SettleActivate:
    case AnimType::DieActivate:
    case AnimType::TeammateDieActivate:
    case AnimType::PrepareActivate:
      PlaySound(SoundName::Change);
      pools.CallItemChangedMessage(animNumber, animType, Anchor(0, 0.5f));
      break;
    case AnimType::SummonNoSpace:
      ToolTipUI::Instance()->ShowNotice(NoticeType::NoSpace, Anchor(0, 0.7f));
      if (IsItem(animNumber)) PlayParticles(ParticleEffectType::UseItem, Anchor(0, 0.7f), animNumber);
      break;
    case AnimType::SellOverflowItem:
      // Unlike Feed, this kind stays silent too when the number is no item.
      if (!IsItem(animNumber)) break;
      pools.PlayUseItemEffect(animType, animNumber, Anchor(0, 1.2f));
      PlaySound(SoundName::Coin);
      break;
    default: break;
  }
}

void FighterUI::Bounce() { ui_.puppet.animator.SetTrigger("eat"); }

Routine FighterUI::Attack() {
  // Drawn last, the striker passes in front of the fighters it strides past.
  GetNode().BringToFront();
  // Not awaited: the stride runs alongside the animation, the shake and the sound below.
  StrideToFront();
  ui_.puppet.animator.SetTrigger("attack");
  CameraManager::Instance()->Shake();
  PlaySound(SoundName::Attack);
  co_await Beat(kBlowLandsAfter);
  PlayParticles(ParticleEffectType::AttackShine, BodyAnchor(1, 2));
}

// The first fighter that can strike need not be the first in line, and the line may still be closing up.
void FighterUI::StrideToFront() {
  // At a speed of 2 the stride takes 0.15 seconds instead of 0.3.
  const float seconds = kBlowLandsAfter / ui_.puppet.animator.Speed();
  Value(ui_.stride, 0.f, 1.f, seconds, [this](float share) {
    // The target is worked out anew at each step, since the figure itself may still be moving
    // along with its line. Halfway through the share, the stride is at half the distance to the
    // front; for a fighter already there the distance is about zero.
    ui_.stride.At(ui_.stride.PositionForWorld(GetBattleFighterPos(0, site)) * share);
  }).Eased(Ease::InQuad);
  // The way back has to begin after the way out has ended, or two tweens would set the same
  // position. At a speed of 1 the fighter arrives at 0.3, turns at 0.42 and is back at 0.72.
  Move(ui_.stride, {0, 0}, seconds).Delayed(seconds * 1.4f);
}

// Shared by a plain hit and by FlyOut, which differ in the trigger. The damage is announced even
// when it is 0, but blood needs more than that.
void FighterUI::SufferAttack(int damage, std::string_view trigger) {
  GetNode().BringToFront();
  PoolManager::Instance()->CallDamageEffectEvent(damage, Anchor(0, 2));
  ui_.puppet.animator.SetTrigger(trigger);
  if (damage > 0) PlayParticles(ParticleEffectType::Bleed, Anchor(1, 2));
}

Routine FighterUI::FlyOut(int damage) {
  SufferAttack(damage, "flyOut");
  SetDataDisplay(false);
  if (damage > 0) {
    const float speed = ViewManager::Instance()->animSpeed();
    // A routine of its own, so the trail can outlast the hiding of the body below. The player's
    // fighters face left and trail at 0 degrees, the others at 180. A speed of 0 counts as 1 to
    // avoid dividing by it; at 2 the trail lasts 1 second.
    StartRoutine(ShowTrail(site ? 0 : 180, kTrailSeconds / (speed > 0 ? speed : 1)));
  }
  co_await Beat(1);
  ui_.puppet.body.Hide();
}

// The trail stops after `duration`; its last puffs have the second after it to fade.
Routine FighterUI::ShowTrail(float angle, float duration) {
  // Hidden first and shown again below, so that the emitter starts afresh with the new duration
  // even if an earlier trail is still running.
  Node& trail = ui_.puppet.trail.Hide();
  trail.Get<ParticleEmitter>()->Style().duration = duration;
  trail.Rotated(angle).Show();
  co_await Seconds(duration + 1);
  trail.Hide();
}

Routine FighterUI::Harm() {
  // The move comes 0.4 into the 0.7 seconds that the table of lengths gives Harm, or 0.8 in
  // battle.
  co_await Beat(0.4f);
  ui_.puppet.animator.SetTrigger("harm");
  CameraManager::Instance()->Shake();
}

Routine FighterUI::SufferHarm(int damage) {
  PoolManager::Instance()->CallDamageEffectEvent(damage, Anchor(0, 2));
  PlaySound(SoundName::Attack);
  ui_.puppet.animator.SetTrigger("harmed");
  co_await Beat(kBlowLandsAfter);
  // A harmless hit still gets its number, sound and recoil, but no blood or shine.
  if (damage <= 0) co_return;
  PlayParticles(ParticleEffectType::Bleed, BodyAnchor(0, 1));
  PlayParticles(ParticleEffectType::AttackShine, BodyAnchor(0, 0));
}

// Waits shrink with the animator's speed, so that effects stay in step with the move: a beat of
// 0.3 at a speed of 2 is 0.15 seconds.
Seconds FighterUI::Beat(float seconds) const { return Seconds(seconds / ui_.puppet.animator.Speed()); }

// `forward` counts towards the other side for both sides: 1 is one unit to the left for the
// player's fighters and one to the right for their opponents.
Vec2 FighterUI::Anchor(float forward, float up) const {
  return GetNode().ToWorld(kSufferAttackPos) + WorldUnits(forward * Facing(site), up);
}

// Anchor goes by the node, which stays behind when the body strides or is thrown. Adding the
// mover's distance from the node puts the effect where the body is seen.
Vec2 FighterUI::BodyAnchor(float forward, float up) const {
  return Anchor(forward, up) + ui_.puppet.mover.WorldPosition() - GetNode().WorldPosition();
}

void FighterUI::PlayParticles(ParticleEffectType type, Vec2 position, int para) const {
  // Effects are built for a figure that faces left, so the last argument is true for the side that
  // faces right.
  PoolManager::Instance()->PlayParticleEffectEvent(type, para, position, !site);
}

}  // namespace lantern::game
