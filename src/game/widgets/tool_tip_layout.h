#pragma once

#include "game/common.h"

namespace lantern::game {

class BattleResultTip;
class DicTip;
class ItemTip;
class TextTip;
class ToastTip;

// The tips are placed in screen space. Of all these only the result panel takes the pointer.
struct ToolTipLayout {
  BattleResultTip& battleResultTip;
  Node& highlightItems;
  Node& highlightTeammates;
  ItemTip& itemToolTip;
  DicTip& buffTip;
  DicTip& styleTip;
  TextTip& dialogTip;
  ToastTip& toastTip;
};

// The battle result goes into `root`, the tips into `tips`, which may be drawn in front of what lies between.
ToolTipLayout BuildToolTips(Node& root, Node& tips);

// Where a tip stands: a point of the screen, and the point of the tip that lies on it.
struct TipPlace {
  Vec2 at;
  Vec2 pivot;
};

// `place`, moved as far as it takes for a tip of that size to lie wholly on the screen.
TipPlace KeptOnScreen(TipPlace place, Vec2 size, const Rect& screen);
// Above a slot in the lower half of the screen and below one in the upper half; beside it when the tip is too tall.
TipPlace PlaceNearSlot(const Rect& slot, Vec2 size, const Rect& screen);
// For the tip of a selected slot. On the preparation screen: clear of every offer of the stall, of the bag's rack, as
// it stands, and of the counter's buttons.
TipPlace DefaultPlace(SlotType type, const Rect& screen, const Rect& bagRack);
// A teammate's tip: over the bag, which is nothing a teammate is dropped on, under the top bar and clear of the stall's
// offers and of the stands.
inline constexpr TipPlace kFighterTipPlace{{-850, 870}, kTop};

}  // namespace lantern::game
