#pragma once

// The looks of the short-lived effects. Each plays from its start whenever its node is shown.

#include "game/common.h"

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

// As seen on a figure of the player's, which faces left. The first Image of `BurnItem` is the card that burns, and that
// of `UseItem` the card that pops up.
Node& AddEffect(Node& parent, ParticleEffectType type);
// Shoots along the whole width of its node, from the pivot on, and is gone after `kStreakSeconds`.
inline constexpr float kStreakSeconds = 0.6f;
Node& AddStreak(Node& parent);
// With a Body to throw it by.
Node& AddCoin(Node& parent);
// What a figure that flies out leaves behind it.
Node& AddTrail(Node& parent);

}  // namespace lantern::game
