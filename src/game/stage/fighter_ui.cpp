/*
 * Shows one fighter's piece of a record on a figure that is used again and again. UpdateFighter
 * compares the piece with what the last one left in the public fields, to decide on a new picture
 * or an arrival, then stores the new values, refreshes numbers, buffs and equipment, and starts
 * the animation at the end. Reset puts those fields back, so that the next fighter is not compared
 * with the previous one. The FighterColl on the hit box calls back for the tooltip, and for hiding
 * the figure during a drag.
 */
#include "game/stage/fighter_ui.h"

#include "engine/animator.h"
#include "engine/widgets/image.h"
#include "game/services/event_handler.h"
#include "game/services/resource_manager.h"
#include "game/stage/audio_manager.h"
#include "game/stage/battle_grid.h"
#include "game/stage/buff_ui.h"
#include "game/stage/fighter_coll.h"
#include "game/stage/pool_manager.h"
#include "game/stage/stands.h"
#include "game/stage/view_manager.h"
#include "game/widgets/stat_badge.h"
#include "game/widgets/theme.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

constexpr Vec2 kStandCloudOffset = WorldUnits(-0.3f, 0.5f);
constexpr float kHitBoxWidth = 340;
constexpr float kSelectionMargin = 40;
constexpr float kSpentAlpha = 0.5f;
// Under the feet, the numbers of a fighter in a row behind would cover the hats of the row in front, which reach past
// its feet; raised this far, they clear them.
constexpr float kRaisedNumbers = 190;

bool IsDeath(AnimType type) { return type == AnimType::Die || type == AnimType::SufferAttackToDeath; }

}  // namespace

// The collider sits on the hit box but scales the hover node beside it, so the area that takes the
// pointer does not grow with the picture.
FighterUI::FighterUI() : ui_(BuildFighter(GetNode())), fighterColl(ui_.hitBox.Attach<FighterColl>(*this, ui_.hover)) {}

void FighterUI::OnEnable() {
  WhileEnabled(EventHandler::SetAnimSpeedEvent.Add([this](float speed) { SetAnimSpeed(speed); }));
}

void FighterUI::Reset() {
  // With 0 here, the next piece with a real id differs and brings its own picture; in the same
  // way, the -1 in baseIndex makes the first stand count as new.
  fighterID = 0;
  site = true;
  baseIndex = -1;
  battleFighterId = 0;
  standby = false;
  KillTweens(ui_.stride);
  // An attack may have been cut short on its way, so the stride returns to its origin once its
  // tween is stopped.
  ui_.stride.At(0, 0);
  ui_.puppet.trail.Hide();
  ShowBody();
  for (SlotUI* slot : equipSlots) slot->InitializeSlot(SlotType::Equipment);
}

void FighterUI::UpdateFighter(const FighterAnimPiece& piece, const ViewData& viewData) {
  const bool preparing = !viewData.inBattle && viewData.reply != Reply::BattleStart;
  SetAnimSpeed(ViewManager::Instance()->animSpeed());
  // A body that has been hidden stays so while the piece has no life left, except for
  // SufferAttackToDeath, whose move needs a body to act with.
  if (piece.life > 0 || piece.animType == AnimType::SufferAttackToDeath) ShowBody();
  if (piece.fighterID != fighterID) SetPicture(piece.fighterID);
  // Looks at the stand of the last piece, so it must run before baseIndex is overwritten below. A
  // NewRound record sets the stands without sound or cloud.
  if (preparing && viewData.reply != Reply::NewRound && piece.baseIndex != baseIndex) ArriveOnStand(piece.baseIndex);

  baseIndex = piece.baseIndex;
  site = piece.site;
  battleFighterId = piece.battleFighterID;
  // Mirrors the puppet alone; the numbers hang on another branch and stay readable.
  ui_.flip.Scaled(preparing ? 1 : Facing(site), 1);
  ui_.sideRing.Tinted(theme::SideColor(site)).GetNode().SetActive(!preparing && !IsDeath(piece.animType));
  // One who has run out of life stays in line until the step's other effects are over.
  ui_.flip.SetAlpha(viewData.inBattle && piece.life <= 0 && !IsDeath(piece.animType) ? kSpentAlpha : 1);
  ShowNumbers(piece);
  UpdateBuffs(piece);

  SetSelected(false);
  SetVisible(true);
  ui_.puppet.trail.Hide();
  ui_.equipment.SetActive(preparing);
  // For a fighter whose body is gone, the numbers and buffs are still kept up to date, but no
  // equipment is set and no move starts.
  if (!IsBodyShown()) return;
  UpdateWearEquips(piece.equipIds);
  PlayAnim(piece.animType, piece.AnimNumber);
}

void FighterUI::RaiseNumbers(bool raised) { ui_.data.At(0, raised ? kRaisedNumbers : 0); }

void FighterUI::ShowNumbers(const FighterAnimPiece& piece) {
  life = piece.life;
  attack = piece.attack;
  ui_.life.SetValue(life, piece.hasFixLife);
  ui_.attack.SetValue(attack, piece.hasFixAttack);
}

