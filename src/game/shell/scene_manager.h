#pragma once

#include "game/services/singleton.h"

namespace lantern::game {

enum class FadeMode { Plain, Wipe };

// The nodes that make up the views, and the layer on which SceneManager builds its covers.
struct Views {
  Node& titleScene;  // behind the title page and the main menu
  Node& titlePageUI;
  Node& mainMenuUI;
  Node& prepareUI;
  Node& preparePanels;
  Node& battleUI;
  Node& databaseUI;
  Node& storyPanel;
  Node& covers;
};

// Switches between the views by showing and hiding their nodes, covers the switches, and chooses the music.
// It shows the title page at the start.
class SceneManager : public Singleton<SceneManager> {
 public:
  explicit SceneManager(const Views& views);

  // Stops every switch and cover on its way, so that none of them can lead past the title page.
  void LoadTitlePage();
  // Takes the plain cover away at once, as at the end of a run.
  void LoadMainMenu();
  // Leaves the title page to hide itself.
  void LoadMainMenuFromTitlePage();
  void LoadDatabaseScene();
  Routine LoadBattleScene();
  Routine LoadPrepareScene();
  Routine LoadStoryPanel();
  // While the battle is announced, so that it can start on the beat.
  void PrefetchBattleScene();

  // Covers the screen, which takes the pointer until FadeOut has uncovered it.
  Routine FadeIn(FadeMode mode);
  Routine FadeOut(FadeMode mode);

  void ExitGame();

 private:
  void Start() override { LoadTitlePage(); }
  // Hides the tips and every view but this one, and starts on the view's large pictures.
  void ShowOnly(Node& view);
  void SwitchTo(Node& view);
  void CoverWhileDecoding();
  // Once the pictures are in; it waits no longer for them.
  Routine Uncover();
  Routine LiftLoadPage();
  void SlideDoors(bool shut, float seconds);

  Views views_;
  Node& loadPage_;
  Node& wipe_;
  Node& leftDoor_;
  Node& rightDoor_;
  RoutineHandle uncovering_;
};

}  // namespace lantern::game
