#pragma once

#include "game/services/config.h"
#include "game/services/singleton.h"

namespace lantern::game {

// The first view of the game.
class TitlePageUI : public Singleton<TitlePageUI> {
 public:
  explicit TitlePageUI(const Config&) {}
};

}  // namespace lantern::game
