#pragma once

#include "game/services/config.h"
#include "game/services/singleton.h"
#include "game/shell/title_page_layout.h"

namespace lantern::game {

// The first view of the game. On TapTap it asks for the store login first, and its start button waits for the store's
// leave to play. A link to an outside page is offered only when the configuration gives its address.
class TitlePageUI : public Singleton<TitlePageUI> {
 public:
  explicit TitlePageUI(const Config& config);

  void StartGame();
  void LoginTap();
  void LogOutTap();
  // After the store has refused play: the page comes back in place of every other view, with the store's words, and
  // takes input again. A start that was on its way goes no further.
  void ShowRefusal();
  // The store's last refusal where the page shows it, or nothing once play is allowed again or the player logged out.
  void ShowRefusalText();

  void OpenQQPage();
  void OpenFeedbackPage();
  void OpenTapPage();
  void OpenSteamPage();

 private:
  void OnEnable() override;

  void SetInputEnable(bool enable);
  void ShowLinks();
  void ShowStartOrLogin();
  Routine Enter();
  Routine CheckAndLeave();
  Routine Leave();

  const Config config_;
  TitlePageLayout ui_ = BuildTitlePage(GetNode());
  RoutineHandle entering_;
  RoutineHandle leaving_;
  bool inputEnable_ = true;
};

}  // namespace lantern::game
