#pragma once

#include <string>
#include <vector>

#include "engine/input_events.h"
#include "game/widgets/slot_layout.h"
#include "model/view_data.h"

namespace lantern {
struct ItemDetails;
}

namespace lantern::game {

enum class SlotState { None, Selected, Standby };

// Which numbers a kind of card has.
struct CardStats {
  bool attack = false;
  bool life = false;

  static CardStats Of(const ItemDetails& item);
};

// The widget of one card slot, in any list. It draws a piece of a record, plays the piece's animation, and reports the
// pointer through `SlotBehaviourEvent` to whichever screen listens. It builds its look on its own node and sizes that.
class SlotUI : public Component, public HoverHandler, public ClickHandler, public DragHandler {
 public:
  static constexpr Vec2 kSize{250, 250};
  // Of a character or task offer.
  static constexpr Vec2 kCardSize{255, 400};

  SlotUI() { InitializeSlot(SlotType::None); }

  SlotType slotType = SlotType::None;
  SlotState state = SlotState::None;
  bool locked = false;
  bool disable = false;
  int itemID = 0;  // 0 for an empty slot
  int amount = 0;
  int overridePlayResultID = 0;
  int life = 0;
  int attack = 0;
  int buyPrice = 0;  // of an offer
  int slotIndex = 0;
  std::vector<int> var1;
  std::vector<int> var2;

  // Makes it an empty slot of that list, whatever it showed before.
  void InitializeSlot(SlotType type);
  // A widget of another type is initialised first.
  void UpdateSlot(const SlotAnimPiece& piece, SlotType type);
  // Ignored outside the catalogue.
  void SetCollectionSlot(int id);
  void PlayAnim(AnimType animType, int number);

  void SetState(SlotState newState);
  // A disabled slot is pale and ignores the pointer.
  void SetEnable(bool enable);
  void SetHide(bool hide);
  void SetDied(bool died);
  void SetLock(bool lock);
  // A negative price hides the tag.
  void SetPrice(int price);
  // Nothing shows below 2.
  void SetAmountDisplay(int shownAmount);
  // For the card that is being dragged out. SetState(None) restores it.
  void DimIcon();

  // As SetEnable and SetHide left it.
  float Alpha() const { return ui_.canvasGroup.Alpha(); }

  // The description with this card's own numbers.
  std::string GetItemDes() const;
  std::string GetItemTermDes() const;
  // One value for each card of the stack, as "3/5".
  static std::string GetVarValue(const std::vector<int>& values, SlotType type);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  // The catalogue scrolls instead.
  bool TakesDrag() const override { return slotType != SlotType::Collection; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnDisable() override;

  void DrawItem(const ItemDetails& item, const SlotAnimPiece& piece);
  void DrawEmpty();
  void ShowStats(CardStats stats);
  const ItemDetails* DescribedItem() const;
  bool ReactsToHover() const;
  void ShowHovered(bool hovered);
  bool CanDrag() const;

  Routine AnnounceChange(AnimType animType, int number, float delay, float height);
  Routine BeSwallowed();

  SlotLayout ui_ = BuildSlot(GetNode());
};

}  // namespace lantern::game
