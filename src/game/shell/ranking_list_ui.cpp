#include "game/shell/ranking_list_ui.h"

#include "game/services/client_manager.h"
#include "game/shell/settings_ui.h"
#include "game/shell/shell_texts.h"
#include "rules/arithmetic.h"

namespace lantern::game {
namespace {

using namespace shell_text;

constexpr int kRows = 10;
constexpr Vec2 kRowSize{1640, 122};
constexpr float kRowStep = 132;
constexpr float kFirstRowY = 640;
constexpr float kMyRowY = -770;
constexpr Box kRankColumn{{-700, 0}, {190, 90}};
constexpr Box kNameColumn{{-20, 0}, {1000, 90}};
constexpr Box kScoreColumn{{630, 0}, {280, 90}};

RankingItem& AddRow(Node& frame, std::string name, float y) {
  return AddBox(frame, std::move(name), {{0, y}, kRowSize}).Attach<RankingItem>();
}

// The plate of a row, under all that the row says.
Node& WithPlate(Node& row) {
  AddPanel(row, PanelStyle::Plate, {.size = kRowSize}).Tinted(theme::kSand);
  return row;
}

// Heads the columns, and rules the board for its rows and the player's, so that it reads as a board also while few
// or none are filled. The rows come after, over it.
Node& RuleBoard(Node& frame) {
  Node& heads = frame.Add("Heads").At(0, kFirstRowY + 110);
  AddText(heads, kRank, kRankColumn, theme::kSmallText, theme::kSoftInk);
  AddText(heads, kName, kNameColumn, theme::kSmallText, theme::kSoftInk).Aligned(kLeft);
  AddText(heads, kScore, kScoreColumn, theme::kSmallText, theme::kSoftInk).Aligned(kRight);
  Node& ruling = frame.Add("Ruling");
  for (int i = 0; i <= kRows; ++i) {
    const float y = i < kRows ? kFirstRowY - i * kRowStep : kMyRowY;
    AddPanel(ruling, PanelStyle::Plate, {{0, y}, kRowSize}).Tinted(theme::kSand.WithAlpha(0.3f));
  }
  return frame;
}

}  // namespace

RankingItem::RankingItem()
    : rankText_(AddLabel(WithPlate(GetNode()), kRankColumn).Bold()),
      userName_(AddLabel(GetNode(), kNameColumn).Literal().Aligned(kLeft)),
      scoreText_(AddLabel(GetNode(), kScoreColumn).Bold().Aligned(kRight)) {}

void RankingItem::SetRankingItem(const UserData& userData, int rank) {
  ClientManager& client = *ClientManager::Instance();
  const bool hidden = userData.uid != client.Saves().GetUid() && SettingsUI::Instance()->hideUsername();
  rankText_.SetText(std::to_string(rank));
  userName_.SetText(hidden ? "*" : client.RemoveSensitiveWords(userData.userName));
  scoreText_.SetText(std::to_string(userData.score));
}

RankingListUI::RankingListUI()
    : dialog_(AddDialog(GetNode(), "Window", kRanking, {1900, 1940})),
      myItem_(AddRow(RuleBoard(dialog_.frame), "MyRow", kMyRowY)) {
  Node& rows = dialog_.frame.Add("Rows");
  for (int i = 0; i < kRows; ++i) items_.push_back(&AddRow(rows, "Row", kFirstRowY - i * kRowStep));
  AddPicture(dialog_.frame, "ui/divider", {{0, -660}, {1000, 60}});
  dialog_.close.OnClick([this] { CloseRankingList(); });
  dialog_.root.Show();
}

void RankingListUI::OnEnable() {
  ClientManager& client = *ClientManager::Instance();
  const std::vector<UserData> top = client.Server().GetRankingList();
  for (int i = 0; i < kRows; ++i) {
    const bool taken = i < std::ssize(top);
    items_[i]->GetNode().SetActive(taken);
    if (taken) items_[i]->SetRankingItem(top[i], i + 1);
  }

  // The server counts from 0; whatever it says, the place shown is one more, held within an int.
  const int rank = client.Server().GetUserRank();
  const std::optional<UserData>& user = client.Saves().GetUserData();
  myItem_.GetNode().SetActive(user.has_value());
  if (user) myItem_.SetRankingItem(*user, Sum(rank, 1));
}

}  // namespace lantern::game
