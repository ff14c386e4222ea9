#pragma once

#include <string_view>

#include "game/services/singleton.h"
#include "game/widgets/slot_ui.h"
#include "model/media_records.h"

namespace lantern::game {

enum class ParticleEffectType {
  Bleed,
  DestroyCard,
  AttackShine,
  Guard,
  DisappearCloud,
  AppearCloud,
  UseItem,
  BurnItem
};

// Keeps every short-lived presentation object in a pool. Positions are world points.
class PoolManager : public Singleton<PoolManager> {
 public:
  SlotUI& GetSlot() { return GetNode().Add("Slot").Attach<SlotUI>(); }
  void DestroySlot(SlotUI& slot) { slot.GetNode().Destroy(); }
  Node& GetCoin() { return GetNode().Add("Coin"); }
  void DestroyCoin(Node& coin) { coin.Destroy(); }
  void PlayParticleEffectEvent(ParticleEffectType, int /*para*/, Vec2 /*position*/, bool /*flip*/) {}
  void CallItemChangedMessage(int /*changedNumber*/, AnimType, Vec2 /*position*/) {}
  void PlayUseItemEffect(AnimType, int /*id*/, Vec2 /*position*/) {}
  void CallFlyTextEvent(std::string_view /*text*/, Vec2 /*position*/) {}
  void CallDamageEffectEvent(int /*number*/, Vec2 /*position*/) {}
  void InitSoundEffect(const SoundDetails&) {}
};

}  // namespace lantern::game
