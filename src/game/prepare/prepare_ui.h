#pragma once

#include <memory>
#include <vector>

#include "game/services/config.h"
#include "game/services/singleton.h"
#include "model/view_data.h"

namespace lantern::game {

class FighterUI;
class SlotUI;
struct PrepareLayout;
enum class UIBehaviour;

// The preparation screen. It turns gestures into commands (prepare_gestures.cpp) and redraws from each record
// (prepare_display.cpp), and never changes the run itself. It also holds the input lock and the selection.
class PrepareUI : public Singleton<PrepareUI> {
 public:
  // `panels` is the layer above the world that is shown along with this screen.
  PrepareUI(const Config& config, Node& panels);
  ~PrepareUI() override;

  bool inputEnable = false;
  // While a target is being chosen. Only the tooltip hub sets it.
  bool SelectMode = false;

  // Also makes the end-turn and refresh buttons follow.
  void SetInputEnable(bool enable);
  // Gives up the run.
  void EscToMainMenu();
  bool IsEscapeMenuOpen() const;
  // The rack as it stands, which grows with the bag.
  Rect BagRackBounds() const;

  bool ExistStandByUnit() const { return standbySlot_ || standbyFighter_; }
  void CancelStandbySlot();
  // Disables every bag and equipment slot that holds no card of this type.
  void HighlightItemType(ItemType type);
  void HighlightAllItems();

  void DealClickFighterEvent(FighterUI& fighter);
  void DealBeginDragEvent(FighterUI& fighter);
  void DealEndDragFighterEvent(FighterUI& fighter, Node* target);

  // Draws each piece on the widget of its index. The screen's own four lists are first sized to the pieces.
  void UpdateSlotList(std::vector<SlotUI*>& slots, const std::vector<SlotAnimPiece>& pieces, SlotType type);

 private:
  // What a widget showed when it was picked. Widgets are pooled and redrawn, so it may since have come to show another.
  struct ShownCard {
    SlotType slotType = SlotType::None;
    int slotIndex = 0;
    int itemID = 0;

    static ShownCard Of(const SlotUI& slot);
    bool operator==(const ShownCard&) const = default;
  };
  enum class Drag { None, Card, Arrow, Fighter };

  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;
  void LateUpdate(float dt) override;

  // Buttons and keys.
  void BindButtons();
  void EndTurn();
  void ManualRefreshMarket();
  void ClickSellItemBt();
  void ClickLockItemBt();
  void OnEscape();
  void OpenEscToMainMenu();
  void CloseEscToMainMenu();
  void OpenSettingsUI();
  void OpenHelpPage();
  void AddInputItemIntoMarket();
  void AddInputItemIntoBag();

  // Gestures.
  void OnSlotBehaviourEvent(SlotUI& slot, UIBehaviour behaviour, int para, Node* target);
  void DealPointerEnterSlotEvent(SlotUI& slot);
  void DealPointerExitSlotEvent(SlotUI& slot);
  void DealClickSlotEvent(SlotUI& slot, bool rightButton);
  void DealBeginDragEvent(SlotUI& slot, bool rightButton);
  void DealEndDragEvent(SlotUI& fromSlot, Node* target);
  void OnClickEmptyEvent();
  void SetStandbySlot(SlotUI& slot);
  void SetStandbyFighter(FighterUI& fighter);
  void CancelStandbyFighter();
  void ShowDrag();
  void StopDrag();
  void DropStaleGestures();
  std::vector<SlotUI*> OwnedItemSlots() const;

  // Display.
  void OnUpdateDisplayEvent(const ViewData& viewData);
  void ReactTo(const ViewData& viewData);
  void StartPlayerTurn(int turn);
  void PlayBurnTask(int taskIndex, int itemID);
  void SetMode();
  void ShowCounters(const ViewData& viewData);
  void ShowMarketHeader(const ViewData& viewData);
  void InitSlotList(std::vector<SlotUI*>& slots, std::size_t count, SlotType type);
  void ShowAllFighterBases();
  void HideFighterBase(int index);

  std::unique_ptr<PrepareLayout> ui_;
  std::vector<SlotUI*> playerBagSlots_;
  std::vector<SlotUI*> marketSlots_;
  std::vector<SlotUI*> characterSlots_;
  std::vector<SlotUI*> taskSlots_;

  Ref<SlotUI> standbySlot_;  // also the slot that is being dragged
  ShownCard standbyCard_;
  Ref<FighterUI> standbyFighter_;
  Drag drag_ = Drag::None;
  bool rightClickDrag_ = false;  // the drag carries one card of a stack
};

}  // namespace lantern::game
