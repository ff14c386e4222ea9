/*
 * Plays one picture of a story board as a timed sequence: its entrance starts, then each bubble it
 * has pops up after a pause, and a last wait holds the finished picture. Play runs that sequence,
 * while ShowWhole puts the picture straight into its end state. Both rely on home_, the place
 * where the node stood when the component was made.
 */
#include "game/story/shot.h"

#include <algorithm>

namespace lantern::game {
namespace {

constexpr float kEntranceSeconds = 0.3f;
constexpr float kLeastBubbleWait = 0.7f;
constexpr float kLeastWait = 1.5f;

}  // namespace

Routine Shot::Play() {
  Enter();
  for (Node* bubble : {script_.baseBubble, script_.shockBubble, script_.soundBubble}) {
    if (bubble) bubble->Hide();
  }
  // ShowBubble starts the pop and returns without waiting for its tween, so the next pause already
  // runs while the bubble grows. With a bubbleWaitTime of 0.9, a waitTime of 1.8 and three
  // bubbles, Play lasts 3 * 0.9 + 1.8 = 4.5 seconds.
  co_await ShowBubble(script_.baseBubble, 0.2f, Ease::OutQuad);
  co_await ShowBubble(script_.shockBubble, 0.3f, Ease::OutElastic);
  co_await ShowBubble(script_.soundBubble, 0.2f, Ease::OutQuad);
  co_await Seconds(std::max(kLeastWait, script_.waitTime));
}

void Shot::ShowWhole() {
  for (Node* node : {&GetNode().At(home_), script_.baseBubble, script_.shockBubble, script_.soundBubble}) {
    // The tweens have to go too, or an entrance or pop still under way would go on changing the
    // values set here.
    if (node) KillTweens(node->Scaled(1).SetAlpha(1).Show());
  }
}

void Shot::Enter() {
  Node& node = GetNode();
  switch (script_.showUpMode) {
    case ShowUpMode::None: break;
    case ShowUpMode::Fade: Fade(node.SetAlpha(0), 1, kEntranceSeconds); break;
    case ShowUpMode::Pop: Scale(node.Scaled(0), 1, kEntranceSeconds).Eased(Ease::OutElastic); break;
    case ShowUpMode::SlideUp: Move(node.At(home_ - WorldUnits(0, 2)), home_, kEntranceSeconds); break;
  }
}

Routine Shot::ShowBubble(Node* bubble, float seconds, Ease ease) {
  // A missing bubble returns before the pause, so it costs no time.
  if (!bubble) co_return;
  co_await Seconds(std::max(kLeastBubbleWait, script_.bubbleWaitTime));
  Scale(bubble->Show().Scaled(0), 1, seconds).Eased(ease);
}

}  // namespace lantern::game
