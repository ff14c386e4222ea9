/*
 * Lends out figures, slots, note parts and effects, and takes them back for later use. Figures,
 * slots and note parts stay with the borrower until the matching Destroy call. Timed effects go
 * through PlayEffect, which takes one from its pool, places it and starts a routine that returns
 * it after a while; streaks, particles, used items and floating texts all take this path. When a
 * run ends, ReleaseTimedEffects stops those routines and returns the effects at once.
 */
#include "game/stage/pool_manager.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/animator.h"
#include "game/services/display_texts.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/stage/fighter_control.h"
#include "game/stage/fighter_ui.h"
#include "game/stage/sound_queue.h"
#include "game/stage/view_manager.h"
#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

constexpr int kNextTurnKey = 100000091;

constexpr float kParticleSeconds = 1.5f;
constexpr float kUseItemSeconds = 0.7f;
constexpr float kChangeMessageSeconds = 0.4f;
constexpr float kFlyTextSeconds = 1;
constexpr float kDamageSeconds = 1.5f;
constexpr float kDamageTextSize = 200;
constexpr float kDamageRise = 310;  // from the face to above the head
constexpr float kStreakBreadth = 420;
constexpr Vec2 kOffScreen = WorldUnits(-1000, -1000);

// DestroyNoteObj finds the right pool by these tags, so they must differ, and each builder below
// has to set its own.
constexpr char kNoteLineTag[] = "noteLine";
constexpr char kNoteEnemyTag[] = "noteEnemy";
constexpr char kNoteSlotTag[] = "noteSlot";

// A type must be listed here before PlayParticleEffectEvent can look it up. UseItem is absent
// because it has a pool of its own.
constexpr std::pair<ParticleEffectType, const char*> kParticleEffects[] = {
    {ParticleEffectType::Bleed, "Bleed"},
    {ParticleEffectType::DestroyCard, "DestroyCard"},
    {ParticleEffectType::AttackShine, "AttackShine"},
    {ParticleEffectType::Guard, "Guard"},
    {ParticleEffectType::DisappearCloud, "DisappearCloud"},
    {ParticleEffectType::AppearCloud, "AppearCloud"},
    {ParticleEffectType::BurnItem, "BurnItem"}};

Node& AddNoteLine(Node& parent) {
  return AddLabel(parent, {.size = {900, 80}}).Aligned(kLeft).GetNode().Tagged(kNoteLineTag);
}

Node& AddNoteEnemy(Node& parent) {
  // The tag goes on the parent of the head's node, since that is the node the pool hands out and
  // gets back.
  return AddHead(parent, {.size = SlotUI::kSize}).GetNode().Parent()->Tagged(kNoteEnemyTag);
}

Node& AddNoteSlot(Node& parent) { return parent.Add("Slot").Tagged(kNoteSlotTag).With<SlotUI>(); }

FloatingText::Message TriggerName(ConditionType trigger) {
  // A trigger without a term gives an empty text, and so no words before the number.
  return {.text = Enums::GetTermDes(static_cast<int>(trigger)).value_or(Term()).name};
}

// The icon and the words that stand before the number.
FloatingText::Message ChangePrefix(AnimType animType) {
  // Types that are not listed get neither icon nor words, so their number stands alone.
  switch (animType) {
    case AnimType::AddItemAttack:
    case AnimType::AddFighterAttack: return {.icon = "ui/badge_attack"};
    case AnimType::AddItemLife:
    case AnimType::AddFighterLife: return {.icon = "ui/badge_life"};
    case AnimType::GainMoney: return {.icon = "ui/coin"};
    case AnimType::GainMoneyNextTurn: return {.text = LocalText(kNextTurnKey), .icon = "ui/coin"};
    case AnimType::GainExp: return {.icon = "ui/exp"};
    case AnimType::AddPrepareTimes:
    case AnimType::PrepareActivate: return TriggerName(ConditionType::Prepare);
    case AnimType::GrowActivate: return TriggerName(ConditionType::TurnStart);
    case AnimType::SettleActivate: return TriggerName(ConditionType::TurnEnd);
    case AnimType::DieActivate: return TriggerName(ConditionType::Die);
    case AnimType::TeammateDieActivate: return TriggerName(ConditionType::TeammateDie);
    default: return {};
  }
}

void ShowCard(Node& effect, int itemID) {
  effect.GetInChildren<Image>()->SetSprite(ResourceManager::Instance()->GetItemIcon(itemID));
}

}  // namespace

