/*
 * Brings in the card that opens a battle with a 0.3-second fade and an entrance animation, and
 * takes it away in a slower fade that also enlarges it. Both a new showing and the end of a run
 * clear whatever was in progress.
 */
#include "game/battle/battle_start_ui.h"

#include "game/services/event_handler.h"
#include "game/stage/audio_manager.h"

namespace lantern::game {

void BattleStartUI::OnEnable() {
  WhileEnabled(EventHandler::RunEndedEvent.Add([this] { Close(); }));
}

void BattleStartUI::ShowBattleStartUI(const ViewData& viewData) {
  Close();
  SetTeamNameAndHead(viewData.replyAnswer1, viewData.replyStr);
  ui_.teammates.SetTeamFighters(viewData.teammatesAnim);
  ui_.enemies.SetTeamFighters(viewData.enemiesAnim);
  PlaySound(SoundName::DrumBeat);
  Fade(ui_.contentGroup.Scaled(1).SetAlpha(0).Show(), 1, 0.3f);
  ui_.entrance.SetTrigger("enter");
}

Routine BattleStartUI::FadeCoroutine() {
  Fade(ui_.contentGroup, 0, 1.5f);
  Scale(ui_.contentGroup, 1.2f, 0.8f);
  co_await Seconds(1.5f);
  ui_.contentGroup.Hide();
}

void BattleStartUI::Close() {
  // A fade-out still waiting out its 1.5 seconds would otherwise hide the card that has just been
  // shown again.
  StopAllRoutines();
  KillTweens(ui_.contentGroup.Hide());
}

}  // namespace lantern::game
