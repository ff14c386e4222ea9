/*
 * Builds the settings window as a column of rows, with a caption or name on the left and a control
 * on the right. BuildSettings makes all the rows on either platform, because SettingsLayout holds
 * references that SettingsUI binds without asking, and hides those meant for the other one. The
 * sliders draw their own fill here; what a value changes is left to SettingsUI.
 */
#include "game/shell/settings_layout.h"

#include "engine/widgets/arranger.h"
#include "game/shell/shell_texts.h"

namespace lantern::game {
namespace {

using namespace shell_text;

constexpr Vec2 kRowSize{1800, 170};
constexpr Box kCaption{{-500, 0}, {760, 100}};
// Captions span -880 to -120 and controls -40 to 880. A slider's bar starts at the same -40, and
// its value label ends at the same 880.
constexpr Box kControl{{420, 0}, {920, 120}};

Node& AddRow(Node& rows, std::string name, int captionKey) {
  Node& row = rows.Add(std::move(name)).Sized(kRowSize);
  AddText(row, captionKey, kCaption, theme::kButtonText).Aligned(kLeft);
  return row;
}

SettingsLayout::Slider AddSliderRow(Node& rows, std::string name, int captionKey) {
  Node& row = AddRow(rows, std::move(name), captionKey);
  Node& bar = AddBox(row, "Bar", {{320, 0}, {720, 110}});
  Node& track = bar.Add("Track").Stretched(16, 23);
  track.Attach<Image>("ui/bar_track").Sliced(28);
  Node& fill = track.Add("Fill").Anchored(kBottomLeft, kTopLeft).Pivoted(kLeft);
  fill.Attach<Image>("ui/bar_fill").Sliced(28).Tinted(theme::kJade);

  Node& handle = bar.Add("Handle").Sized(110, 110).With<Image>("ui/bar_handle");
  // The fill is 60 wide at 0, 365 at 0.5 and 670 at 1. The travel is the bar's width less the
  // handle's, measured once, so a bar resized later would no longer match.
  Scrollbar& scrollbar = bar.Attach<Scrollbar>(handle).OnChange(
      [&, travel = bar.Size().x - 110](float value) { fill.Sized(60 + value * travel, 0); });
  return {scrollbar, AddLabel(row, {{795, 0}, {170, 90}}).Bold().Aligned(kRight)};
}

Stepper AddStepperRow(Node& rows, std::string name, int captionKey, bool shown = true) {
  return AddStepper(AddRow(rows, std::move(name), captionKey).SetActive(shown), "Stepper", kControl);
}

Toggle& AddToggleRow(Node& rows, std::string name, int captionKey) {
  const Box box{kControl.at, {124, 124}};
  Node& toggle = AddBox(AddRow(rows, std::move(name), captionKey), "Toggle", box).With<Image>("ui/toggle_box");
  return toggle.Attach<Toggle>(AddPicture(toggle, "ui/toggle_check", {.size = box.size}).GetNode());
}

// The name stands where other rows have a caption, from -880 to 120, clear of the button that
// starts at 170.
SettingsLayout::Account AddAccountRow(Node& rows) {
  Node& row = rows.Add("Account").Sized(kRowSize);
  return {row, AddLabel(row, {{-380, 0}, {1000, 100}}, theme::kButtonText).Literal().Aligned(kLeft),
          AddButton(row, "LogOut", {kControl.at, {500, 150}}, {.textKey = kLogOut, .style = ButtonStyle::Red})};
}

}  // namespace

SettingsLayout BuildSettings(Node& root, GamePlatform platform) {
  const Dialog dialog = AddDialog(root, "Content", kSettings, {2120, 1700});
  // Room for the most rows shown at once: five common ones, two for the platform and the account.
  Node& rows = AddBox(dialog.frame, "Rows", {{0, -30}, {kRowSize.x, 8 * kRowSize.y}}).With<Column>();
  const bool steam = platform == GamePlatform::Steam;
  // Initializers run in the order written, which is thus the order in which the rows join the
  // column.
  return {.content = dialog,
          .music = AddSliderRow(rows, "Music", kMusic),
          .soundEffect = AddSliderRow(rows, "SoundEffects", kEffects),
          .itemAnimSpeed = AddSliderRow(rows, "ItemSpeed", kItemSpeed),
          .language = AddStepperRow(rows, "Language", kLanguage),
          .displayMode = AddStepperRow(rows, "DisplayMode", kDisplayMode, steam),
          .resolution = AddStepperRow(rows, "Resolution", kWindowSize, steam),
          .displayQuality = AddStepperRow(rows, "Quality", kQuality, !steam),
          .rate = AddStepperRow(rows, "Rate", kFrameRate, !steam),
          .hideUsernameToggle = AddToggleRow(rows, "HideNames", kHideNames),
          .tapDataObj = AddAccountRow(rows)};
}

}  // namespace lantern::game
