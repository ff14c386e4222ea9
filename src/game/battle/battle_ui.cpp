/*
 * Each time the screen is enabled it restores the saved speed, lifts the pause, plays the opening
 * banner and drops a pinned slot. From then on it reacts to its two buttons and to slot events.
 * Speed and pause pass through SetPlaySpeed and SetBattleStop, which keep the value, redraw the
 * button and tell the rest of the game. At most one slot is pinned at a time, and CancelStandby is
 * where a pin is released.
 */
#include "game/battle/battle_ui.h"

#include "engine/engine.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/shell/scene_manager.h"
#include "game/stage/audio_manager.h"
#include "game/stage/view_manager.h"
#include "game/widgets/general_button.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {

BattleUI::BattleUI() : ui_(BuildBattle(GetNode(), GetEngine().Overlay())) {
  ui_.switchSpeedBt.OnClick([this] { SwitchSpeed(); });
  ui_.stopBt.OnClick([this] { ClickStopBt(); });
}

void BattleUI::OnEnable() {
  WhileEnabled(EventHandler::SlotBehaviourEvent.Add(
      [this](SlotUI& slot, UIBehaviour behaviour, int para, Node*) { OnSlotBehaviour(slot, behaviour, para); }));
  const float savedSpeed = ClientManager::Instance()->userSettings().battleSpeed;
  // A saved speed of zero or less counts as none, and the current speed stays, which is 1 at
  // first.
  SetPlaySpeed(savedSpeed > 0 ? savedSpeed : speed_);
  SetBattleStop(false);
  StartRoutine(ShowBattleStartEffect());
  // ShowBattleEndEffect leaves these controls faded out and deaf to the pointer, so the next
  // battle has to bring them back and stop a fade that is still running.
  KillTweens(ui_.animControlGroup.SetAlpha(1).IgnorePointer(false));
  CancelStandby();
}

void BattleUI::OnDisable() { ui_.startBattleAnim.GetNode().Hide(); }

void BattleUI::Update(float) {
  const Input& input = GetEngine().GetInput();
  // Clicks over the interface are left out because OnSlotBehaviour decides what a click on a slot
  // does to the pin.
  if (standbySlot_ && input.WasPressed(MouseButton::Left) && !input.IsPointerOverInterface()) CancelStandby();
}

void BattleUI::SetPlaySpeed(float speed) {
  speed_ = speed;
  ui_.switchSpeedBt.GetNode().GetInChildren<Label>()->SetText(fmt::format("×{}", speed));
  ClientManager::Instance()->Saves().ChangeBattleSpeed(speed);
  EventHandler::CallSetAnimSpeedEvent(speed);
}

// Steps through 1, 2, 3 and back to 1. Any other speed, such as a saved 1.5, also leads to 1.
void BattleUI::SwitchSpeed() { SetPlaySpeed(speed_ == 1 || speed_ == 2 ? speed_ + 1 : 1); }

void BattleUI::SetBattleStop(bool stop) {
  stop_ = stop;
  // The icon shows what the next click will do, so a paused battle shows the play sign.
  ui_.stopBt.GetNode().Get<GeneralButton>()->SetIcon(stop ? "ui/icon_play" : "ui/icon_pause");
  ViewManager::Instance()->SetAnimStop(stop);
}

Routine BattleUI::ShowBattleStartEffect() {
  Node& banner = ui_.startBattleAnim.GetNode().Hide();
  co_await Seconds(1.3f);
  PlaySound(SoundName::Gong);
  co_await Seconds(0.3f);
  banner.Show();
  ui_.startBattleAnim.SetTrigger("enlarge");
  co_await Seconds(1);
  banner.Hide();
}

Routine BattleUI::ShowBattleEndEffect(BattleOutcome outcome) {
  // The speed is back at 1 by now, and a click on the fading button must not change it.
  Fade(ui_.animControlGroup.IgnorePointer(), 0, 0.3f);
  AudioManager::Instance()->PlayAmbient();
  co_await Seconds(0.4f);
  PlaySound(SoundName::BattleFinish);
  co_await Seconds(0.5f);
  // Releasing the pin hides the tool tip, so it must come before the result, which the same
  // ToolTipUI shows.
  CancelStandby();
  co_await ToolTipUI::Instance()->ShowBattleResultTip(outcome);

  if (!Settings::IsRunOver(outcome.heartNum, outcome.winProgress)) co_return;
  co_await SceneManager::Instance()->FadeIn(FadeMode::Plain);
  co_await Seconds(0.3f);
  // Ending a run stops this routine, and the main menu lifts the cover. A replay has no hearts but no run to end, and
  // goes on to its own view.
  CampaignManager::Instance()->DealCampaignFinish(outcome.winProgress >= Settings::winGoal);
  co_await SceneManager::Instance()->FadeOut(FadeMode::Plain);
}

void BattleUI::OnSlotBehaviour(SlotUI& slot, UIBehaviour behaviour, int para) {
  ToolTipUI& tips = *ToolTipUI::Instance();
  const bool filled = slot.itemID != 0;
  if (behaviour == UIBehaviour::Click && para == 0) {
    // The old pin goes first, so a click on an empty slot merely releases it, and a click on the
    // pinned slot pins it again instead of toggling it.
    CancelStandby();
    if (!filled) return;
    slot.SetState(SlotState::Standby);
    standbySlot_ = slot;
    tips.ShowItemToolTip(slot, true);
  } else if (behaviour == UIBehaviour::Enter && !standbySlot_ && filled) {
    slot.SetState(SlotState::Selected);
    tips.ShowItemToolTip(slot, false);
  } else if (behaviour == UIBehaviour::Exit && standbySlot_.Get() != &slot) {
    // The pinned slot itself is kept out of this branch. With slot A pinned, leaving slot B resets
    // B while the tip of A stays.
    slot.SetState(SlotState::None);
    if (!standbySlot_) tips.HideToolTip();
  }
}

void BattleUI::CancelStandby() {
  if (!standbySlot_) return;
  standbySlot_->SetState(SlotState::None);
  standbySlot_->GetNode().Scaled(1);
  standbySlot_ = {};
  ToolTipUI::Instance()->HideToolTip();
}

}  // namespace lantern::game
