/*
 * Links each record of animations with the one before it. Show draws streaks and shields from what
 * the last call remembered while it gathers the same for the next, so it has to be called for each
 * record in order, even for one without a blow.
 */
#include "game/stage/blow_cues.h"

#include <algorithm>

#include "game/stage/fighter_ui.h"
#include "game/stage/pool_manager.h"

namespace lantern::game {

void BlowCues::Show(std::span<const Actor> actors) {
  PoolManager& pools = *PoolManager::Instance();
  // Taking the old values out first lets the loop fill the members anew, whatever the order of the
  // actors, and makes a cue last for one record only.
  const std::optional<Vec2> harmFrom = std::exchange(harmFrom_, std::nullopt);
  const std::vector<int> exchanged = std::exchange(exchanging_, {});

  for (const auto& [figure, animType] : actors) {
    if (animType == AnimType::Harm) {
      harmFrom_ = figure->Chest();
    } else if (animType == AnimType::Attack) {
      exchanging_.push_back(figure->battleFighterId);
    } else if (animType == AnimType::SufferHarm && harmFrom) {
      pools.PlayStreak(*harmFrom, figure->Chest());
    } else if (animType == AnimType::None && std::ranges::count(exchanged, figure->battleFighterId) > 0) {
      pools.PlayParticleEffectEvent(ParticleEffectType::Guard, 0, figure->Chest(), !figure->site);
    }
  }
  // A card can make one fighter attack alone, and nobody hits back.
  if (exchanging_.size() < 2) exchanging_.clear();
}

}  // namespace lantern::game
