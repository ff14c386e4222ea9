#include "game/widgets/game_finish_ui.h"

#include "engine/widgets/button.h"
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

GameFinishUI::GameFinishUI(Button& returnBt, Node& succeedTitle, Node& failTitle)
    : succeedTitle_(succeedTitle), failTitle_(failTitle) {
  // The view switcher runs it, since the panel is hidden before the doors open again.
  returnBt.OnClick([] { SceneManager::Instance()->StartRoutine(ReturnToMainMenu(SceneManager::Instance())); });
}

void GameFinishUI::SetGameFinishPanel(bool succeed) {
  succeedTitle_.SetActive(succeed);
  failTitle_.SetActive(!succeed);
}

}  // namespace lantern::game
