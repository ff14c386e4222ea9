#pragma once

#include "engine/widgets/scrollbar.h"
#include "engine/widgets/toggle.h"
#include "game/shell/shell_kit.h"

namespace lantern::game {

struct SettingsLayout {
  // A bar with its value written beside it.
  struct Slider {
    Scrollbar& bar;
    Label& text;
  };

  struct Account {
    Node& root;
    Label& tapIdText;
    Button& logOutBt;
  };

  Dialog content;
  Slider music;
  Slider soundEffect;
  Slider itemAnimSpeed;
  Stepper language;
  // These two are shown on Steam,
  Stepper displayMode;
  Stepper resolution;
  // and these on TapTap.
  Stepper displayQuality;
  Stepper rate;
  Toggle& hideUsernameToggle;
  Account tapDataObj;
};

SettingsLayout BuildSettings(Node& root, GamePlatform platform);

}  // namespace lantern::game
