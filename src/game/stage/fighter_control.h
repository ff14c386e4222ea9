#pragma once

#include <vector>

#include "game/services/singleton.h"

namespace lantern::game {

class FighterUI;

// Owns the figures of both sides and rebuilds them from each record.
class FighterControl : public Singleton<FighterControl> {
 public:
  const std::vector<FighterUI*>& teammates() const { return teammates_; }
  void SetFightersActive(bool) {}
  // Returns every figure to the pool.
  void ClearFighters() {}

 private:
  std::vector<FighterUI*> teammates_;
};

}  // namespace lantern::game
