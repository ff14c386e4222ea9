/*
 * Builds the database screen in one pass and returns references to the controls, without giving
 * them any behaviour here. BuildDataBase lays down the backdrop, then the return button, the
 * browser panel and the team panel. Both panels are filled through FormRow, which hands out boxes
 * from left to right, so the order of the calls on a row decides where its controls stand.
 */
#include "game/database/data_base_layout.h"

#include "game/stage/stands.h"

namespace lantern::game {
namespace {

// The keys count up from the first, so kReturnText is 120009001 and kDeleteText 120009023. An
// entry inserted or moved here shifts the text of those after it.
enum TextKey {
  kTitleText = 120009000,
  kReturnText,
  kStoryText,
  kHardLevelText,
  kTurnText,
  kNumberText,
  kLoadText,
  kTeamsOfTurnText,
  kPositionText,
  kScoreText,
  kRedTeamText,
  kBlueTeamText,
  kReplayText,
  kRescoreText,
  kNameText,
  kHeadText,
  kEditTeamText,
  kStandText,
  kCardText,
  kAttackText,
  kLifeText,
  kEditFighterText,
  kCopyText,
  kDeleteText,
};

// The controls fill the right of the screen; the figures stand on the left, where they do in preparation.
constexpr float kPanelX = 1050;
constexpr float kPanelWidth = 1620;
// Narrower than the panel by 140, which leaves a margin of 70 on either side.
constexpr float kRowWidth = 1480;
constexpr float kGap = 24;
constexpr float kControlHeight = 130;

// A row of a panel, divided into equal columns and filled from the left.
class FormRow {
 public:
  // The last column has no gap after it, so one gap is added before dividing. Four columns give a
  // pitch of 1504 / 4 = 376 and controls 352 wide, and four of those with three gaps fill the 1480
  // exactly.
  FormRow(Node& panel, float y, int columns)
      : panel_(panel), y_(y), pitch_((kRowWidth + kGap) / static_cast<float>(columns)) {}

  TextInput& Field(std::string name, int captionKey, int columns = 1) {
    Node& node = AddBox(panel_, std::move(name), Captioned(captionKey, columns));
    node.Attach<Image>("ui/input_box").Sliced(40);
    return node.Attach<TextInput>(theme::kBodyText, theme::kInk).Padded(34);
  }

  Label& Readout(std::string name, int captionKey) {
    const Box box = Captioned(captionKey, 1);
    return AddLabel(AddBox(panel_, std::move(name), box), {.size = box.size}, theme::kHeadingText).Bold();
  }

  Button& Action(std::string name, const ButtonLook& look, int columns = 1) {
    return AddButton(panel_, std::move(name), Next(columns), look);
  }

  Button& Arrow(std::string name, Sprite sprite) { return AddPictureButton(panel_, std::move(name), Next(1), sprite); }

 private:
  // Takes the next free stretch of the row and moves the left edge past it. A control over several
  // columns also covers the gaps between them: two of four columns give 2 * 376 - 24 = 728.
  // Nothing wraps or checks the end, so the spans on a row must not add up to more than its
  // columns.
  Box Next(int columns) {
    const float width = pitch_ * static_cast<float>(columns) - kGap;
    const float x = left_ + width / 2;
    left_ += width + kGap;
    return {{x, y_}, {width, kControlHeight}};
  }

  Box Captioned(int captionKey, int columns) {
    const Box box = Next(columns);
    // The control reaches 65 above its middle, and the caption lies from 67 to 133 above it, so
    // the two just clear each other. Rows set closer together need this space kept free.
    AddText(panel_, captionKey, {box.at + Vec2(0, 100), {box.size.x, 66}}, theme::kSmallText, theme::kSoftInk);
    return box;
  }