// The builder captures this to reach holder, so an EffectPool must stay at the address where it
// was constructed.
PoolManager::EffectPool::EffectPool(Node& parent, std::string name, std::function<Node&(Node&)> build)
    : holder(parent.Add(std::move(name)).Stretched()),
      objects([this, build = std::move(build)]() -> Node& { return build(holder); }) {}

// Figures and slots are built under parking_ and move to their borrowers' nodes later. The slot
// pool therefore has a second function that puts a slot back under parking_, while DestroyFighter
// moves a figure out of sight and leaves its parent alone.
PoolManager::PoolManager()
    : parking_(GetNode().Add("Parking")),
      noteParent_(GetNode().Add("Notes")),
      particleParent_(GetNode().Add("Particles")),
      fighterPool_([this]() -> FighterUI& { return parking_.Add("Fighter").Attach<FighterUI>(); }),
      slotPool_([this]() -> SlotUI& { return parking_.Add("Slot").Attach<SlotUI>(); },
                [this](SlotUI& slot) { slot.GetNode().SetParent(parking_); }),
      coinPool_(GetNode(), "Coins", AddCoin),
      streakPool_(particleParent_, "Streaks", AddStreak),
      useItemPool_(GetNode(), "UsedItems",
                   [](Node& holder) -> Node& { return AddEffect(holder, ParticleEffectType::UseItem); }),
      damageNumberPool_(GetNode(), "FloatingTexts",
                        [](Node& holder) -> Node& { return holder.Add("FloatingText").With<FloatingText>(); }),
      noteLinePool_([this]() -> Node& { return AddNoteLine(noteParent_); }),
      noteEnemyPool_([this]() -> Node& { return AddNoteEnemy(noteParent_); }),
      noteSlotPool_([this]() -> Node& { return AddNoteSlot(noteParent_); }),
      sounds_(GetNode().Add("Sounds").Attach<SoundQueue>()) {
  for (const auto& [type, name] : kParticleEffects) {
    // try_emplace constructs the pool in place, as its captured address requires. The lambda holds
    // its own copy of type, since it may build further effects long after this loop.
    poolEffectList_.try_emplace(type, particleParent_, name,
                                [type = type](Node& holder) -> Node& { return AddEffect(holder, type); });
  }
}

void PoolManager::OnEnable() {
  WhileEnabled(EventHandler::RunEndedEvent.Add([this] { ReleaseTimedEffects(); }));
}

FighterUI& PoolManager::GetFighter() {
  FighterUI& fighter = fighterPool_.Get();
  // The reset happens when a figure is lent, not when it comes back, so one that waits in the pool
  // may still carry its last fighter's values.
  fighter.Reset();
  return fighter;
}

void PoolManager::DestroyFighter(FighterUI& fighter) {
  // A shift still under way would carry the figure back from off the screen.
  KillTweens(fighter.GetNode());
  fighter.GetNode().At(kOffScreen);
  fighterPool_.Release(fighter);
}

SlotUI& PoolManager::GetSlot() {
  SlotUI& slot = slotPool_.Get();
  // The last borrower may have left a tween, an anchor, an offset or a scale behind. The tween
  // goes first, so that it cannot change the values set after it.
  KillTweens(slot.GetNode());
  slot.GetNode().Docked(kCenter).At(0, 0).Scaled(1);
  return slot;
}

void PoolManager::DestroySlot(SlotUI& slot) { slotPool_.Release(slot); }

void PoolManager::DestroyNoteObj(Node& object) {
  // At most one tag matches; an object with another tag is left alone.
  if (object.Tag() == kNoteLineTag) noteLinePool_.Release(object);
  if (object.Tag() == kNoteEnemyTag) noteEnemyPool_.Release(object);
  if (object.Tag() == kNoteSlotTag) noteSlotPool_.Release(object);
}

void PoolManager::PlayParticleEffectEvent(ParticleEffectType effectType, int para, Vec2 position, bool flip) {
  // Here para is the item's id; flip has no effect on this type.
  if (effectType == ParticleEffectType::UseItem) return PlayUseItemEffect(AnimType::None, para, position);
  // The scale is set even without a flip, because a reused effect may still be mirrored from its
  // last use.
  Node& effect = PlayEffect(poolEffectList_.at(effectType), position, kParticleSeconds).Scaled(flip ? -1 : 1, 1);
  if (effectType == ParticleEffectType::BurnItem) ShowCard(effect, para);
}

