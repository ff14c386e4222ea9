/*
 * Writes a localized caption and the score with its sign, so that 5 reads "+5", when the node is
 * enabled and again whenever the language changes.
 */
#include "game/widgets/exit_to_main_menu.h"

#include "engine/text/label.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/stage/view_manager.h"

namespace lantern::game {
namespace {

constexpr int kScoreThisRunText = 100000066;

}  // namespace

void ExitToMainMenu::OnEnable() {
  WhileEnabled(EventHandler::LanguageChangedEvent.Add([this] { Refresh(); }));
  Refresh();
}

void ExitToMainMenu::Refresh() {
  scoreResult_.SetText(fmt::format("{}{:+}", LocalText(kScoreThisRunText), ViewManager::Instance()->currentAddScore()));
}

}  // namespace lantern::game
