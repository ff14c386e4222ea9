/*
 * Builds the nodes of the battle screen and hands back references to the parts that others drive.
 * The opening banner hangs under `overlay` and the rest under `root`, so the two parents must both
 * outlive the layout's use.
 */
#include "game/battle/battle_layout.h"

#include "game/battle/sunburst.h"

namespace lantern::game {
namespace {

constexpr int kFightText = 111000000;

Animator& AddOpeningBanner(Node& overlay) {
  Node& banner = overlay.Add("OpeningBanner").At(0, 260).SendToBack().Hide();
  Node& body = banner.Add("Body");
  AddSunburst(body, {0, 0}, 900, theme::kGold);
  AddBox(body, "Ribbon", {.size = {1700, 400}}).Attach<Image>("ui/ribbon").Sliced({160, 0}, 400 / 176.f);
  OverPicture(AddText(body, kFightText, {{0, 28}, {1000, 280}}, 200)).Bold();
  // The body pops up within 0.22 seconds, swells slowly until 0.8, then grows and fades out by 1.
  // The clip moves the body and leaves the banner node's own place and scale alone. The banner
  // starts hidden and has to be shown for the clip to be seen.
  return banner.Attach<Animator>().On("enlarge", Clip()
                                                     .Scale(body, {{0, {0.3f, 0.3f}},
                                                                   {0.22f, {1, 1}, Ease::OutBack},
                                                                   {0.8f, {1.06f, 1.06f}, Ease::Linear},
                                                                   {1, {1.5f, 1.5f}, Ease::InQuad}})
                                                     .Alpha(body, {{0, 0}, {0.1f, 1}, {0.8f, 1}, {1, 0}})
                                                     .Hold());
}

}  // namespace

BattleLayout BuildBattle(Node& root, Node& overlay) {
  AddBackdrop(root, "backdrops/battle");
  Node& controls = root.Add("Controls").Docked(kTop).At(0, -56).Sized(520, 190);
  // Braced initialisers run in the order written, so the team banners are added before the
  // controls' buttons and the info panels.
  return {.banners = AddTeamBanners(root, 44, 1),
          .animControlGroup = controls,
          .switchSpeedBt = AddButton(controls, "Speed", {{-115, 0}, {270, 180}}, {.textSize = theme::kHeadingText}),
          .stopBt = AddButton(controls, "Pause", {{150, 0}, {200, 180}}, {.icon = "ui/icon_pause"}),
          .battleInfo = root.Add("BattleInfo").Stretched().Attach<BattleInfo>(),
          .startBattleAnim = AddOpeningBanner(overlay)};
}

}  // namespace lantern::game
