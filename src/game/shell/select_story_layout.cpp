/*
 * Builds the nodes of the story selection and hands back the parts that change. BuildSelectStory
 * puts a portrait gallery on the left, a written sheet on the right and buttons along the foot.
 * Headings get their text here, while portraits, faces, emblems and value labels are left for
 * SelectStoryUI to fill. Later nodes lie over earlier ones, so the order of the calls matters.
 */
#include "game/shell/select_story_layout.h"

#include "game/shell/shell_texts.h"

namespace lantern::game {
namespace {

using namespace shell_text;

constexpr int kCharacterButtons = 3;
constexpr int kSiteTags = 3;
constexpr float kGalleryX = -960;
constexpr float kSheetX = 790;
constexpr float kPanelY = 130;
constexpr float kFootY = -880;
constexpr float kTextWidth = 1500;

Image* AddPortrait(Node& window) {
  // The pivot lies 2% of the height below the picture, so a portrait stands 0.02 × 1400 = 28 units
  // above the window's lower edge.
  Node& portrait = window.Add("Portrait").Anchored(kBottom).Pivoted({0.5f, -0.02f}).Sized(1000, 1400);
  Breathe(portrait, 1.6f);
  return &portrait.Attach<Image>();
}

std::vector<Button*> AddCharacterButtons(Node& root) {
  std::vector<Button*> buttons;
  for (int i = 0; i < kCharacterButtons; ++i) {
    // Subtracting 1 centres exactly three places under the gallery, at -1280, -960 and -640.
    // Another count needs another offset.
    Node& place = root.Add(fmt::format("Character{}", i)).At(kGalleryX + (i - 1) * 320.f, kFootY);
    AddBox(place, "Slot", {.size = {250, 250}}).Attach<Image>("ui/slot_market").Sliced(64);
    buttons.push_back(&AddPictureButton(place, "Face", {.size = {220, 220}}, {}));
  }
  return buttons;
}

SelectStoryLayout::Gallery AddGallery(Node& root) {
  Node& frame = AddBox(root, "Lens", {{kGalleryX, kPanelY}, {1240, 1660}});
  frame.Attach<Image>("ui/scroll").Sliced(128);
  // Both portraits hang in this clipped window, so the one that waits aside is cut from view. The
  // arrows hang on the root and keep still while the frame shakes.
  Node& window = frame.Add("Window").Stretched(100, 110).Clipped();
  AddPicture(window, "ui/glow", {{0, 60}, {1400, 1400}}).Tinted(theme::kGold.WithAlpha(0.7f));
  return {frame,
          {AddPortrait(window), AddPortrait(window)},
          AddPictureButton(root, "LastCharacter", {{kGalleryX - 690, kPanelY}, {190, 240}}, "ui/arrow_left"),
          AddPictureButton(root, "NextCharacter", {{kGalleryX + 690, kPanelY}, {190, 240}}, "ui/arrow_right"),
          AddCharacterButtons(root)};
}

void AddHeading(Node& sheet, int textKey, float y) {
  AddText(sheet, textKey, {{0, y}, {kTextWidth, 80}}, theme::kBodyText, theme::kVermilion).Bold().Aligned(kLeft);
}

std::vector<SelectStoryLayout::SiteTag> AddSiteTags(Node& sheet, float y) {
  std::vector<SelectStoryLayout::SiteTag> tags;
  for (int i = 0; i < kSiteTags; ++i) {
    // The tags stand at -500, 0 and 500. Emblem and label must share this node, because
    // SelectStoryUI hides an unused tag through the label's parent.
    Node& tag = sheet.Add("Site").At((i - 1) * kTextWidth / kSiteTags, y);
    tags.push_back(
        {AddPicture(tag, {}, {{-185, 0}, {128, 128}}), AddLabel(tag, {{70, 0}, {340, 100}}, 64).Bold().Aligned(kLeft)});
  }
  return tags;
}

SelectStoryLayout::Sheet AddSheet(Node& root) {
  Node& sheet = AddBox(root, "Sheet", {{kSheetX, kPanelY}, {1780, 1660}});
  sheet.Attach<Image>("ui/window_frame").Sliced(160);
  AddHeading(sheet, kAbility, 75);
  AddHeading(sheet, kSites, -320);
  AddHeading(sheet, kHardLevel, -625);
  AddPicture(sheet, "ui/divider", {{0, 145}, {1000, 60}});
  return {
      .characterHeadIcon = AddHead(sheet, {{-620, 590}, {260, 260}}),
      .nameText = AddLabel(sheet, {{150, 630}, {1200, 150}}, 116).Bold().Aligned(kLeft),
      .teamText = AddLabel(sheet, {{150, 515}, {1200, 80}}, theme::kBodyText, theme::kSoftInk).Aligned(kLeft),
      .descriptionText = AddLabel(sheet, {{0, 310}, {kTextWidth, 250}}).Wrapped().Aligned(kLeft),
      .skillText = AddLabel(sheet, {{0, -100}, {kTextWidth, 260}}).Wrapped().Aligned(kTopLeft),
      .siteTextList = AddSiteTags(sheet, -440),
      .hardLevel = AddStepper(sheet, "HardLevel", {{0, -625}, {800, 130}}),
  };
}

}  // namespace

// The foot buttons are placed from the sheet's middle: Start is centred at 790 + 555 = 1345 and
// 670 wide, so its right edge meets the sheet's at 1680.
SelectStoryLayout BuildSelectStory(Node& root) {
  return {
      .gallery = AddGallery(root),
      .sheet = AddSheet(root),
      .backBt = AddSideButton(root, "Back", kBack, "ui/icon_back", {kSheetX - 655, kFootY}),
      .storyBt = AddButton(root, "ReadTale", {{kSheetX - 110, kFootY}, {540, 160}},
                           {.textKey = kReadTale, .icon = "ui/icon_notebook", .textSize = theme::kBodyText}),
      .startBt = AddButton(root, "Start", {{kSheetX + 555, kFootY}, {670, 230}},
                           {.textKey = kSetOut, .style = ButtonStyle::Red, .textSize = 104}),
  };
}

}  // namespace lantern::game