void FighterUI::ShowBody() {
  // Without this return, each record would restart the animator of a living figure.
  if (IsBodyShown()) return;
  ui_.puppet.body.Show();
  // The moves of death hold their last pose.
  ui_.puppet.animator.SetEnabled(false);
  ui_.puppet.animator.SetEnabled(true);
}

void FighterUI::SetPicture(int itemID) {
  // Stored even if the id turns out to be unknown, so the error is logged once and not again with
  // each record that repeats the id.
  fighterID = itemID;
  const ResourceManager& resources = *ResourceManager::Instance();
  const ItemDetails* item = resources.GetItemDetails(itemID);
  if (!item) {
    LogError("invalid id {}", itemID);
    ui_.puppet.SetPicture(resources.defaultFighter(), Puppet::Build::Person);
  } else if (item->IsType(ItemType::Character)) {
    ui_.puppet.SetPicture(resources.GetItemAnim(*item), Puppet::Build::Person);
  } else {
    ui_.puppet.SetPicture(resources.GetItemIcon(*item), Puppet::Build::Animal);
  }
  // The width is fixed and the height follows the picture, so this has to come after SetPicture on
  // the puppet.
  ui_.hitBox.Sized(kHitBoxWidth, ui_.puppet.Height());
}

void FighterUI::ArriveOnStand(int stand) {
  PlaySound(SoundName::Equip);
  PlayParticles(ParticleEffectType::AppearCloud, StandPosition(stand) + kStandCloudOffset);
  HideFighterDetails();
}

// The widgets in buffUIs_ are kept and filled from the front. If three exist and two buffs are to
// be shown, the first two are set and the third is hidden; a null buffList hides them all. New
// ones are added only when the list runs out.
void FighterUI::UpdateBuffs(const FighterAnimPiece& piece) {
  std::size_t shown = 0;
  if (piece.buffList) {
    for (const Buff& buff : *piece.buffList) {
      if (!buff.show) continue;
      if (shown == buffUIs_.size()) {
        const float y = static_cast<float>(shown) * BuffUI::kSize;
        buffUIs_.push_back(&ui_.buffParent.Add("Buff").At(0, y).Attach<BuffUI>());
      }
      buffUIs_[shown++]->SetBuff(buff);
    }
  }
  for (std::size_t i = 0; i < buffUIs_.size(); ++i) buffUIs_[i]->GetNode().SetActive(i < shown);
}

void FighterUI::UpdateWearEquips(const std::array<int, 2>& equipIds) {
  const ResourceManager& resources = *ResourceManager::Instance();
  // Both sprites start empty, so a piece without a weapon or helmet takes off what the figure wore
  // before. If both ids are of one type, the second one wins.
  Sprite weapon;
  Sprite helmet;
  for (const int id : equipIds) {
    const ItemDetails* item = id > 0 ? resources.GetItemDetails(id) : nullptr;
    if (item && item->IsType(ItemType::Weapon)) {
      weapon = resources.GetItemIcon(*item);
    } else if (item && item->IsType(ItemType::Helmet)) {
      helmet = resources.GetItemIcon(*item);
    }
  }
  ui_.puppet.weapon.SetSprite(weapon);
  ui_.puppet.helmet.SetSprite(helmet);
  ui_.puppet.animator.SetFloat("hold", weapon ? 1 : 0);
}

void FighterUI::SetAnimSpeed(float speed) { ui_.puppet.animator.SetSpeed(speed); }

// The origin is between the feet, so half the puppet's height is its middle.
Vec2 FighterUI::Chest() const { return GetNode().ToWorld({0, ui_.puppet.Height() / 2}); }

Rect FighterUI::BadgeBounds() const {
  // Joins the lower corner of the attack badge to the upper corner of the life badge, which works
  // because attack stands on the left of life at the same height.
  return {ui_.attack.GetNode().ScreenBounds().min, ui_.life.GetNode().ScreenBounds().max};
}

void FighterUI::SetVisible(bool visible) {
  SetDataDisplay(visible);
  // Only the puppet's branch is switched off, not the figure's own node, so the hit box and the
  // equipment remain active.
  ui_.flip.SetActive(visible);
}

void FighterUI::SetSelected(bool selected) {
  // Takes the hit box's size at the time of the call, so the glow fits only if the picture was set
  // before. A box 340 wide gets a glow of 420, with 40 on each side.
  ui_.selectedUI.Sized(ui_.hitBox.Size() + 2 * kSelectionMargin).SetActive(selected);
}

void FighterUI::SetInteractable(bool interactable) { fighterColl.SetEnable(interactable); }

std::string FighterUI::GetFighterDes() const {
  const ResourceManager& resources = *ResourceManager::Instance();
  const ItemDetails* item = fighterID != 0 ? resources.GetItemDetails(fighterID) : nullptr;
  return item ? resources.GetDefaultDes(*item) : std::string();
}

void FighterUI::ShowFighterDetails() { ToolTipUI::Instance()->ShowFighterToolTip(*this); }

void FighterUI::HideFighterDetails() { ToolTipUI::Instance()->HideToolTip(); }

}  // namespace lantern::game
