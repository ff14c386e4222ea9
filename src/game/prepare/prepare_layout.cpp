/*
 * Builds the nodes of the preparation screen and hands back references to the parts that other
 * code fills or listens to. BuildPrepare puts the street, stands, bag rack, stall, buttons, top
 * bar and debug input under one root and the escape menu on the panels node. The references own
 * nothing, so they hold only as long as the nodes do. ArrangeBag runs once here with no slots, to
 * give the rack its smallest size, and again whenever the number of bag slots changes.
 */
#include "game/prepare/prepare_layout.h"

#include <algorithm>

#include "engine/text/text_input.h"
#include "game/prepare/fighter_base.h"
#include "game/prepare/prepare_texts.h"
#include "game/stage/stands.h"
#include "game/widgets/empty_ui.h"
#include "game/widgets/exit_to_main_menu.h"
#include "game/widgets/show_dialog_tip.h"
#include "game/widgets/slot_ui.h"

namespace lantern::game {
namespace {

namespace text = prepare_text;

// Two bag columns belong to each stand, which is why one column is half the stand spacing wide.
constexpr int kBagColumns = 2 * kStandCount;
constexpr float kColumnPitch = kStandSpacing / 2;
constexpr float kRowPitch = SlotUI::kSize.y + 24;
constexpr float kRackPadding = 50;
// The rack lies between the tallest hat and the top bar.
constexpr float kRackCenterY = 580;
// Less the padding at top and bottom, this leaves 590 - 100 = 490 for the rows.
constexpr float kTallestRack = 590;

// Covers the window with the street, grown about its horizon, so that the stands are on the ground at any aspect.
class Street : public Component {
 private:
  static constexpr float kHorizonY = -420;
  // Beyond the window's edges, by more than the camera shakes.
  static constexpr float kOverhang = 30;

  // The pivot is moved to the height of the horizon, so that scaling leaves that line where it is.
  void Awake() override { GetNode().Sized(kCanvasSize).Pivoted({0.5f, 0.5f + kHorizonY / kCanvasSize.y}); }

