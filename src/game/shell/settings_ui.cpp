/*
 * Ties the controls of the settings window to the sound, the item speed, the language and the
 * display, and to the saved settings. Start loads the saved values into the bars, then binds the
 * controls and applies the display settings. Bars run from 0 to 1 and pass through BarScale; they
 * take effect while dragged but are saved in CloseSettingsUI. The steppers save at each click.
 * Refresh writes all the values anew from the bars, the managers and the saved settings, so a
 * change has to reach these before Refresh runs.
 */
#include "game/shell/settings_ui.h"

#include <array>

#include "engine/engine.h"
#include "game/services/client_manager.h"
#include "game/services/display_texts.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/shell/tap_tap_verify.h"
#include "game/shell/title_page_ui.h"
#include "game/stage/audio_manager.h"
#include "game/stage/view_manager.h"

namespace lantern::game {
namespace {

constexpr std::array<PixelSize, 4> kResolutionPresets{{{1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}}};
// Of the screen's size, by display quality.
constexpr std::array kQualityPercents{100, 80, 60};
constexpr int kFullRate = 60;
constexpr int kHalfRate = 30;

// The range of a bar whose middle is the normal value; each half is linear.
struct BarScale {
  // The three must rise strictly, as ToBar divides by the gaps between them.
  float low;
  float middle;
  float high;

