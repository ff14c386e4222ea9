#include "game/shell/ranking_list_ui.h"

#include "game/services/client_manager.h"
#include "game/services/resource_manager.h"
#include "game/shell/settings_ui.h"
#include "game/shell/shell_texts.h"

namespace lantern::game {
namespace {

using namespace shell_text;

constexpr int kRows = 10;
constexpr Vec2 kRowSize{1640, 122};
constexpr float kRowStep = 132;
constexpr float kFirstRowY = 640;
constexpr Box kRankColumn{{-700, 0}, {190, 90}};
constexpr Box kNameColumn{{20, 0}, {900, 90}};
constexpr Box kScoreColumn{{630, 0}, {280, 90}};
constexpr Color kMedals[] = {theme::kGold, Rgb(0xcfd6dc), Rgb(0xc58b5a)};
constexpr Color kOwnRow = Rgb(0xf4d488);

RankingItem& AddRow(Node& frame, std::string name, float y) {
  return AddBox(frame, std::move(name), {{0, y}, kRowSize}).Attach<RankingItem>();
}

void AddColumnHeads(Node& frame) {
  Node& heads = frame.Add("Heads").At(0, kFirstRowY + 110);
  AddText(heads, kRank, kRankColumn, theme::kSmallText, theme::kSoftInk);
  AddText(heads, kName, kNameColumn, theme::kSmallText, theme::kSoftInk).Aligned(kLeft);
  AddText(heads, kScore, kScoreColumn, theme::kSmallText, theme::kSoftInk).Aligned(kRight);
}

}  // namespace

RankingItem::RankingItem()
    : plate_(AddPanel(GetNode(), PanelStyle::Plate, {.size = kRowSize})),
      medal_(AddPanel(GetNode(), PanelStyle::Plate, {kRankColumn.at, {110, 90}})),
      rankText_(AddLabel(GetNode(), kRankColumn).Bold()),
      head_(AddPicture(GetNode(), {}, {{-520, 2}, {112, 112}})),
      userName_(AddLabel(GetNode(), kNameColumn).Literal().Aligned(kLeft)),
      scoreText_(AddLabel(GetNode(), kScoreColumn).Bold().Aligned(kRight)) {}

void RankingItem::SetRankingItem(const UserData& userData, int rank) {
  ClientManager& client = *ClientManager::Instance();
  const bool mine = userData.uid == client.Saves().GetUid();
  const bool hidden = !mine && SettingsUI::Instance()->hideUsername();
  rankText_.SetText(std::to_string(rank));
  userName_.SetText(hidden ? "*" : client.RemoveSensitiveWords(userData.userName));
  scoreText_.SetText(std::to_string(userData.score));
  head_.SetSprite(ResourceManager::Instance()->GetHeadIcon(userData.headIconIndex));
  plate_.Tinted(mine ? kOwnRow : theme::kSand);

  const bool hasMedal = rank >= 1 && rank <= std::ssize(kMedals);
  medal_.GetNode().SetActive(hasMedal);
  if (hasMedal) medal_.Tinted(kMedals[rank - 1]);
}

RankingListUI::RankingListUI()
    : dialog_(AddDialog(GetNode(), "Window", kRanking, {1900, 1940})),
      emptyNote_(
          AddText(dialog_.frame, kNoRanking, {{0, 50}, {1500, 120}}, theme::kHeadingText, theme::kSoftInk).GetNode()),
      myItem_(AddRow(dialog_.frame, "MyRow", -770)) {
  AddColumnHeads(dialog_.frame);
  Node& rows = dialog_.frame.Add("Rows");
  for (int i = 0; i < kRows; ++i) items_.push_back(&AddRow(rows, "Row", kFirstRowY - i * kRowStep));
  AddPicture(dialog_.frame, "ui/divider", {{0, -660}, {1000, 60}});
  dialog_.close.OnClick([this] { CloseRankingList(); });
  dialog_.root.Show();
}

void RankingListUI::OnEnable() {
  ClientManager& client = *ClientManager::Instance();
  const std::vector<UserData> top = client.Server().GetRankingList();
  emptyNote_.SetActive(top.empty());
  for (int i = 0; i < kRows; ++i) {
    const bool taken = i < std::ssize(top);
    items_[i]->GetNode().SetActive(taken);
    if (taken) items_[i]->SetRankingItem(top[i], i + 1);
  }

  const int rank = client.Server().GetUserRank();
  const std::optional<UserData>& user = client.Saves().GetUserData();
  myItem_.GetNode().SetActive(user.has_value());
  if (user) myItem_.SetRankingItem(*user, rank + 1);
}

}  // namespace lantern::game
