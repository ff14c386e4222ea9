#pragma once

#include "game/services/config.h"
#include "game/services/singleton.h"

namespace lantern::game {

// Where every game starts.
class MainMenuUI : public Singleton<MainMenuUI> {
 public:
  explicit MainMenuUI(const Config&) {}

  void CloseCharacterStory() {}
};

}  // namespace lantern::game
