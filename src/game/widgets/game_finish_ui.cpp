#include "game/widgets/game_finish_ui.h"

#include "game/shell/scene_manager.h"

namespace lantern::game {
namespace {

Routine ReturnToMainMenu(SceneManager* scenes) {
  co_await scenes->FadeIn(FadeMode::Wipe);
  scenes->LoadMainMenu();
  co_await Seconds(0.3f);
  co_await scenes->FadeOut(FadeMode::Wipe);
}

}  // namespace

GameFinishUI::GameFinishUI() {
  // The view switcher runs it, since the card is hidden with its view before the doors open again.
  ui_.returnBt.OnClick([] { SceneManager::Instance()->StartRoutine(ReturnToMainMenu(SceneManager::Instance())); });
}

void GameFinishUI::SetGameFinishPanel(bool succeed) {
  ui_.succeedTitle.SetActive(succeed);
  ui_.failTitle.SetActive(!succeed);
}

}  // namespace lantern::game
