#pragma once

#include "game/services/singleton.h"

namespace lantern::game {

// The settings window.
class SettingsUI : public Singleton<SettingsUI> {
 public:
  void OpenSettingsUI() {}
  void CloseSettingsUI() {}
  bool isOpen() const { return false; }
  bool hideUsername() const { return false; }
};

}  // namespace lantern::game
