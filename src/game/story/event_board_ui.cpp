/*
 * Builds a dimmed page with a row of pinned notices and a close button, and shows it unless an
 * item selection is open. Each notice is an outer node that catches the pointer and an inner sheet
 * that moves; EventTipUI sits on the outer node and passes showing and hovering on to the
 * animators of the sheet and its paper. The page is built once, in the constructor, so opening and
 * closing only switch the content node, whose active state is also what isOpen reports.
 */
#include "game/story/event_board_ui.h"

#include "engine/widgets/pictures_ahead.h"
#include "game/prepare/select_item_ui.h"
#include "game/widgets/kit.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

constexpr float kMostSecondsForBoard = 1;

struct Tip {
  const char* picture;
  int titleKey;  // the text has the key after it
  float tilt;
};

constexpr int kBoardTitleKey = 130000010;
constexpr std::array<Tip, 4> kTips{{{"ui/coin", 130000011, 2},
                                    {"ui/lock", 130000013, -1.5f},
                                    {"ui/icon_fight", 130000015, 1},
                                    {"ui/exp", 130000017, -2}}};
constexpr Vec2 kBoardSize{3120, 1690};
constexpr Vec2 kTipSize{600, 1020};
constexpr float kTipPitch = 640;

void AddTip(Node& board, const Tip& tip, float x) {
  // The hit area lies on the node that is not animated, so it keeps its place while the sheet
  // inside it tilts and grows.
  Node& node = AddBox(board, "Tip", {{x, -85}, kTipSize}).With<HitArea>();
  Node& sheet = node.Add("Sheet").Stretched().Rotated(tip.tilt);
  Node& paper = sheet.Add("Paper").Stretched();
  paper.Attach<Image>("ui/pinned_paper").Sliced(96).Tinted(Mix(kWhite, theme::kSand, 0.3f));
  AddPicture(sheet, tip.picture, {{0, 320}, {170, 170}});
  AddText(sheet, tip.titleKey, {{0, 175}, {500, 100}}, theme::kButtonText, theme::kVermilion).Bold();
  // The first tip has its title under 130000011 and its text under 130000012, which is why the
  // title keys go up in twos.
  AddText(sheet, tip.titleKey + 1, {{0, -170}, {480, 560}}, theme::kBodyText).Wrapped().Aligned(kTopLeft);

  // "Pop" runs once for each trigger, while "Highlight" holds as long as its flag is set. Its
  // rotation key is the negative of the notice's own tilt: -2 for a tilt of 2.
  Animator& tipAnim =
      sheet.Attach<Animator>()
          .On("Pop", Clip().Scale(sheet, {{0, {0.7f, 0.7f}}, {0.25f, {1, 1}, Ease::OutBack}}))
          .While("Highlight",
                 Clip().Scale(sheet, {{0, {1.05f, 1.05f}}}).Rotation(sheet, {{0, -tip.tilt}}).BlendIn(0.1f));
  Animator& tipBgAnim = paper.Attach<Animator>().While("Highlight", Clip().Tint(paper, {{0, kWhite}}).BlendIn(0.1f));
  node.Attach<EventTipUI>(tipAnim, tipBgAnim);
}

// Returns the close button.
Button& AddBoard(Node& content) {
  Node& panel =
      AddBox(content, "Panel", {.size = kBoardSize}).With<Image>("ui/notice_board").With<PopIn>(0.95f, 1.f, 0.05f);
  AddPlaque(panel, kBoardTitleKey).At(0, 650);
  // Taking 1.5 off the index centres four notices: they stand at -960, -320, 320 and 960. At 600
  // wide, each leaves 40 to its neighbour.
  for (std::size_t i = 0; i < kTips.size(); ++i) AddTip(panel, kTips[i], (static_cast<float>(i) - 1.5f) * kTipPitch);
  return AddPictureButton(panel, "Close", {{1400, 480}, {150, 150}}, "ui/close");
}

}  // namespace

void EventTipUI::Highlight(bool on) {
  tipAnim_.SetBool("Highlight", on);
  tipBgAnim_.SetBool("Highlight", on);
}

EventBoardUI::EventBoardUI() : content_(AddDimmer(GetNode(), "Content").Hide()) {
  AddBoard(content_).OnClick([this] { CloseEventBoard(); });
}

void EventBoardUI::OpenEventBoard() {
  if (SelectItemUI::Instance()->isOpen()) return ToolTipUI::Instance()->ShowNotice(NoticeType::UnfinishedSelection);
  content_.Show();
  // The board is a large picture: the page comes in once it is decoded rather than with notes on thin air.
  RevealWithPictures(GetEngine(), content_, kMostSecondsForBoard);
}

}  // namespace lantern::game
