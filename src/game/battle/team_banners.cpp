#include "game/battle/team_banners.h"

#include <algorithm>

#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/command_center.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/shell/settings_ui.h"
#include "game/stage/battle_grid.h"

namespace lantern::game {
namespace {

constexpr int kReplayTeamText = 111000001;
constexpr int kNamelessTeamText = 111000002;
constexpr int kOwnSideText = 111000008;
constexpr int kOtherSideText = 111000009;
constexpr Vec2 kBannerSize{1400, 224};
constexpr float kClothScale = 0.7f;

Node& AddSideTag(Node& banner, bool player) {
  constexpr Vec2 kSize{300, 104};
  Image& plate = AddPanel(banner, PanelStyle::Plate, {{Facing(player) * -500, -168}, kSize});
  Node& tag = plate.Tinted(player ? theme::kGold : theme::kNight).GetNode();
  AddText(tag, player ? kOwnSideText : kOtherSideText, {.size = kSize - Vec2(40, 0)}, theme::kButtonText,
          player ? theme::kInk : theme::kPaper)
      .Bold();
  return tag;
}

TeamBanner AddTeamBanner(Node& parent, bool player, float drop, float scale) {
  const float inward = Facing(player);
  Node& root = parent.Add(player ? "UserBanner" : "EnemyBanner").Docked(player ? kTopRight : kTopLeft);
  root.At(inward * 30, -drop).Sized(kBannerSize).Scaled(scale);
  Node& cloth = root.Add("Cloth").Stretched().Scaled(inward, 1);
  cloth.Attach<Image>(player ? "ui/battle_banner" : "ui/battle_banner_blue").Sliced({64, 0}, {280, 0}, kClothScale);
  Image& head = AddHead(root, {{inward * -500, 0}, {270, 270}});
  head.GetNode().Scaled(inward, 1);
  Label& name = AddLabel(root, {{inward * 70, 0}, {820, 140}}, theme::kHeadingText);
  OverPicture(name).Bold().Aligned(player ? kRight : kLeft).ShrinkToFit(theme::kBodyText).Literal();
  return {root, head, name, AddSideTag(root, player)};
}

// The packaged opponents carry their name in both languages, the Chinese first: "野店 Wayside Inn". The player reads
// the half in the language of the game. Any other name is kept whole.
std::string StockNameInLanguage(const std::string& name) {
  const size_t space = name.find(' ');
  if (space == std::string::npos || space == 0 || space + 1 == name.size()) return name;
  const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  if (std::any_of(name.begin(), name.begin() + space, ascii)) return name;
  if (!std::all_of(name.begin() + space + 1, name.end(), ascii)) return name;
  return LocalizationManager::Instance()->currentLanguage() == Language::English ? name.substr(space + 1)
                                                                                 : name.substr(0, space);
}

std::string ShownEnemyName(const std::string& name) {
  if (SettingsUI::Instance()->hideUsername()) return "*";
  if (name.empty()) return LocalText(kNamelessTeamText);
  // A ranked run meets them too, when no stranger's team is to be had; a stranger's name stays as they wrote it.
  const bool packaged =
      CampaignManager::Instance()->isStoryMode() || CommandCenter::Instance()->Dispatcher().IsPackagedTeamName(name);
  const std::string shown = packaged ? StockNameInLanguage(name) : name;
  return ClientManager::Instance()->RemoveSensitiveWords(shown);
}

}  // namespace

void TeamBanners::SetTeamNameAndHead(int headIndex, const std::string& enemyName) const {
  // In a replay the player's side is a packaged team, and the campaign would give the name from the last run.
  const CampaignManager& campaign = *CampaignManager::Instance();
  user.name.SetText(campaign.campaignIsOn() ? campaign.PlayerTeamName() : LocalText(kReplayTeamText));
  user.head.SetSprite(campaign.campaignIsOn() ? campaign.PlayerTeamHead() : Sprite("ui/icon_fight"));
  for (Node* tag : {&user.tag, &enemy.tag}) tag->SetActive(campaign.campaignIsOn());
  enemy.name.SetText(ShownEnemyName(enemyName));
  enemy.head.SetSprite(ResourceManager::Instance()->GetHeadIcon(headIndex));
}

TeamBanners AddTeamBanners(Node& parent, float drop, float scale) {
  return {AddTeamBanner(parent, true, drop, scale), AddTeamBanner(parent, false, drop, scale)};
}

}  // namespace lantern::game