void PoolManager::PlayUseItemEffect(AnimType, int id, Vec2 position) {
  // An id of 0 or less names no item, so nothing is taken from the pool.
  if (id > 0) ShowCard(PlayEffect(useItemPool_, position, kUseItemSeconds), id);
}

void PoolManager::CallItemChangedMessage(int changedNumber, AnimType animType, Vec2 position) {
  // GainMoney with 3 gives the coin and "+3", and with 0 the coin alone. A negative number gets
  // neither prefix nor digits.
  FloatingText::Message message = changedNumber < 0 ? FloatingText::Message() : ChangePrefix(animType);
  if (!message.text.empty()) message.text += ' ';
  if (changedNumber > 0) message.text += fmt::format("+{}", changedNumber);
  Float(message, position, kChangeMessageSeconds / ViewManager::Instance()->animSpeed());
}

void PoolManager::PlayStreak(Vec2 from, Vec2 to) {
  const float speed = ViewManager::Instance()->animSpeed();
  Node& streak = PlayEffect(streakPool_, from, kStreakSeconds / speed);
  // The node already stands at from, so both ends are compared in its parent's space, the one in
  // which its size is set.
  const Vec2 flight = streak.PositionForWorld(to) - streak.Position();
  // The streak is stretched over the whole distance and turned along it: a flight of (300, 400)
  // gives a length of 500 and about 53 degrees.
  streak.Sized(glm::length(flight), kStreakBreadth).Rotated(glm::degrees(std::atan2(flight.y, flight.x)));
  // The animation runs faster by the same factor that shortens the lifetime above; otherwise the
  // release would cut it off at speeds over 1.
  streak.Get<Animator>()->SetSpeed(speed);
}

void PoolManager::CallFlyTextEvent(std::string_view text, Vec2 position) {
  // These words stay for a full second at any speed, unlike damage and change messages.
  Float({.text = std::string(text)}, position, kFlyTextSeconds);
}

void PoolManager::CallDamageEffectEvent(int number, Vec2 position) {
  const Color color = theme::ToColor(Settings::COLOR_ORANGE);
  Float({.text = std::to_string(number), .color = color, .size = kDamageTextSize, .bold = true, .rise = kDamageRise},
        position, kDamageSeconds / ViewManager::Instance()->animSpeed());
}

void PoolManager::InitSoundEffect(const SoundDetails& details) { sounds_.InitSoundEffect(details); }

Node& PoolManager::PlayEffect(EffectPool& pool, Vec2 position, float seconds) {
  Node& effect = pool.objects.Get().AtWorld(position);
  // The caller may adjust the effect it gets, but must not keep the reference: after `seconds` the
  // node goes back and may be lent again.
  StartRoutine(ReleaseRoutine(pool, effect, seconds));
  return effect;
}

void PoolManager::Float(const FloatingText::Message& message, Vec2 position, float seconds) {
  FloatingText& text = *PlayEffect(damageNumberPool_, position, seconds).Get<FloatingText>();
  // The bounds are taken when the text starts, so it keeps clear of the attack and life numbers
  // where they are at that moment.
  text.Float(message, position, seconds, FighterControl::Instance()->BadgeBounds());
}

Routine PoolManager::ReleaseRoutine(EffectPool& pool, Ref<Node> object, float timeInterval) {
  if (timeInterval > 0) co_await Seconds(timeInterval);
  // Checked after the wait, when the node may be gone or already back in the pool. An inactive one
  // counts as returned and must not be released twice.
  if (object && object->IsActive()) pool.objects.Release(*object);
}

void PoolManager::ReleaseTimedEffects() {
  // The routines stop first. One left waiting could later release an effect that has been lent
  // again in the meantime, and so end it too early.
  StopAllRoutines();
  const auto releaseAll = [](EffectPool& pool) {
    // Finds the effects through their holder, so an effect has to stay under it while it plays.
    for (Node* effect : pool.holder.Children()) {
      if (effect->IsActive()) pool.objects.Release(*effect);
    }
  };
  // These are the pools that PlayEffect draws from; coins, figures, slots and note parts are not
  // touched here.
  releaseAll(streakPool_);
  releaseAll(useItemPool_);
  releaseAll(damageNumberPool_);
  for (auto& [type, pool] : poolEffectList_) releaseAll(pool);
}

}  // namespace lantern::game
