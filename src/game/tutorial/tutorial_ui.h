#pragma once

#include "game/services/singleton.h"

namespace lantern::game {

// Guides the first run.
class TutorialUI : public Singleton<TutorialUI> {
 public:
  void PlayTutorial(int /*id*/) {}
  bool tutorialIsPlaying() const { return false; }
};

}  // namespace lantern::game