  void LateUpdate(float) override {
    const Vec2 needed = GetNode().Parent()->Size() / 2.f + kOverhang;
    const Vec2 reach = kCanvasSize / 2.f;
    // The larger ratio wins, so both directions are covered. Height is measured from the horizon
    // down to the bottom edge, the nearer one. If reach.y were 1000 and needed.y 1100, the bottom
    // would need 680 / 580 = 1.17 and the top only 1520 / 1420 = 1.07.
    GetNode().At(0, kHorizonY).Scaled(std::max(needed.x / reach.x, (needed.y + kHorizonY) / (reach.y + kHorizonY)));
  }
};

std::vector<FighterBase*> AddStands(Node& root) {
  std::vector<FighterBase*> stands;
  stands.reserve(kStandCount);
  for (int i = 0; i < kStandCount; ++i) {
    // The index goes to the stand and is also its place in the list, which HideFighterBase relies
    // on.
    stands.push_back(&root.Add("Stand" + std::to_string(i)).At(StandPosition(i)).Attach<FighterBase>(i));
  }
  return stands;
}

Node& AddBagRack(Node& root) {
  Node& rack = root.Add("Bag").At(StandPosition(1).x, kRackCenterY).With<EmptyUI>();
  rack.Attach<Image>("ui/bag_rack").Sliced(88);
  Node& slots = rack.Add("BagSlots");
  ArrangeBag(slots, {});
  // Returns the inner node that holds the slots; the rack around it is reached through Parent().
  return slots;
}

DebugInputLayout AddDebugInput(Node& root) {
  Node& debug = root.Add("Debug").At(-1400, 825).Hide();
  Node& field = AddBox(debug, "ItemID", {{-230, 0}, {340, 110}});
  field.Attach<Image>("ui/input_box").Sliced(40);
  return {debug, field.Attach<TextInput>(theme::kBodyText, theme::kInk).Padded(30),
          AddButton(debug, "ToMarket", {{130, 0}, {340, 120}}, {.textKey = text::kDebugToMarket}),
          AddButton(debug, "ToBag", {{490, 0}, {340, 120}}, {.textKey = text::kDebugToBag})};
}

EscapeMenuLayout AddEscapeMenu(Node& panels) {
  constexpr Vec2 kButtonSize{820, 180};
  const Dialog dialog = AddDialog(panels, "EscapeMenu", text::kMenu, {1300, 1220});
  Node& frame = dialog.frame;
  Label& scoreResult = AddLabel(frame, {{0, -455}, {1040, 80}}, theme::kBodyText, theme::kVermilion);
  scoreResult.GetNode().Attach<ExitToMainMenu>(scoreResult);
  AddPicture(frame, "ui/divider", {{0, -70}, {800, 48}});
  AddText(frame, text::kLeaveWarning, {{0, -375}, {1040, 80}}, theme::kBodyText, theme::kSoftInk);
  // The members are filled by position and the three buttons share a type, so a swapped pair would
  // still compile.
  return {dialog, scoreResult.GetNode(),
          AddButton(frame, "Resume", {{0, 310}, kButtonSize}, {text::kResume, "ui/icon_play"}),
          AddButton(frame, "OpenSettings", {{0, 90}, kButtonSize}, {text::kSettings, "ui/icon_settings"}),
          AddButton(frame, "Leave", {{0, -225}, kButtonSize}, {text::kLeave, "ui/icon_back", ButtonStyle::Red})};
}

}  // namespace

PrepareLayout BuildPrepare(Node& root, Node& panels) {
  constexpr float kButtonsY = -880;
  root.Add("Backdrop").With<Image>("backdrops/market").With<Street>();
  return {AddStands(root),
          AddBagRack(root),
          BuildStall(root),
          AddButton(root, "OpenNotebook", {{545, kButtonsY}, {470, 170}},
                    {.textKey = text::kNotebook, .icon = "ui/icon_notebook", .textSize = theme::kBodyText}),
          AddButton(root, "OpenBoard", {{990, kButtonsY}, {370, 170}},
                    {.textKey = text::kBoard, .icon = "ui/icon_board", .textSize = theme::kBodyText}),
          AddButton(root, "EndTurn", {{1545, kButtonsY}, {650, 250}},
                    {text::kFight, "ui/icon_fight", ButtonStyle::Red, theme::kTitleText}),
          BuildTopBar(root),
          AddDebugInput(root),
          AddEscapeMenu(panels)};
}

Node& Explained(Node& node, int tipKey) {
  // A tip starts from the pivot, so that moves to a lower corner while the rectangle stays.
  const bool leftwards = node.WorldPosition().x > 0;
  const Vec2 corner = leftwards ? kBottomRight : kBottomLeft;
  // The position shifts by as much as the pivot does. A node of 200 by 100 with its pivot in the
  // middle moves by (-100, -50) when the pivot goes to (0, 0), and its rectangle stays put.
  node.At(node.Position() + (corner - node.Pivot()) * node.Size()).Pivoted(corner);
  return node.With<ShowDialogTip>(tipKey, leftwards, false);
}

void ArrangeBag(Node& playerBagTrans, const std::vector<SlotUI*>& slots) {
  const int count = static_cast<int>(slots.size());
  // Rounds up, with one row at least. If there were 10 columns, 11 slots would take 2 rows and an
  // empty bag 1.
  const auto rows = static_cast<float>(std::max((count + kBagColumns - 1) / kBagColumns, 1));
  // More rows than there is room for shrink, but keep their columns.
  const float scale = std::min((kTallestRack - 2 * kRackPadding) / (rows * kRowPitch), 1.f);
  playerBagTrans.Scaled(scale);
  playerBagTrans.Parent()->Sized(Vec2(kBagColumns * kColumnPitch - 40, rows * kRowPitch * scale) + 2 * kRackPadding);
  for (int i = 0; i < count; ++i) {
    // The divisions of i are whole-number ones and give column and row. Subtracting half the last
    // index centres them: three columns land at -1, 0 and 1.
    const Vec2 fromMiddle = Vec2(i % kBagColumns, i / kBagColumns) - Vec2(kBagColumns - 1, rows - 1) / 2.f;
    // Dividing by the scale cancels the node's own scaling sideways, so at 0.5 the local distance
    // doubles and the columns stay above their stands.
    slots[i]->GetNode().At(fromMiddle * Vec2(kColumnPitch / scale, kRowPitch));
  }
}

}  // namespace lantern::game
