/*
 * Plays the tutorial with the pointer: waits for a step, finds the node whose center lies in the
 * highlight, clicks or drags it, and checks that the step stops waiting. FollowTutorial takes the
 * step from AwaitTutorialStep for its callback, and DoTutorialStep awaits it once more, which
 * returns the same step as long as the callback leaves it waiting. Waits that run out end in
 * std::runtime_error.
 */
#include "harness/tutorial_pupil.h"

#include <stdexcept>

#include "game/services/client_manager.h"
#include "game/stage/fighter_control.h"
#include "game/stage/fighter_ui.h"
#include "game/tutorial/tutorial_ui.h"
#include "game/widgets/slot_ui.h"

namespace lantern::test {
namespace {

// Bounds FollowTutorial, so that steps which lead in a circle end in an exception instead of a
// hang.
constexpr int kMostSteps = 30;

bool IsLit(TestGame& game, const Node& node) {
  return node.IsShown() && game.Find("Tutorial/Highlight").ContainsScreenPoint(node.ScreenBounds().Center());
}

// The first filled slot of a list of the preparation screen that the highlight shows, or null.
const Node* LitCard(TestGame& game, std::string_view list) {
  for (const Node* slot : game.Find(fmt::format("Prepare/{}", list)).Children()) {
    // An itemID of 0 marks an empty slot, which the highlight may cover as well.
    if (slot->Get<SlotUI>()->itemID != 0 && IsLit(game, *slot)) return slot;
  }
  return nullptr;
}

void DragCard(TestGame& game, std::string_view list, const Node& target) {
  const Node* card = LitCard(game, list);
  if (!card) throw std::runtime_error(fmt::format("the highlight shows no card of {}", list));
  game.Drag(*card, target);
}

}  // namespace

TutorialItem AwaitTutorialStep(TestGame& game) {
  const TutorialUI& tutorial = *TutorialUI::Instance();
  const Node& prompt = game.Find("BattleResult/Continue");
  while (game.WaitUntil([&] { return tutorial.WaitingStep() || prompt.IsShown(); }, 120)) {
    // The step is looked at first, so the prompt is clicked only while no step waits; then the
    // wait starts anew.
    if (tutorial.WaitingStep()) return *tutorial.WaitingStep();
    game.Click(prompt);
  }
  throw std::runtime_error("no tutorial step came");
}

void DoTutorialStep(TestGame& game) {
  const TutorialItem step = AwaitTutorialStep(game);
  const std::vector<FighterUI*>& teammates = FighterControl::Instance()->teammates();
  if (step.finishCondition == TutorialFinishCondition::Click) {
    const Node& fight = game.Find("Prepare/EndTurn");
    game.Click(IsLit(game, fight) ? fight : game.Find("Tutorial/Dialog"));
  } else if (step.finishCondition == TutorialFinishCondition::Equip) {
    DragCard(game, "BagSlots", *teammates.front()->GetNode().Find("Figure"));
  } else if (LitCard(game, "Characters")) {
    DragCard(game, "Characters", game.Find("Prepare/Stand1"));
  } else {
    DragCard(game, "Offers", *game.Find("Prepare/BagSlots").Children().front());
  }
  if (!game.WaitUntil([] { return !TutorialUI::Instance()->WaitingStep(); }, 5)) {
    throw std::runtime_error(fmt::format("tutorial step {} did not finish", step.tutorialID));
  }
}

void FollowTutorial(TestGame& game, const std::function<void(const TutorialItem&)>& onStep) {
  for (int steps = 0; steps < kMostSteps; ++steps) {
    const TutorialItem step = AwaitTutorialStep(game);
    if (onStep) onStep(step);
    DoTutorialStep(game);
    // The last step alone does not end the run: the finishTutorial setting must follow, or the
    // loop awaits a further step.
    if (step.nextTutorialID != TutorialItem::kLast) continue;
    if (game.WaitUntil([] { return ClientManager::Instance()->userSettings().finishTutorial; }, 1)) return;
  }
  throw std::runtime_error("the tutorial did not end");
}

}  // namespace lantern::test
