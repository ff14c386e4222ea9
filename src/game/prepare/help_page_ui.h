#pragma once

#include <vector>

#include "game/services/singleton.h"

namespace lantern::game {

// The catalogue of the run's cards.
class HelpPageUI : public Singleton<HelpPageUI> {
 public:
  void OpenHelpPage(const std::vector<Site>& /*sites*/) {}
  void CloseHelpPage() {}
  bool isOpen() const { return false; }
};

}  // namespace lantern::game
