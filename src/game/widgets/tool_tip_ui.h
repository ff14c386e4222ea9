#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/battle/battle_outcome.h"
#include "game/services/singleton.h"
#include "game/widgets/tool_tip_layout.h"

namespace lantern::game {

class FighterUI;
class SlotUI;

// The hub for everything that pops up over the screens. There is one tip of each kind, which a new one replaces in
// place; none takes the pointer or leaves the screen. Positions are world points.
class ToolTipUI : public Singleton<ToolTipUI> {
 public:
  // The tips are drawn in `tipsLayer`, the battle result in the component's own node.
  explicit ToolTipUI(Node& tipsLayer) : ui_(BuildToolTips(GetNode(), tipsLayer)) {}

  // Floats up from the pointer.
  void ShowNotice(NoticeType type);
  void ShowNotice(NoticeType type, Vec2 position);
  void ShowToastTip(std::string_view content);

  // These two do nothing for a card that is not in the table.
  void ShowItemToolTip(const SlotUI& slot, bool useDefaultPos);
  void ShowFighterToolTip(const FighterUI& fighter);
  void ShowDialogTip(std::string_view text, Vec2 position, bool showFromLeft, bool showFromUp);
  // At the pointer, like the next.
  void ShowBuffTip(BuffType type);
  // Explains what equipment does for its wearer.
  void ShowStyleTip();
  // Ends when the player has dismissed it.
  Routine ShowBattleResultTip(BattleOutcome outcome);

  void HideToolTip();
  void HideDialogTip();
  void HideBuffTip();
  void HideStyleTip();
  // Closes the result panel as well.
  void HideAllTips();
  // Whether the tip of a card or fighter is up over part of `area`, a rectangle of the screen.
  bool ItemTipCovers(const Rect& area) const;

  // Select mode, for picking a card. With `validType`, the slots that hold no card of `type` are disabled.
  void SetItemsHighlight(bool highlight, bool validType = false, ItemType type = ItemType::Character);
  // Select mode, for picking a teammate.
  void SetTeammatesHighlight(bool highlight);

  // No picture for a buff or a level that has none.
  static Sprite GetBuffIcon(BuffType type);
  static Sprite GetLevelIcon(int level);
  static Sprite GetSiteEmblem(Site site);
  // The symbols that follow a card's name.
  static std::string GetTypeText(const std::vector<ItemType>& types);

 private:
  void OnEnable() override;
  void Start() override { HideAllTips(); }

  Rect Screen() const { return GetNode().LocalRect(); }
  void ShowAt(Node& tip, TipPlace place, Vec2 size);
  void ShowAtPointer(Node& tip);

  ToolTipLayout ui_;
};

}  // namespace lantern::game