  Node& panel_;
  float y_;
  float pitch_;
  float left_ = -kRowWidth / 2;
};

ButtonLook Look(int textKey, ButtonStyle style = ButtonStyle::Paper) {
  return {.textKey = textKey, .style = style, .textSize = theme::kBodyText};
}

DataBaseBrowser AddBrowser(Node& root) {
  // This panel reaches down to -120 and the team panel begins at -150, so making either one taller
  // soon makes them overlap.
  Node& panel = AddPanel(root, PanelStyle::Paper, {{kPanelX, 430}, {kPanelWidth, 1100}}).GetNode();
  Node& plaque = AddBox(panel, "Title", {{0, 540}, {900, 170}});
  plaque.Attach<Image>("ui/title_plaque").Sliced({144, 0}, 170 / 192.f);
  AddText(plaque, kTitleText, {.size = {620, 120}}, theme::kButtonText, theme::kPaper).Bold();
  FormRow choice(panel, 290, 4);
  FormRow loading(panel, 130, 4);
  FormRow facts(panel, -110, 3);
  AddPicture(panel, "ui/divider", {{0, -205}, {800, 48}});
  FormRow battles(panel, -400, 4);
  // Entries in a braced list are evaluated from left to right, so this order both fills the
  // members of the result and places the controls on their rows. Swapping two entries of one row
  // swaps them on screen as well.
  return {choice.Field("Story", kStoryText),
          choice.Field("HardLevel", kHardLevelText),
          choice.Field("Turn", kTurnText),
          choice.Field("Number", kNumberText),
          loading.Arrow("Last", "ui/arrow_left"),
          loading.Action("Load", Look(kLoadText, ButtonStyle::Jade), 2),
          loading.Arrow("Next", "ui/arrow_right"),
          facts.Readout("Total", kTeamsOfTurnText),
          facts.Readout("Position", kPositionText),
          facts.Readout("Score", kScoreText),
          battles.Field("RedTeam", kRedTeamText),
          battles.Field("BlueTeam", kBlueTeamText),
          battles.Action("Replay", Look(kReplayText, ButtonStyle::Jade)),
          battles.Action("Rescore", Look(kRescoreText))};
}

DataBaseTeamPanel AddTeamPanel(Node& root) {
  // The heading, the rack and the editing panel all hang from this one node, so they can be
  // handled together.
  Node& content = root.Add("Team");
  Node& heading = AddPanel(content, PanelStyle::Dark, {{-590, 900}, {1440, 240}}).GetNode();
  Node& rack = AddBox(content, "Bag", {{StandPosition(1).x, 560}, {1960, 370}});
  rack.Attach<Image>("ui/bag_rack").Sliced(88);
  Node& panel = AddPanel(content, PanelStyle::Paper, {{kPanelX, -590}, {kPanelWidth, 880}}).GetNode();
  // The spans of the first two rows add up to their six columns: 2 + 1 + 1 + 2 for the team, and
  // four single fields and a double button for the fighter.
  FormRow team(panel, 225, 6);
  FormRow fighter(panel, -25, 6);
  FormRow list(panel, -280, 2);
  return {content,
          AddHead(heading, {{-570, 0}, {200, 200}}),
          AddLabel(heading, {{-60, 0}, {760, 120}}, theme::kButtonText, theme::kPaper).Aligned(kLeft).Literal(),
          AddLabel(heading, {{500, 0}, {330, 100}}, theme::kBodyText, theme::kGold),
          rack.Add("BagSlots"),
          team.Field("TeamName", kNameText, 2),
          team.Field("TeamTurn", kTurnText),
          team.Field("TeamHead", kHeadText),
          team.Action("EditTeam", Look(kEditTeamText), 2),
          fighter.Field("FighterStand", kStandText),
          fighter.Field("FighterCard", kCardText),
          fighter.Field("FighterAttack", kAttackText),
          fighter.Field("FighterLife", kLifeText),
          fighter.Action("EditFighter", Look(kEditFighterText), 2),
          list.Action("Copy", Look(kCopyText)),
          list.Action("Delete", Look(kDeleteText, ButtonStyle::Red))};
}

}  // namespace

DataBaseLayout BuildDataBase(Node& root) {
  // Added before the rest so that it lies behind the controls.
  AddBackdrop(root, "backdrops/database");
  return {AddButton(root, "Return", {{-1600, 900}, {450, 170}}, {.textKey = kReturnText, .icon = "ui/icon_back"}),
          AddBrowser(root), AddTeamPanel(root)};
}

}  // namespace lantern::game
