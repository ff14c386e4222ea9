/*
 * Draws a SlotAnimPiece in a card slot and reports pointer input through SlotBehaviourEvent.
 * UpdateSlot is the main path: it restyles the slot if the list differs, copies the piece's
 * numbers, clears the marks, draws the item or an empty slot, and plays the animation last. The
 * public fields keep what was last set, and the description getters read them. SetEnable, SetHide
 * and SetDied all write the alpha of the same group, so the latest call decides it.
 */
#include "game/widgets/slot_ui.h"

#include "engine/animator.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "game/prepare/cursor_manager.h"
#include "game/prepare/prepare_ui.h"
#include "game/services/client_manager.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/stage/audio_manager.h"
#include "game/stage/pool_manager.h"

namespace lantern::game {
namespace {

constexpr float kDisabledAlpha = 0.3f;
constexpr float kHiddenAlpha = 0.2f;
constexpr float kDraggedIconAlpha = 0.3f;
constexpr float kHoverGlowAlpha = 0.55f;
constexpr float kHoverScale = 1.02f;
constexpr float kHoverSeconds = 0.1f;

const ItemDetails* FindItem(int itemID) { return ResourceManager::Instance()->GetItemDetails(itemID); }

// Something is selected and its tip pinned, which hovering must leave alone.
bool IsSelectionPinned() {
  const PrepareUI& prepare = *PrepareUI::Instance();
  return prepare.ExistStandByUnit() && !prepare.SelectMode;
}

// Listeners get 1 for the right button and 0 for any other.
int ButtonPara(const PointerEvent& event) { return event.button == MouseButton::Right ? 1 : 0; }

}  // namespace

CardStats CardStats::Of(const ItemDetails& item) {
  if (item.IsType(ItemType::Weapon)) return {.attack = true};
  if (item.IsType(ItemType::Helmet)) return {.life = true};
  const bool fights = item.IsType(ItemType::Animal) || item.IsType(ItemType::Character);
  // Types not named above get neither number.
  return {fights, fights};
}

void SlotUI::InitializeSlot(SlotType type) {
  DressSlot(GetNode(), ui_, type);
  // Must be set before UpdateSlot below, which calls back here while the types differ and would
  // recurse without end.
  slotType = type;
  SetEnable(true);
  SetState(SlotState::None);
  UpdateSlot({}, type);
}

void SlotUI::UpdateSlot(const SlotAnimPiece& piece, SlotType type) {
  if (type != slotType) InitializeSlot(type);
  itemID = piece.itemID;
  amount = piece.itemAmount;
  overridePlayResultID = piece.overridePlayResultID;
  life = piece.life;
  attack = piece.attack;
  var1 = piece.var1;
  var2 = piece.var2;

  // DrawItem turns these marks on only for the lists that use them, so what the previous piece
  // left is cleared first.
  ui_.levelObj.Hide();
  ui_.overlapObj.Hide();
  ui_.notForSellObj.Hide();
  ui_.itemIcon.Tinted(kWhite);
  SetPrice(-1);
  SetDied(false);

  // An id that the resources do not know is drawn as an empty slot too.
  if (const ItemDetails* item = FindItem(itemID)) {
    DrawItem(*item, piece);
  } else {
    DrawEmpty();
  }
  PlayAnim(piece.animType, piece.animNumber);
}

void SlotUI::DrawItem(const ItemDetails& item, const SlotAnimPiece& piece) {
  ui_.slotIcon.GetNode().Hide();
  ui_.destroyed.Hide();
  SetLock(piece.locked);
  SetAmountDisplay(amount);
  ShowStats(CardStats::Of(item));

  const ResourceManager& resources = *ResourceManager::Instance();
  const Sprite icon = slotType == SlotType::Character ? resources.GetItemAnim(item) : resources.GetItemIcon(item);
  // Redrawing the same picture neither pops the icon nor counts as equipping for the tutorial.
  // DrawEmpty clears the sprite, so a card that returns to an emptied slot does pop.
  if (icon != ui_.itemIcon.GetSprite()) {
    ui_.itemIcon.SetSprite(icon);
    ui_.itemAnim.SetTrigger("changed");
    if (slotType == SlotType::Equipment) EventHandler::CallTutorialFinishEvent(TutorialFinishCondition::Equip);
  }

  buyPrice = piece.buyPrice;
  if (slotType == SlotType::Market) {
    // A market offer with a price shows no tag, while a free one shows 0. The price itself stays
    // readable in buyPrice.
    if (piece.free) SetPrice(0);
    ui_.overlapObj.SetActive(item.canOverlap);
    ui_.levelObj.Show();
    ui_.levelText.SetText(std::to_string(item.level));
  } else if (slotType == SlotType::Character || slotType == SlotType::Task) {
    SetPrice(piece.buyPrice);
  }
}

void SlotUI::DrawEmpty() {
  SetLock(false);
  SetAmountDisplay(0);
  ShowStats({});
  ui_.itemIcon.SetSprite({});
  // Either of a teammate's two slots takes a weapon or a hat (a dropped one goes into the first that is empty), so
  // both look alike.
  ui_.slotIcon.SetSprite("ui/slot_equip");
  ui_.slotIcon.GetNode().SetActive(slotType == SlotType::Equipment);
}

void SlotUI::ShowStats(CardStats stats) {
  ui_.attackNumber.SetValue(attack);
  ui_.attackNumber.GetNode().SetActive(stats.attack);
  ui_.lifeNumber.SetValue(life);
  ui_.lifeNumber.GetNode().SetActive(stats.life);
  // Comes last because the fit is worked out from the badges' sizes and from which of them are
  // active.
  FitBadges(ui_, GetNode().Size().x);
}

// Bypasses UpdateSlot, so no badges are set and no pop is played. An unknown id is stored, but the
// picture stays as it was.
void SlotUI::SetCollectionSlot(int id) {
  if (slotType != SlotType::Collection) return;
  itemID = id;
  const ItemDetails* item = FindItem(id);
  if (!item) return;
  ui_.notForSellObj.SetActive(!item->isShopItem);
  ui_.itemIcon.SetSprite(ResourceManager::Instance()->GetItemIcon(*item));
}

void SlotUI::PlayAnim(AnimType animType, int number) {
  // A slot that is not showing drops the animation together with its sound and message; the
  // drawing has already been updated.
  if (!IsActiveAndEnabled()) return;
  switch (animType) {
    case AnimType::Change:
      ui_.itemAnim.SetTrigger("changed");
      PlaySound(SoundName::Change);
      break;
    case AnimType::AddItemAttack: StartRoutine(AnnounceChange(animType, number, 0.05f, 0.5f)); break;
    // Waits 0.05 seconds longer than the attack message, so that two started together appear one
    // after the other.
    case AnimType::AddItemLife: StartRoutine(AnnounceChange(animType, number, 0.1f, 0.5f)); break;
    case AnimType::Swallowed: StartRoutine(BeSwallowed()); break;
    case AnimType::GetItem: PlaySound(SoundName::Equip); break;
    case AnimType::GainMoney:
    case AnimType::GainMoneyNextTurn:
    case AnimType::AddPrepareTimes:
    case AnimType::GainExp:
    case AnimType::GrowActivate:
    case AnimType::SettleActivate:
    case AnimType::DieActivate:
    case AnimType::TeammateDieActivate:
    case AnimType::PrepareActivate: StartRoutine(AnnounceChange(animType, number, 0.05f, 1)); break;
    case AnimType::SellOverflowItem:
      // Here the number is an item id, not an amount, and an unknown one plays nothing.
      if (!FindItem(number)) break;
      PoolManager::Instance()->PlayUseItemEffect(animType, number,
                                                 ui_.itemIconParent.WorldPosition() + WorldUnits(0, 1));
      PlaySound(SoundName::Coin);
      break;
    default: break;
  }
}

Routine SlotUI::AnnounceChange(AnimType animType, int number, float delay, float height) {
  // Pops the icon and plays the sound at once. This nested call ends there, as Change starts no
  // routine.
  PlayAnim(AnimType::Change, 0);
  co_await Seconds(delay);
  // The position is read after the wait, so the message appears where the slot is by then.
  PoolManager::Instance()->CallItemChangedMessage(number, animType,
                                                  ui_.itemIconParent.WorldPosition() + WorldUnits(0, height));
}

// The mark stays for 0.3 seconds in all, with the sound a third of the way in.
Routine SlotUI::BeSwallowed() {
  ui_.destroyed.Show();
  co_await Seconds(0.1f);
  PlaySound(SoundName::Eat);
  co_await Seconds(0.2f);
  ui_.destroyed.Hide();
}

// Hiding stops BeSwallowed half way.
void SlotUI::OnDisable() { ui_.destroyed.Hide(); }

void SlotUI::SetState(SlotState newState) {
  state = newState;
  ui_.selection.SetActive(state != SlotState::None).SetAlpha(state == SlotState::Standby ? 1 : kHoverGlowAlpha);
  // Only None restores the icon; the other states leave its tint and highlight as they are.
  if (state != SlotState::None) return;
  ui_.itemIcon.Tinted(kWhite);
  ui_.itemAnim.SetBool("highlight", false);
}

void SlotUI::SetEnable(bool enable) {
  disable = !enable;
  ui_.canvasGroup.SetAlpha(enable ? 1 : kDisabledAlpha);
}

// Changes only the alpha: unlike a disabled slot, a hidden one still reacts to the pointer.
void SlotUI::SetHide(bool hide) { ui_.canvasGroup.SetAlpha(hide ? kHiddenAlpha : 1); }

void SlotUI::SetDied(bool died) {
  ui_.diedObj.SetActive(died);
  SetHide(died);
}

void SlotUI::SetLock(bool lock) {
  locked = lock;
  ui_.lockObj.SetActive(lock);
}

void SlotUI::SetPrice(int price) {
  // Zero is a real price and shows as "0".
  ui_.priceObj.GetNode().SetActive(price >= 0);
  if (price >= 0) ui_.priceText.SetText(std::to_string(price));
}

void SlotUI::SetAmountDisplay(int shownAmount) {
  const bool stack = shownAmount >= 2;
  ui_.itemAmountText.GetNode().SetActive(stack);
  if (stack) ui_.itemAmountText.SetText("×" + std::to_string(shownAmount));
}

void SlotUI::DimIcon() { ui_.itemIcon.Tinted(kWhite.WithAlpha(kDraggedIconAlpha)); }

const ItemDetails* SlotUI::DescribedItem() const {
  if (itemID == 0) return nullptr;
  // A positive override describes another card, although the slot keeps its own itemID and fills
  // in its own var1 and var2.
  return FindItem(overridePlayResultID > 0 ? overridePlayResultID : itemID);
}

std::string SlotUI::GetItemDes() const {
  const ItemDetails* item = DescribedItem();
  if (!item) return {};
  const std::string text = ResourceManager::Instance()->GetItemDes(*item);
  return Replace(Replace(text, "[var1]", GetVarValue(var1, slotType)), "[var2]", GetVarValue(var2, slotType));
}

std::string SlotUI::GetItemTermDes() const {
  const ItemDetails* item = DescribedItem();
  return item ? ResourceManager::Instance()->GetItemTermText(*item) : std::string();
}

std::string SlotUI::GetVarValue(const std::vector<int>& values, SlotType type) {
  // The catalogue shows a kind of card rather than one with its own numbers, so a value reads "?".
  // An empty list gives empty text in any slot.
  if (!values.empty() && type == SlotType::Collection) return "?";
  std::string text;
  for (const int value : values) {
    // Text is empty only before the first value, so {3, 5} gives "3", then "3/", then "3/5".
    if (!text.empty()) text += '/';
    text += std::to_string(value);
  }
  return text;
}

bool SlotUI::ReactsToHover() const { return !disable && ClientManager::Instance()->platform != GamePlatform::TapTap; }

void SlotUI::ShowHovered(bool hovered) {
  ui_.itemAnim.SetBool("highlight", hovered);
  Scale(GetNode(), hovered ? kHoverScale : 1, kHoverSeconds);
  EventHandler::CallSlotBehaviourEvent(*this, hovered ? UIBehaviour::Enter : UIBehaviour::Exit, 0, nullptr);
}

void SlotUI::OnPointerEnter(const PointerEvent&) {
  if (ReactsToHover() && !IsSelectionPinned()) ShowHovered(true);
}

void SlotUI::OnPointerExit(const PointerEvent&) {
  // An empty slot drops its hover look even while a selection is pinned. An occupied one keeps it,
  // and SetState(None) clears the highlight later.
  if (ReactsToHover() && (itemID == 0 || !IsSelectionPinned())) ShowHovered(false);
}

void SlotUI::OnPointerClick(const PointerEvent& event) {
  if (disable) return;
  ui_.itemAnim.SetTrigger("changed");
  // Clicks on empty slots are reported too, so a listener has to check itemID.
  EventHandler::CallSlotBehaviourEvent(*this, UIBehaviour::Click, ButtonPara(event), nullptr);
}

bool SlotUI::CanDrag() const { return PrepareUI::Instance()->inputEnable && !disable; }

void SlotUI::OnBeginDrag(const PointerEvent& event) {
  if (!CanDrag() || itemID == 0) return;
  EventHandler::CallSlotBehaviourEvent(*this, UIBehaviour::BeginDrag, ButtonPara(event), nullptr);
}

void SlotUI::OnEndDrag(const PointerEvent& event) {
  // Without the itemID test of OnBeginDrag, an end can be reported for an empty slot whose
  // beginning was not.
  if (!CanDrag()) return;
  Node* target = event.target ? event.target : CursorManager::Instance()->GetObjectOnMousePos();
  EventHandler::CallSlotBehaviourEvent(*this, UIBehaviour::EndDrag, 0, target);
}

}  // namespace lantern::game
