#pragma once

#include <optional>

#include "game/services/singleton.h"
#include "game/tutorial/tutorial_data.h"
#include "game/tutorial/tutorial_layout.h"

namespace lantern::game {

// Guides the first run, in chains of steps: each lights up a part of the screen, says something, and waits for a click,
// a purchase or an equip. It never holds the player fast: a step that asks for the impossible is passed over, and the
// layer steps aside while a window is open.
class TutorialUI : public Singleton<TutorialUI> {
 public:
  // Throws `DataError`.
  TutorialUI();

  // Takes the place of a step that is playing. An identifier that no step has does nothing.
  void PlayTutorial(int id);
  bool tutorialIsPlaying() const { return currentTutorial_.has_value(); }
  // The step that has been read and now waits for the player, or null.
  const TutorialItem* WaitingStep() const { return phase_ == Phase::Waiting ? &*currentTutorial_ : nullptr; }
  static std::string GetTutorialText(const TutorialItem& tutorial);

  TutorialData_SO tutorialData;

 private:
  enum class Phase { Idle, Locked, Waiting, Closing };

  void OnEnable() override;
  void Update(float dt) override;

  void OnTutorialConditionFinish(TutorialFinishCondition condition);
  void Enter(Phase phase);
  void Run(Routine routine);
  Routine PlayStep(TutorialItem step);
  void ShowLayer();
  Routine MoveHighlight(TutorialItem step);
  bool IsPossible(const TutorialItem& step) const;
  void FinishStep();
  Routine FadeAndClose(bool finishTutorial);
  void Close();

  TutorialLayout ui_ = BuildTutorial(GetNode());
  std::optional<TutorialItem> currentTutorial_;
  Phase phase_ = Phase::Idle;
  RoutineHandle running_;
};

}  // namespace lantern::game
