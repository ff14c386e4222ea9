#pragma once

#include <functional>

#include "game/tutorial/tutorial_data.h"
#include "harness/test_game.h"

namespace lantern::test {

// Waits until a tutorial step has been read, and returns it. Meanwhile it dismisses a battle's result. Throws when none
// comes.
TutorialItem AwaitTutorialStep(TestGame& game);

// Does what the waiting step asks, as a newcomer would: with the pointer, and inside the highlight.
void DoTutorialStep(TestGame& game);

// From the first turn of a run until the tutorial is finished. `onStep` sees each step while it waits.
void FollowTutorial(TestGame& game, const std::function<void(const TutorialItem&)>& onStep = {});

}  // namespace lantern::test
