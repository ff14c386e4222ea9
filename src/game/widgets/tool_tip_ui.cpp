/*
 * Fills the tips made by BuildToolTips and places them. For cards, terms and dialogs, the content
 * is set first, then a point, a pivot and the tip's size go to ShowAt, which keeps the tip on the
 * screen. That order matters because a tip sizes its node to its content. The highlight methods
 * also set SelectMode in PrepareUI, so that object must exist when they run.
 */
#include "game/widgets/tool_tip_ui.h"

#include "engine/engine.h"
#include "game/battle/battle_result_tip.h"
#include "game/prepare/prepare_ui.h"
#include "game/services/display_texts.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/stage/audio_manager.h"
#include "game/stage/fighter_ui.h"
#include "game/stage/pool_manager.h"
#include "game/widgets/item_tip.h"
#include "game/widgets/small_tips.h"

namespace lantern::game {
namespace {

constexpr int kStyleNameText = 110000504;
constexpr int kStyleDescriptionText = 110000505;
constexpr int kLuckNameText = 111000010;

constexpr float kToastSeconds = 3;
constexpr int kTopLevel = 6;

// The buffs' own texts are Chinese. The table translates them: a name and an explanation for each, from Luck on.
Term DescribeBuff(BuffType type) {
  // The types before Luck have no pair of keys in the table's range, so they keep their own texts
  // in every language.
  if (IsChinese(LocalizationManager::Instance()->currentLanguage()) || type < BuffType::Luck) {
    return {Enums::GetBuffText(type), Enums::GetBuffDes(type)};
  }
  // Each buff takes two keys in a row, in the order of the enum. Thorn is two places after Luck,
  // so its name is 111000014 and its explanation 111000015.
  const int nameKey = kLuckNameText + 2 * (static_cast<int>(type) - static_cast<int>(BuffType::Luck));
  return {LocalText(nameKey), LocalText(nameKey + 1)};
}

}  // namespace

// A run can end in the middle of a pick. Hiding the tips does not end select mode, so that is
// switched off separately.
void ToolTipUI::OnEnable() {
  WhileEnabled(EventHandler::RunEndedEvent.Add([this] {
    HideAllTips();
    SetItemsHighlight(false);
  }));
}

void ToolTipUI::ShowNotice(NoticeType type) {
  ShowNotice(type, GetEngine().GetInput().PointerWorldPosition() + WorldUnits(0, 0.5f));
}

void ToolTipUI::ShowNotice(NoticeType type, Vec2 position) {
  PoolManager::Instance()->CallFlyTextEvent(Enums::GetNoticeText(type), position);
  // The two gamble results are outcomes, not refusals, so they come without the error sound.
  if (type != NoticeType::GambleWin && type != NoticeType::GambleFail) PlaySound(SoundName::Error);
}

void ToolTipUI::ShowToastTip(std::string_view content) { ui_.toastTip.ShowToast(content, kToastSeconds); }

// `size` is passed in because the item tip is placed by its resting size, not by the present size
// of its node. Pivot and position are set together, as `place.at` is where that pivot lies.
void ToolTipUI::ShowAt(Node& tip, TipPlace place, Vec2 size) {
  place = KeptOnScreen(place, size, Screen());
  tip.Pivoted(place.pivot).At(place.at).Show();
}

// Hangs the tip by the middle of its top edge, half a world unit below the pointer. It reads the
// node's size, so call it after the content is set.
void ToolTipUI::ShowAtPointer(Node& tip) {
  ShowAt(tip, {GetEngine().GetInput().PointerPosition() - WorldUnits(0, 0.5f), kTop}, tip.Size());
}

void ToolTipUI::ShowItemToolTip(const SlotUI& slot, bool useDefaultPos) {
  // Returning before anything is touched leaves a tip that is already up as it was.
  if (!ResourceManager::Instance()->GetItemDetails(slot.itemID)) return;
  ItemTip& tip = ui_.itemToolTip;
  tip.SetItemToolTip(slot);
  // The catalogue fills the screen and nothing is dropped in it, so a pinned tip stays with its card.
  const bool atDefault = useDefaultPos && slot.slotType != SlotType::Collection;
  ShowAt(tip.GetNode(),
         atDefault ? DefaultPlace(slot.slotType, Screen(), PrepareUI::Instance()->BagRackBounds())
                   : PlaceNearSlot(slot.GetNode().ScreenBounds(), tip.RestingSize(), Screen()),
         tip.RestingSize());
}

bool ToolTipUI::ItemTipCovers(const Rect& area) const {
  const Node& tip = ui_.itemToolTip.GetNode();
  return tip.IsShown() && !tip.ScreenBounds().Intersection(area).Empty();
}

// Uses the same tip as ShowItemToolTip, so a fighter's tip replaces a card's and HideToolTip hides
// either.
void ToolTipUI::ShowFighterToolTip(const FighterUI& fighter) {
  const ItemDetails* item = ResourceManager::Instance()->GetItemDetails(fighter.fighterID);
  if (!item) return;
  ItemTip& tip = ui_.itemToolTip;
  tip.SetFighterToolTip(&fighter, *item);
  ShowAt(tip.GetNode(), kFighterTipPlace, tip.RestingSize());
}

// `position` is a world point and is converted through the camera. With showFromLeft the point
// moves one unit left and becomes the tip's right edge (pivot x 1); with showFromUp it is the
// bottom edge (pivot y 0), so the tip rises from it.
void ToolTipUI::ShowDialogTip(std::string_view text, Vec2 position, bool showFromLeft, bool showFromUp) {
  Node& tip = ui_.dialogTip.GetNode();
  ui_.dialogTip.SetText(text);
  const Vec2 at = GetEngine().GetCamera().ToScreen(position + WorldUnits(showFromLeft ? -1 : 1, 0));
  ShowAt(tip, {at, {showFromLeft ? 1 : 0, showFromUp ? 0 : 1}}, tip.Size());
}

void ToolTipUI::ShowBuffTip(BuffType type) {
  const Term buff = DescribeBuff(type);
  ui_.buffTip.SetDicTip(GetBuffIcon(type), buff.name, buff.explanation);
  ShowAtPointer(ui_.buffTip.GetNode());
}

void ToolTipUI::ShowStyleTip() {
  ui_.styleTip.SetDicTip("ui/icon_fight", LocalText(kStyleNameText), LocalText(kStyleDescriptionText));
  ShowAtPointer(ui_.styleTip.GetNode());
}

Routine ToolTipUI::ShowBattleResultTip(BattleOutcome outcome) {
  co_await ui_.battleResultTip.BattleResultCoroutine(outcome);
}

void ToolTipUI::HideToolTip() { ui_.itemToolTip.GetNode().Hide(); }
void ToolTipUI::HideDialogTip() { ui_.dialogTip.GetNode().Hide(); }
void ToolTipUI::HideBuffTip() { ui_.buffTip.GetNode().Hide(); }
void ToolTipUI::HideStyleTip() { ui_.styleTip.GetNode().Hide(); }

// Leaves out the toast, which runs for its own time, and the pick hints, which belong to select
// mode.
void ToolTipUI::HideAllTips() {
  HideStyleTip();
  HideToolTip();
  HideBuffTip();
  HideDialogTip();
  ui_.battleResultTip.CloseBattleResult();
}

// Switching off ignores the other two arguments and restores all items. Switching on without
// `validType` leaves the highlighting of the slots as it stands.
void ToolTipUI::SetItemsHighlight(bool highlight, bool validType, ItemType type) {
  PrepareUI& prepare = *PrepareUI::Instance();
  prepare.SelectMode = highlight;
  ui_.highlightItems.SetActive(highlight);
  // Both picks share the one select mode.
  ui_.highlightTeammates.Hide();
  if (!highlight) {
    prepare.HighlightAllItems();
  } else if (validType) {
    prepare.HighlightItemType(type);
  }
}

void ToolTipUI::SetTeammatesHighlight(bool highlight) {
  PrepareUI::Instance()->SelectMode = highlight;
  ui_.highlightTeammates.SetActive(highlight);
}

Sprite ToolTipUI::GetBuffIcon(BuffType type) {
  switch (type) {
    case BuffType::Strength:
    case BuffType::ShareMedicine: return "ui/buff_strength";
    case BuffType::Luck: return "ui/buff_luck";
    case BuffType::Gold: return "ui/buff_gold";
    case BuffType::Thorn: return "ui/buff_thorn";
    default: return {};
  }
}

// Level 3 gives "ui/level_3"; 0 or 7 gives an empty sprite.
Sprite ToolTipUI::GetLevelIcon(int level) {
  return level >= 1 && level <= kTopLevel ? fmt::format("ui/level_{}", level) : Sprite();
}

// The number of the site is part of the picture's name, so reordering Site would swap the emblems.
Sprite ToolTipUI::GetSiteEmblem(Site site) { return fmt::format("ui/site_emblem_{}", static_cast<int>(site)); }

std::string ToolTipUI::GetTypeText(const std::vector<ItemType>& types) {
  std::string text;
  for (const ItemType type : types) text += Enums::GetItemTypeEmoji(type);
  return text;
}

}  // namespace lantern::game
