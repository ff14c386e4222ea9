#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "engine/pool.h"
#include "game/services/singleton.h"
#include "game/stage/effects.h"
#include "game/stage/floating_text.h"
#include "game/widgets/slot_ui.h"
#include "model/media_records.h"

namespace lantern::game {

class FighterUI;
class SoundQueue;

// Keeps every short-lived presentation object in a pool, so that nothing is made while records play. What is taken with
// a Get belongs to the caller until its Destroy; the timed effects go back by themselves. Positions are world points.
class PoolManager : public Singleton<PoolManager> {
 public:
  PoolManager();

  FighterUI& GetFighter();
  void DestroyFighter(FighterUI& fighter);
  SlotUI& GetSlot();
  void DestroySlot(SlotUI& slot);
  // It has a Body, at rest.
  Node& GetCoin() { return coinPool_.objects.Get(); }
  void DestroyCoin(Node& coin) { coinPool_.objects.Release(coin); }

  // A line of writing, an opponent's head and a card slot for the notebook.
  Node& GetNoteLine() { return noteLinePool_.Get().BringToFront(); }
  Node& GetNoteEnemy() { return noteEnemyPool_.Get().BringToFront(); }
  Node& GetNoteSlot() { return noteSlotPool_.Get().BringToFront(); }
  // Ignores what has none of the three tags.
  void DestroyNoteObj(Node& object);

  // `para` is the card that `BurnItem` and `UseItem` show.
  void PlayParticleEffectEvent(ParticleEffectType effectType, int para, Vec2 position, bool flip);
  // Says what a card or a fighter has gained, or which of its triggers has fired.
  void CallItemChangedMessage(int changedNumber, AnimType animType, Vec2 position);
  // Pops up the picture of a card that is used up.
  void PlayUseItemEffect(AnimType animType, int id, Vec2 position);
  void PlayStreak(Vec2 from, Vec2 to);
  void CallFlyTextEvent(std::string_view text, Vec2 position);
  void CallDamageEffectEvent(int number, Vec2 position);

  void InitSoundEffect(const SoundDetails& details);

 private:
  // A pool whose objects stay under a holder of their own.
  struct EffectPool {
    EffectPool(Node& parent, std::string name, std::function<Node&(Node&)> build);

    Node& holder;
    Pool<Node> objects;
  };

  void OnEnable() override;

  Node& PlayEffect(EffectPool& pool, Vec2 position, float seconds);
  void Float(const FloatingText::Message& message, Vec2 position, float seconds);
  Routine ReleaseRoutine(EffectPool& pool, Ref<Node> object, float timeInterval);
  void ReleaseTimedEffects();

  Node& parking_;
  Node& noteParent_;
  Node& particleParent_;
  Pool<FighterUI> fighterPool_;
  Pool<SlotUI> slotPool_;
  EffectPool coinPool_;
  EffectPool streakPool_;
  EffectPool useItemPool_;
  EffectPool damageNumberPool_;
  std::map<ParticleEffectType, EffectPool> poolEffectList_;
  Pool<Node> noteLinePool_;
  Pool<Node> noteEnemyPool_;
  Pool<Node> noteSlotPool_;
  SoundQueue& sounds_;
};

}  // namespace lantern::game
