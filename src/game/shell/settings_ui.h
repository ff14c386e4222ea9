#pragma once

#include "game/services/singleton.h"
#include "game/shell/settings_layout.h"

namespace lantern::game {

// The settings window. Every change takes effect at once; the bars are saved when the window closes, the rest as they
// change. At the start it applies the saved display settings and item speed.
class SettingsUI : public Singleton<SettingsUI> {
 public:
  SettingsUI();

  void OpenSettingsUI();
  void CloseSettingsUI();
  bool isOpen() const { return ui_.content.root.IsActive(); }
  // Other players' names are shown as "*". This is not saved.
  bool hideUsername() const { return ui_.hideUsernameToggle.IsOn(); }

 private:
  void Start() override;
  void OnEnable() override;
  void BindControls();
  void Refresh();

  // These take the value of a bar, from 0 to 1.
  void ChangeMusicVolume(float value);
  void ChangeSoundEffectVolume(float value);
  void ChangeItemAnimSpeed(float value);
  void SwitchToNextLanguage();

  // On Steam.
  void SetDisplayMode(DisplayMode mode, int index);
  void SwitchDisplayMode();
  void SwitchToNextRe();
  void SwitchToLastRe();

  // On TapTap.
  void FitScreenSize();
  void SetRateAndQuality(int rate, int quality);
  void SwitchToNextDisplayQuality();
  void SwitchToLastDisplayQuality();
  void SwitchToNextRate();

  SettingsLayout ui_;
  PixelSize initialSize_{0, 0};
};

}  // namespace lantern::game