  // On the decibel scale, bar 0.25 gives 0 - 0.25 × 2 × 80 = -40 and bar 1 gives 20. On the speed
  // scale, bar 0.75 gives 1 + 0.25 × 2 × 7 = 4.5.
  float FromBar(float bar) const { return middle + (bar - 0.5f) * 2 * (bar >= 0.5f ? high - middle : middle - low); }
  // The inverse of FromBar: speed 4.5 gives 0.5 + 3.5 / 2 / 7 = 0.75. Nothing is clamped, so a
  // value outside the range lands outside 0 to 1.
  float ToBar(float value) const {
    return 0.5f + (value - middle) / 2 / (value >= middle ? high - middle : middle - low);
  }
};

constexpr BarScale kDecibels{-80, 0, 20};
constexpr BarScale kItemSpeed{0.5f, 1, 8};

net::SaveFiles& Saves() { return ClientManager::Instance()->Saves(); }
const UserSettings& Saved() { return ClientManager::Instance()->userSettings(); }
// A saved rate of 0 stands for the full rate.
int SavedRate() { return Saved().rate == 0 ? kFullRate : Saved().rate; }

// Takes an index one step past either end: with 4 entries, -1 becomes 3 and 4 becomes 0.
int Wrap(int index, const auto& list) {
  const int count = static_cast<int>(list.size());
  return (index + count) % count;
}

}  // namespace

SettingsUI::SettingsUI() : ui_(BuildSettings(GetNode(), ClientManager::Instance()->platform)) {}

void SettingsUI::OnEnable() {
  WhileEnabled(EventHandler::LanguageChangedEvent.Add([this] { Refresh(); }));
}

void SettingsUI::Start() {
  // Taken before the resolution is first set below; FitScreenSize scales from this size each time,
  // so that quality changes do not add up.
  initialSize_ = GetEngine().GetWindow().DesktopSize();
  ui_.music.bar.SetValue(kDecibels.ToBar(Saved().musicVolume));
  ui_.soundEffect.bar.SetValue(kDecibels.ToBar(Saved().effectVolume));
  ui_.itemAnimSpeed.bar.SetValue(kItemSpeed.ToBar(Saved().itemAnimSpeed));
  // The bar's handler is not bound yet, so the loaded speed is applied by hand.
  ChangeItemAnimSpeed(ui_.itemAnimSpeed.bar.GetValue());
  BindControls();
  if (ClientManager::Instance()->platform == GamePlatform::TapTap) {
    FitScreenSize();
  } else {
    SetDisplayMode(Saved().displayMode, Saved().resolutionPresetIndex);
  }
}

void SettingsUI::BindControls() {
  ui_.content.close.OnClick([this] { CloseSettingsUI(); });
  ui_.music.bar.OnChange([this](float value) { ChangeMusicVolume(value); });
  ui_.soundEffect.bar.OnChange([this](float value) { ChangeSoundEffectVolume(value); });
  ui_.itemAnimSpeed.bar.OnChange([this](float value) { ChangeItemAnimSpeed(value); });
  ui_.tapDataObj.logOutBt.OnClick([] { TitlePageUI::Instance()->LogOutTap(); });

  using Action = void (SettingsUI::*)();
  // Settings with two values get the same method on both arrows, since either direction leads to
  // the other value. Resolution and quality have more, and so a method for each direction.
  const auto bind = [this](const Stepper& stepper, Action last, Action next) {
    stepper.last.OnClick([this, last] { (this->*last)(); });
    stepper.next.OnClick([this, next] { (this->*next)(); });
  };
  bind(ui_.language, &SettingsUI::SwitchToNextLanguage, &SettingsUI::SwitchToNextLanguage);
  bind(ui_.displayMode, &SettingsUI::SwitchDisplayMode, &SettingsUI::SwitchDisplayMode);
  bind(ui_.resolution, &SettingsUI::SwitchToLastRe, &SettingsUI::SwitchToNextRe);
  bind(ui_.displayQuality, &SettingsUI::SwitchToLastDisplayQuality, &SettingsUI::SwitchToNextDisplayQuality);
  bind(ui_.rate, &SettingsUI::SwitchToNextRate, &SettingsUI::SwitchToNextRate);
}

void SettingsUI::OpenSettingsUI() {
  const TapTapVerify& store = *TapTapVerify::Instance();
  // Logging out goes through the title page, so the account row shows only there, and only after a
  // TapTap login.
  ui_.tapDataObj.root.SetActive(store.tapLoginSuccess() && TitlePageUI::Instance()->GetNode().IsShown());
  ui_.tapDataObj.tapIdText.SetText("TapTap: " + store.tapName());
  Refresh();
  ui_.content.root.Show();
}

void SettingsUI::CloseSettingsUI() {
  // The one place here where the bars' values are saved. Hiding the window without this call would
  // leave the old ones in the settings.
  Saves().ChangeItemAnimSpeed(ViewManager::Instance()->itemAnimSpeed());
  Saves().ChangeVolumeSettings(kDecibels.FromBar(ui_.music.bar.GetValue()),
                               kDecibels.FromBar(ui_.soundEffect.bar.GetValue()));
  ui_.content.root.Hide();
}

void SettingsUI::Refresh() {
  // The list copies the sliders, but a copy holds references, so the real labels are written. The
  // figure is the bar's percentage, not decibels: normal volume reads 50.
  for (const auto& volume : {ui_.music, ui_.soundEffect}) {
    volume.text.SetText(fmt::format("{:.0f}", volume.bar.GetValue() * 100));
  }
  ui_.itemAnimSpeed.text.SetText(fmt::format("×{:.1f}", ViewManager::Instance()->itemAnimSpeed()));
  ui_.language.text.SetText(Enums::GetLanguageText(LocalizationManager::Instance()->currentLanguage()));
  ui_.displayMode.text.SetText(Enums::GetDisplayModeText(Saved().displayMode));
  const PixelSize preset = kResolutionPresets[Saved().resolutionPresetIndex];
  ui_.resolution.text.SetText(fmt::format("{}×{}", preset.x, preset.y));
  ui_.displayQuality.text.SetText(Enums::GetDisplayQualityText(Saved().displayQuality));
  ui_.rate.text.SetText(std::to_string(SavedRate()));
}

void SettingsUI::ChangeMusicVolume(float value) {
  AudioManager::Instance()->SetMusicVolume(kDecibels.FromBar(value));
  Refresh();
}

void SettingsUI::ChangeSoundEffectVolume(float value) {
  AudioManager::Instance()->SetEffectVolume(kDecibels.FromBar(value));
  Refresh();
}

void SettingsUI::ChangeItemAnimSpeed(float value) {
  ViewManager::Instance()->SetItemAnimSpeed(kItemSpeed.FromBar(value));
  Refresh();
}

void SettingsUI::SwitchToNextLanguage() {
  LocalizationManager& texts = *LocalizationManager::Instance();
  // Any language other than English leads to English. The values are rewritten by the handler
  // added in OnEnable, not by a call to Refresh here.
  const Language next = texts.currentLanguage() == Language::English ? Language::ChineseSimplified : Language::English;
  texts.SwitchLanguage(next);
  Saves().ChangeLanguageSettings(next);
}

// The preset sizes only a window, which the engine shrinks to fit the display.
void SettingsUI::SetDisplayMode(DisplayMode mode, int index) {
  Window& window = GetEngine().GetWindow();
  const bool fullScreen = mode == DisplayMode::FullScreen;
  // Full screen ignores the preset, yet its index is still saved below, so a return to the window
  // finds the size last chosen.
  window.SetResolution(fullScreen ? window.DesktopSize() : kResolutionPresets[index], fullScreen);
  Saves().ChangeDisplaySettings(mode, index);
  Refresh();
}

void SettingsUI::SwitchDisplayMode() {
  const bool fullScreen = Saved().displayMode == DisplayMode::FullScreen;
  SetDisplayMode(fullScreen ? DisplayMode::Window : DisplayMode::FullScreen, Saved().resolutionPresetIndex);
}

void SettingsUI::SwitchToNextRe() {
  SetDisplayMode(Saved().displayMode, Wrap(Saved().resolutionPresetIndex + 1, kResolutionPresets));
}

void SettingsUI::SwitchToLastRe() {
  SetDisplayMode(Saved().displayMode, Wrap(Saved().resolutionPresetIndex - 1, kResolutionPresets));
}

void SettingsUI::FitScreenSize() {
  Window& window = GetEngine().GetWindow();
  // Multiplying comes before dividing, as 60 / 100 in whole numbers is 0. At quality 2, a
  // 2560×1440 screen gives 1536×864.
  window.SetResolution(initialSize_ * kQualityPercents[Saved().displayQuality] / 100, true);
  window.SetFrameRate(SavedRate());
}

void SettingsUI::SetRateAndQuality(int rate, int quality) {
  // Saved first, because both calls below read the rate and quality from the saved settings.
  Saves().ChangeRateAndQualitySettings(rate, quality);
  FitScreenSize();
  Refresh();
}

// A better quality has a lower number.
void SettingsUI::SwitchToNextDisplayQuality() {
  // From 1 this goes to 0, which is 80 to 100 percent; from the best, 0 - 1 wraps to 2, the 60
  // percent entry.
  SetRateAndQuality(SavedRate(), Wrap(Saved().displayQuality - 1, kQualityPercents));
}

void SettingsUI::SwitchToLastDisplayQuality() {
  SetRateAndQuality(SavedRate(), Wrap(Saved().displayQuality + 1, kQualityPercents));
}

void SettingsUI::SwitchToNextRate() {
  // Comparing SavedRate rather than the raw field makes a saved 0 count as 60, so the first click
  // gives 30.
  SetRateAndQuality(SavedRate() == kFullRate ? kHalfRate : kFullRate, Saved().displayQuality);
}

}  // namespace lantern::game
