#pragma once

#include "game/battle/battle_outcome.h"
#include "game/services/singleton.h"

namespace lantern::game {

class FighterUI;
class SlotUI;

// The hub for everything that pops up over the screens. Positions are world points.
class ToolTipUI : public Singleton<ToolTipUI> {
 public:
  void ShowNotice(NoticeType) {}
  void ShowNotice(NoticeType, Vec2 /*position*/) {}
  void ShowItemToolTip(const SlotUI&, bool /*useDefaultPos*/) {}
  void ShowFighterToolTip(const FighterUI&) {}
  void ShowBuffTip(BuffType) {}
  void HideToolTip() {}
  void HideBuffTip() {}
  void HideAllTips() {}
  void SetItemsHighlight(bool /*highlight*/, bool /*validType*/ = false, ItemType = ItemType::Character) {}
  void SetTeammatesHighlight(bool) {}
  Routine ShowBattleResultTip(BattleOutcome) { co_return; }

  static Sprite GetBuffIcon(BuffType) { return {}; }
  static Sprite GetLevelIcon(int /*level*/) { return {}; }
};

}  // namespace lantern::game
