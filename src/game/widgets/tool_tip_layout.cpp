#include "game/widgets/tool_tip_layout.h"

#include <algorithm>

#include "game/battle/battle_result_tip.h"
#include "game/widgets/item_tip.h"
#include "game/widgets/small_tips.h"

namespace lantern::game {
namespace {

constexpr int kChooseItemText = 110000502;
constexpr int kChooseTeammateText = 110000503;

constexpr float kDialogTextWidth = 900;
constexpr float kScreenMargin = 20;
// From the middle of a slot to its tooltip, and at the least from its edge, where a price tag may hang.
constexpr float kSlotDistance = 2 * kWorldUnit;
constexpr float kSlotClearance = 70;

// Says what the game is waiting for.
Node& AddHint(Node& parent, std::string name, int textKey) {
  Node& hint = AddBox(parent, std::move(name), {{-820, 790}, {1500, 176}}).With<SwitchCharacterTip>().Hide();
  hint.Attach<Image>("ui/ribbon").Sliced({160, 0});
  AddText(hint, textKey, {{0, 12}, {1180, 100}}, theme::kButtonText, theme::kPaper).Bold();
  return hint;
}

}  // namespace

ToolTipLayout BuildToolTips(Node& root, Node& tips) {
  BattleResultTip& result = root.Add("BattleResult").Stretched().Attach<BattleResultTip>();
  tips.IgnorePointer();
  return {result,
          AddHint(tips, "HighlightItems", kChooseItemText),
          AddHint(tips, "HighlightTeammates", kChooseTeammateText),
          tips.Add("ItemTip").Hide().Attach<ItemTip>(ItemTipShape::ToolTip),
          tips.Add("BuffTip").Hide().With<PopIn>(0.9f, 1.f).Attach<DicTip>(),
          tips.Add("StyleTip").Hide().With<PopIn>(0.9f, 1.f).Attach<DicTip>(),
          tips.Add("DialogTip").Hide().With<PopIn>(0.9f, 1.f).Attach<TextTip>(kDialogTextWidth),
          tips.Add("Toast").Docked(kBottom).At(0, 360).Attach<ToastTip>()};
}

TipPlace KeptOnScreen(TipPlace place, Vec2 size, const Rect& screen) {
  const Vec2 lowest = screen.min + kScreenMargin + size * place.pivot;
  const Vec2 highest = screen.max - kScreenMargin - size * (1.f - place.pivot);
  return {glm::min(glm::max(place.at, lowest), highest), place.pivot};
}

TipPlace PlaceNearSlot(const Rect& slot, Vec2 size, const Rect& screen) {
  const Vec2 middle = slot.Center();
  const float distance = std::max(kSlotDistance, slot.Size().y / 2 + kSlotClearance);
  const bool below = middle.y + kSlotDistance > screen.Center().y;
  TipPlace place{{middle.x, middle.y + (below ? -distance : distance)}, below ? kTop : kBottom};

  const float room = below ? place.at.y - screen.min.y : screen.max.y - place.at.y;
  if (size.y + kScreenMargin > room) {
    const bool toLeft = middle.x > screen.Center().x;
    return {{middle.x + (toLeft ? -kSlotDistance : kSlotDistance), middle.y}, toLeft ? kRight : kLeft};
  }

  const float half = size.x / 2;
  if (place.at.x + half > screen.max.x) place.at.x = screen.max.x - half - kWorldUnit;
  if (place.at.x - half < screen.min.x) place.at.x = screen.min.x + half + kWorldUnit;
  return place;
}

// Left of the stall's edge (x 270), where nothing is offered.
constexpr float kStreetRight = 250;

TipPlace DefaultPlace(SlotType type, const Rect& screen, const Rect& bagRack) {
  if (type == SlotType::Battle) return {{0, screen.max.y - 290}, kTop};  // under the speed and pause buttons
  // A selected card's tip stays while the player looks for where the card goes, or what to take instead. So it hangs
  // in the street's upper right corner, over the sky and the last stand's figure, whose gestures pass through it.
  return {{kStreetRight, bagRack.min.y - kScreenMargin}, kTopRight};
}

}  // namespace lantern::game
