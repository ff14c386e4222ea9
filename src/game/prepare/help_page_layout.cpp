/*
 * Builds the node trees of the catalogue page and of its rows, and hands back references to the
 * parts that change later. In the rows and the legend, a size of 0 is left to the Row, Column and
 * Grid arrangers, which fit it to the children, so the page grows as it is filled.
 */
#include "game/prepare/help_page_layout.h"

#include "engine/widgets/arranger.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scrollbar.h"
#include "game/widgets/slot_ui.h"

namespace lantern::game {
namespace {

constexpr int kTitleKey = 110000520;
constexpr int kNotForSaleKey = 110000522;

constexpr Vec2 kWindowSize{3300, 1960};
constexpr Box kView{{-40, 15}, {2980, 1610}};
constexpr int kColumns = 10;
constexpr float kRowHeadWidth = 380;
// The view reaches down to 15 - 805 = -790 and the legend up to -850 + 42 = -808, which leaves 18
// units between them. A taller view needs a lower legend.
constexpr float kLegendY = -850;
constexpr float kLegendHeight = 84;

void AddLegendEntry(Node& legend, Sprite picture, const std::string& text) {
  Node& entry = legend.Add("Entry").Sized(0, kLegendHeight);
  entry.Attach<Row>(14).FitWidth();
  AddPicture(entry, picture, {.size = Vec2(kLegendHeight)});
  Label& label = AddLabel(entry, {}, theme::kBodyText, theme::kSoftInk).SetText(text);
  // The entry fits its width to its children, so the label must be given one, measured once its
  // text is set.
  label.GetNode().Sized(label.PreferredWidth() + 1, kLegendHeight);
}

Scrollbar& AddScrollbar(Node& frame) {
  Node& track = AddBox(frame, "Scrollbar", {{1505, kView.at.y}, {56, kView.size.y}});
  track.Attach<Image>("ui/plate").Sliced(40, 0.6f).Tinted(theme::kDarkWood);
  Node& handle = track.Add("Handle").Sized(56, 0);
  handle.Attach<Image>("ui/plate").Sliced(40, 0.6f).Tinted(theme::kGold);
  return track.Attach<Scrollbar>(handle, Scrollbar::Direction::TopToBottom);
}

}  // namespace

HelpPageLayout BuildHelpPage(Node& root) {
  const Dialog dialog = AddDialog(root, "Content", kTitleKey, kWindowSize);
  dialog.frame.At(0, -30);
  Node& view = AddBox(dialog.frame, "View", kView);
  Node& rows = view.Add("Rows").Sized(kView.size.x, 0);
  rows.Attach<Column>(24).FitHeight();
  ScrollView& scroll = view.Attach<ScrollView>(rows, &AddScrollbar(dialog.frame));

  Node& legend = AddBox(dialog.frame, "Legend", {{0, kLegendY}, {kView.size.x, kLegendHeight}}).With<Row>(90.f);
  return {dialog.root, dialog.close, scroll, rows, legend};
}

void HelpPageLayout::ShowLegend(bool notForSaleShown) const {
  // Cleared at each call, so that reopening the page does not pile up entries.
  for (Node* entry : legend.Children()) entry->Destroy();
  if (notForSaleShown) AddLegendEntry(legend, "ui/mark_not_for_sale", LocalText(kNotForSaleKey));
}

LevelRowLayout BuildLevelRow(Node& root) {
  root.Sized(kView.size.x, 0).Attach<Image>("ui/panel_inset").Sliced(32, 1.5f);
  root.Attach<Row>().Aligned(kTopLeft).Padded(20, 16).FitHeight();

  Node& head = root.Add("Head").Sized(kRowHeadWidth, SlotUI::kSize.y);
  AddPicture(head, "ui/level_badge", {{0, 34}, {136, 136}});
  Label& level = AddLabel(head, {{0, 34}, {120, 120}}, theme::kHeadingText, theme::kPaper).Bold();
  // The caption's text is chosen later, when SetLevelData sets its language id by level.
  Label& caption = AddText(head, 0, {{0, -76}, {kRowHeadWidth - 40, 80}}, theme::kBodyText, theme::kSoftInk);

  // The width is 2980 - 380 - 40 = 2560 units, where the 40 is the row's padding of 20 on both
  // sides.
  Node& slots = root.Add("Slots").Sized(kView.size.x - kRowHeadWidth - 40, 0);
  slots.Attach<Grid>(kColumns, 4, 4).FitHeight();
  return {level, *caption.GetNode().Get<LocalizationText>(), slots};
}

}  // namespace lantern::game
