#pragma once

#include <string>

#include "engine/input_events.h"
#include "game/widgets/item_tip_layout.h"
#include "game/widgets/slot_ui.h"

namespace lantern::game {

class FighterUI;

// A card written out in full: name, picture, numbers, description and keywords. It is the item tooltip, and also a
// choice of the pick-one panel, where it answers the pointer. It sizes its own node to its texts.
class ItemTip : public Component, public HoverHandler, public ClickHandler {
 public:
  explicit ItemTip(ItemTipShape shape);

  bool interactable = false;
  int index = 0;  // on the pick-one panel

  // The slot must hold a card of the table.
  void SetItemToolTip(const SlotUI& slot);
  // Without a figure, the character as the table has it.
  void SetFighterToolTip(const FighterUI* fighter, const ItemDetails& item);
  void SetRawItemToolTip(const ItemDetails& item, bool showNumber);

  void GrowTo(float height) { ui_.Fit(height); }
  // On screen, once it has popped in.
  Vec2 RestingSize() const { return GetNode().Size() * ItemTipLayout::kScale; }

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // What depends on where the card is seen.
  struct Details {
    std::string description;
    std::string terms;
    CardStats stats;
    int attack = 0;
    int life = 0;
  };

  void OnEnable() override;
  static Details RawDetails(const ItemDetails& item);
  void Fill(const ItemDetails& item, const Details& details, bool asFighter);
  Routine Squash();

  ItemTipLayout ui_;
};

}  // namespace lantern::game
