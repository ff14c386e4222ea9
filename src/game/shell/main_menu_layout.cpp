/*
 * Builds the main menu's nodes under a given root and returns references to the parts that its
 * owner needs. The two ways to play share AddModeScroll and differ only in the Mode passed to it.
 * Click handlers and user data are not set here; the owner adds them through the returned layout.
 */
#include "game/shell/main_menu_layout.h"

#include "engine/widgets/arranger.h"
#include "game/shell/shell_kit.h"
#include "game/shell/shell_texts.h"
#include "game/widgets/general_button.h"

namespace lantern::game {
namespace {

using namespace shell_text;

// With centres at -640 and 640, two scrolls 1160 wide leave a gap of 120 between them.
constexpr Vec2 kScrollSize{1160, 1660};
constexpr float kScrollTop = 980;
constexpr float kMargin = 70;

// What sets one mode's scroll apart from the other's. BuildMainMenu fills it by position, so the
// order of the fields matters: the four keys are all plain integers, and swapping two would still
// compile.
struct Mode {
  const char* name;
  float x;
  int titleKey;
  int pitchKey;
  int noteKey;
  int playKey;
  ButtonStyle style;
  void (*paint)(Node& picture);
};

void PaintHeroes(Node& picture) {
  AddPicture(picture, "portraits/story2", {{270, 10}, {430, 602}});
  AddPicture(picture, "portraits/story0", {{-270, 0}, {420, 588}});
  AddPicture(picture, "portraits/story1", {{10, -25}, {440, 616}});
}

void PaintRivals(Node& picture) {
  AddPicture(picture, "ui/versus", {{0, 90}, {440, 440}});
  AddPicture(picture, "Sprites/ItemCollection7/015-little-swift", {{-265, -60}, {400, 500}});
  // The negative horizontal scale mirrors this figure without changing its size.
  AddPicture(picture, "Sprites/ItemCollection7/017-night-crow", {{265, -60}, {400, 500}}).GetNode().Scaled(-1, 1);
}

MainMenuLayout::ModeScroll AddModeScroll(Node& parent, const Mode& mode) {
  // The pivot is at the top, so the scroll's position is that of its upper edge.
  Node& scroll = AddBox(parent, mode.name, {{mode.x, kScrollTop}, kScrollSize}).Pivoted(kTop);
  scroll.Attach<Image>("ui/scroll").Sliced(128);
  // Each entrance starts at y 1140 and settles at 980, going slightly past it because of the
  // OutBack easing. The x is copied, since the Mode is a temporary that is gone by the time a
  // later entrance runs.
  scroll.Attach<AnimateWhileShown>([x = mode.x](Node& node) {
    Move(node.At(x, kScrollTop + 160), {x, kScrollTop}, 0.45f).Eased(Ease::OutBack);
  });
  Button& whole = scroll.Attach<Button>();

  Node& ribbon = AddBox(scroll, "Ribbon", {{0, 640}, {860, 211}});
  ribbon.Attach<Image>("ui/ribbon").Sliced({160, 0}, 1.2f);
  AddText(ribbon, mode.titleKey, {{0, 16}, {520, 140}}, 104, theme::kPaper).Bold();

  AddPicture(scroll, "ui/glow", {{0, 200}, {900, 900}}).Tinted(theme::kGold.WithAlpha(0.6f));
  // An empty node gathers whatever the mode paints, so that GeneralButton can be given the whole
  // picture as a single face.
  Node& picture = scroll.Add("Picture").At(0, 200);
  mode.paint(picture);
  scroll.Attach<GeneralButton>(GeneralButton::Look{.face = &picture});

  AddText(scroll, mode.pitchKey, {{0, -260}, {920, 240}}, 54).Wrapped();
  AddText(scroll, mode.noteKey, {{0, -425}, {920, 70}}, theme::kSmallText, theme::kVermilion).Bold();
  // The button at the foot is separate from the one on the whole scroll, so the owner has to bind
  // both.
  return {whole, AddButton(scroll, "Play", {{0, -590}, {720, 190}}, {.textKey = mode.playKey, .style = mode.style})};
}

MainMenuLayout::UserPanel AddUserPanel(Node& parent) {
  Node& root = parent.Add("User").Docked(kBottomLeft).At(kMargin, 50).Sized(1100, 250);
  AddPanel(root, PanelStyle::Dark, {.size = root.Size()});
  Image& head = AddHead(root, {{-410, 0}, {200, 200}});
  Label& name = AddLabel(root, {{25, 45}, {630, 90}}, theme::kButtonText, theme::kPaper);
  AddPicture(root, "ui/win", {{-250, -48}, {80, 80}});
  Label& score = AddLabel(root, {{75, -48}, {530, 80}}, theme::kBodyText, theme::kGold);
  // The values follow the field order of UserPanel, where name and score are both labels and could
  // be swapped unnoticed. Of the two, only the name, which a player types, is made Literal.
  return {root, head, name.Bold().Literal().Aligned(kLeft), score.Bold().Aligned(kLeft),
          AddButton(root, "EditName", {{435, -4}, {160, 150}}, {.icon = "ui/icon_edit"})};
}

}  // namespace

MainMenuLayout BuildMainMenu(Node& root) {
  // The fog is a sibling of the button group, not part of it, so the group can be faded or hidden
  // while the fog stays.
  Node& fog = AddFog(root);
  Node& buttons = root.Add("Buttons").Stretched();
  Node& sideButtons = buttons.Add("Side").Docked(kBottomRight).At(-kMargin, 90).Sized(2100, 160);
  sideButtons.Attach<Row>(40).Aligned(kRight);
  Node& links = buttons.Add("Links").Docked(kBottomLeft).At(kMargin, 350).Sized(470, 560);
  links.Attach<Column>(24).Aligned(kBottom);

  // Initialisers in braces run in the order written, so this is also the order in which buttons
  // are added to the side row and the link column. They must keep the order of the struct's fields
  // as well.
  return {.fogGroup = fog,
          .btGroup = buttons,
          .story = AddModeScroll(
              buttons, {"Story", -640, kStory, kStoryPitch, kStoryNote, kChooseHero, ButtonStyle::Red, PaintHeroes}),
          .ranked = AddModeScroll(buttons, {"Ranked", 640, kRanked, kRankedPitch, kRankedNote, kEnterContest,
                                            ButtonStyle::Jade, PaintRivals}),
          .user = AddUserPanel(buttons),
          .dataBaseBt = AddSideButton(sideButtons, "OpenDatabase", kDatabase, "ui/icon_catalogue"),
          .rankingListBt = AddSideButton(sideButtons, "OpenRanking", kRanking, "ui/icon_ranking"),
          .settingsBt = AddSideButton(sideButtons, "OpenSettings", kSettings, "ui/icon_settings"),
          .exitBt = AddSideButton(sideButtons, "Quit", kQuit, "ui/close"),
          .socialmediaObj = links,
          .QQBt = AddSideButton(links, "ChatGroup", kChatGroup, "ui/icon_chat"),
          .feedbackBt = AddSideButton(links, "Feedback", kFeedback, "ui/icon_feedback"),
          .storePageBt = AddSideButton(links, "StorePage", kStorePage, "ui/icon_store")};
}

}  // namespace lantern::game
