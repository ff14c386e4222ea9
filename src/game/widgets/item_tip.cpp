/*
 * Fills a full card from a slot, a fighter or the bare table entry, and lets it be picked when it
 * is a choice. The setters gather texts and numbers into Details, then Fill writes them into the
 * layout and has it measured again. The pointer handlers do nothing until `interactable` is set
 * from outside; a click clears it and hands the card to SelectItemUI.
 */
#include "game/widgets/item_tip.h"

#include "engine/animator.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "game/prepare/select_item_ui.h"
#include "game/services/display_texts.h"
#include "game/services/resource_manager.h"
#include "game/stage/audio_manager.h"
#include "game/stage/fighter_ui.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

constexpr float kHoverScale = 1.3f;
constexpr float kHoverSeconds = 0.2f;

// Some types are written as a word, which must not read as a part of the name.
std::string NameWithTypes(const ItemDetails& item) {
  const std::string name = ResourceManager::Instance()->GetItemName(item);
  const std::string types = ToolTipUI::GetTypeText(item.itemTypeTags);
  return types.empty() ? name : fmt::format("{} <size=50><color=#FFD98A>{}</color></size>", name, types);
}

std::string ClassAndSite(const ItemDetails& item) {
  const std::string kind = Enums::GetItemClassText(item.itemTypeTags);
  const std::string site = Enums::GetSiteText(item.site);
  // When one part is empty the plain sum gives the other alone, so the dot stands only between two
  // parts.
  return kind.empty() || site.empty() ? kind + site : kind + " · " + site;
}

}  // namespace

ItemTip::ItemTip(ItemTipShape shape) : ui_(BuildItemTip(GetNode(), shape)) { ui_.Fit(); }

void ItemTip::OnEnable() {
  // Each enabling starts over from 0.8 and ends at 1.2, the scale that RestingSize counts on.
  Scale(GetNode().Scaled(0.8f), ItemTipLayout::kScale, 0.15f).Eased(Ease::InOutSine);
  ui_.itemAnim.SetTrigger("Pop");
}

ItemTip::Details ItemTip::RawDetails(const ItemDetails& item) {
  const ResourceManager& resources = *ResourceManager::Instance();
  // The empty braces leave the stats at their defaults; callers that want numbers shown set them
  // afterwards.
  return {
      resources.GetDefaultDes(item), resources.GetItemTermText(item), {}, item.attack.baseAmount, item.life.baseAmount};
}

void ItemTip::SetItemToolTip(const SlotUI& slot) {
  const ItemDetails& item = *ResourceManager::Instance()->GetItemDetails(slot.itemID);
  if (slot.slotType == SlotType::Collection) return SetRawItemToolTip(item, false);
  // A battle slot gets the same default stats as a raw card filled without numbers.
  const CardStats stats = slot.slotType == SlotType::Battle ? CardStats{} : CardStats::Of(item);
  Fill(item, {slot.GetItemDes(), slot.GetItemTermDes(), stats, slot.attack, slot.life}, false);
}

void ItemTip::SetFighterToolTip(const FighterUI* fighter, const ItemDetails& item) {
  Details details = RawDetails(item);
  details.stats = {.attack = true, .life = true};
  // A figure replaces the table's description and numbers with its current ones, but the terms
  // stay those of the table.
  if (fighter) {
    details.description = fighter->GetFighterDes();
    details.attack = fighter->attack;
    details.life = fighter->life;
  }
  Fill(item, details, true);
}

void ItemTip::SetRawItemToolTip(const ItemDetails& item, bool showNumber) {
  Details details = RawDetails(item);
  if (showNumber) details.stats = CardStats::Of(item);
  Fill(item, details, false);
}

void ItemTip::Fill(const ItemDetails& item, const Details& details, bool asFighter) {
  const int site = static_cast<int>(item.site);
  ui_.bg.SetSprite(fmt::format("ui/site_{}", site));
  ui_.emblem.SetSprite(ToolTipUI::GetSiteEmblem(item.site));
  ui_.itemName.SetText(NameWithTypes(item));
  ui_.kindText.SetText(ClassAndSite(item));
  ui_.itemLevel.SetText(Enums::GetLevelDesText(item.level));
  ui_.itemLevel.GetNode().SetActive(!asFighter && !item.IsType(ItemType::Character));
  ui_.canOverlapObj.SetActive(!asFighter && item.canOverlap);

  const Sprite icon = ResourceManager::Instance()->GetItemIcon(item);
  ui_.itemIcon.SetSprite(icon);
  ui_.itemShadowIcon.SetSprite(icon);
  ui_.itemAttack.SetValue(details.attack);
  ui_.itemAttack.GetNode().SetActive(details.stats.attack);
  ui_.itemLife.SetValue(details.life);
  ui_.itemLife.GetNode().SetActive(details.stats.life);

  ui_.itemDescription.SetText(details.description);
  ui_.termsText.SetText(details.terms);
  ui_.terms.SetActive(!details.terms.empty());
  // Has to come last, because it measures the texts and checks whether the level and the terms are
  // active.
  ui_.Fit();
}

void ItemTip::OnPointerEnter(const PointerEvent&) {
  if (interactable) Scale(GetNode(), kHoverScale, kHoverSeconds);
}

void ItemTip::OnPointerExit(const PointerEvent&) {
  if (interactable) Scale(GetNode(), ItemTipLayout::kScale, kHoverSeconds);
}

void ItemTip::OnPointerClick(const PointerEvent&) {
  if (!interactable) return;
  // Cleared first, so that a second click is ignored and the hover handlers no longer rescale the
  // card while Squash does.
  interactable = false;
  PlaySound(SoundName::Click);
  StartRoutine(Squash());
  SelectItemUI::Instance()->SelectItem(*this);
}

Routine ItemTip::Squash() {
  Scale(GetNode(), {1.05f, 1}, 0.06f);
  // The wait outlasts the 0.06 seconds of the first stretch, so the two scalings do not overlap.
  co_await Seconds(0.1f);
  Scale(GetNode(), 1.05f, 0.06f);
}

}  // namespace lantern::game
