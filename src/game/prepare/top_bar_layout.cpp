/*
 * Builds the bar along the top of the preparation screen and draws its row of hearts. BuildTopBar
 * sets six stretches side by side, puts two buttons to their right and returns the parts that
 * change during play. Fixed words and pictures stay out of that result. ShowHearts works later on
 * the hearts node from it, adding pictures as they are needed and reusing them afterwards.
 */
#include <algorithm>

#include "game/prepare/prepare_layout.h"
#include "game/prepare/prepare_texts.h"
#include "game/widgets/empty_ui.h"

namespace lantern::game {
namespace {

namespace text = prepare_text;

constexpr Vec2 kBarSize{3790, 176};
constexpr Vec2 kIconSize{112, 112};
constexpr float kHeartsWidth = 540;
// Five hearts fill the width exactly at this pitch: (540 - 108) / 4 = 108. From six on they move
// closer together.
constexpr float kHeartPitch = 108;
// The middle of the experience bar in its stretch.
constexpr Vec2 kBarAt{101, 0};

// A stretch of the bar that explains itself under the pointer. Its content is placed from its middle.
Node& AddSection(Node& bar, std::string name, float fromX, float toX, int tipKey) {
  // The edges are given in the bar's coordinates and turned into a middle and a width. The Wins
  // stretch from -540 to -180 is centred at -360 and 360 wide, and its content counts from that
  // middle.
  Node& section = AddBox(bar, std::move(name), {{(fromX + toX) / 2, 0}, {toX - fromX, kBarSize.y}});
  // The rule marks the right edge, so neighbouring stretches share one line between them.
  section.Add("Rule").Anchored(kRight).Sized(5, 96).With<Image>(theme::kWood.WithAlpha(0.3f));
  return Explained(section.With<HitArea>(), tipKey);
}

Label& AddNumber(Node& section, Box box) { return AddLabel(section, box, theme::kHeadingText).Bold(); }

Button& AddBarButton(Node& bar, std::string name, Box box, int textKey, Sprite icon, int tipKey) {
  Button& button =
      AddButton(bar, std::move(name), box, {.textKey = textKey, .icon = icon, .textSize = theme::kBodyText});
  Explained(button.GetNode(), tipKey);
  return button;
}

}  // namespace

TopBarLayout BuildTopBar(Node& root) {
  // The children are placed from the middle of the bar, which reaches 1895 to either side. The
  // stretches run from -1880 to 1210 and the buttons take the rest, up to 1865, so widening one
  // means moving its neighbours.
  Node& bar = root.Add("TopBar").Docked(kTop).At(0, -16).Sized(kBarSize).With<EmptyUI>();
  bar.Attach<Image>("ui/panel_paper").Sliced(64, 0.75f);

  // Each stretch keeps its widest content (a hundred coins with a hundred to come, "等级" and its number) a gap
  // from its neighbours and from the rules between the stretches, in both languages.
  Node& team = AddSection(bar, "Team", -1880, -1130, text::kTeamTip);
  Node& hearts = AddSection(bar, "Hearts", -1130, -540, text::kHeartsTip);

  Node& wins = AddSection(bar, "Wins", -540, -180, text::kWinsTip);
  AddPicture(wins, "ui/win", {{-100, 0}, kIconSize});
  // The goal is written once here and is not returned. The number before it is progressText, a
  // label of its own, so it can change without touching the goal.
  AddLabel(wins, {{114, -6}, {110, 100}}, theme::kBodyText, theme::kSoftInk)
      .Aligned(kLeft)
      .SetText("/" + std::to_string(Settings::winGoal));

  Node& day = AddSection(bar, "Day", -180, 140, text::kDayTip);
  AddText(day, text::kDay, {{-71, -6}, {130, 100}}, theme::kBodyText, theme::kSoftInk).Aligned(kRight);

  Node& money = AddSection(bar, "Money", 140, 620, text::kMoneyTip);
  AddPicture(money, "ui/coin", {{-156, 0}, kIconSize});

  Node& level = AddSection(bar, "Level", 620, 1210, text::kLevelTip);
  AddText(level, text::kLevel, {{-214, -6}, {110, 100}}, theme::kBodyText, theme::kSoftInk).Aligned(kRight);
  // The top level mark is placed at the same point with the same width, so the two cover each
  // other unless one of them is hidden.
  Node& levelUpBar = AddBox(level, "Experience", {kBarAt, {316, 76}});
  levelUpBar.Attach<Image>("ui/bar_track").Sliced(28);
  Node& fill = levelUpBar.Add("Fill").Anchored({0, 0}, {0, 1});
  fill.Attach<Image>("ui/bar_fill").Sliced(28).Tinted(theme::kJade);

  return {
      .userHead = AddHead(team, {{-285, 0}, {164, 164}}),
      .userNameText = AddLabel(team, {{85, 0}, {540, 110}}, theme::kButtonText).Bold().Aligned(kLeft).Literal(),
      .heartsParent = hearts.Add("HeartIcons"),
      .progressText = AddNumber(wins, {{8, 0}, {100, 120}}),
      .turnText = AddNumber(day, {{70, 0}, {110, 120}}),
      .playerMoneyText = AddNumber(money, {{-12, 0}, {124, 120}}),
      .moneyNextTurnText = AddLabel(money, {{144, -6}, {140, 100}}, theme::kBodyText, theme::kSoftInk).Aligned(kLeft),
      .levelText = AddNumber(level, {{-108, 0}, {70, 120}}),
      .levelUpBar = levelUpBar,
      .levelUpProgressBar = fill,
      .levelUpProgressText = OverPicture(AddLabel(levelUpBar, {.size = {290, 76}}, theme::kSmallText)).Bold(),
      .topLevelMark = AddText(level, text::kTopLevel, {kBarAt, {316, 100}}, theme::kBodyText, theme::kJade).GetNode(),
      .catalogueBt = AddBarButton(bar, "OpenCatalogue", {{1385, -4}, {320, 132}}, text::kCatalogue, "ui/icon_catalogue",
                                  text::kCatalogueTip),
      .menuBt = AddBarButton(bar, "OpenMenu", {{1710, -4}, {310, 132}}, text::kMenu, "ui/icon_menu", text::kMenuTip)};
}

// Every child of `heartsParent` is taken for a heart, counted and moved, so nothing else may be
// added to that node.
void ShowHearts(Node& heartsParent, int hearts) {
  const int count = theme::HeartsDrawn(hearts);
  // Pictures are added but not removed. Going from 3 hearts to 2 hides the third, and a return to
  // 3 shows the same node again.
  for (auto made = std::ssize(heartsParent.Children()); made < count; ++made) {
    AddPicture(heartsParent, "ui/heart", {.size = kIconSize}).GetNode().Attach<PopIn>(1.6f, 1.f, 0.3f);
  }
  // More hearts than there is room for overlap.
  const float pitch = std::min(kHeartPitch, (kHeartsWidth - kHeartPitch) / static_cast<float>(std::max(count - 1, 1)));
  // The row is centred on its parent: three hearts at pitch 108 stand at -108, 0 and 108, and a
  // single one at 0. For the single one the pitch above divides by 1 rather than 0.
  int index = 0;
  for (Node* heart : heartsParent.Children()) {
    // Nodes beyond the count are placed as well, but being inactive they do not show.
    heart->At(pitch * static_cast<float>(2 * index - (count - 1)) / 2, 0).SetActive(index < count);
    ++index;
  }
}

}  // namespace lantern::game
