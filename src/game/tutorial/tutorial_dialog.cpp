/*
 * Builds the guide's speech panel and times its hint. SetDialog puts up the text at once, waits in
 * proportion to its length and then reveals the hint, whose pulse the constructor has set up.
 */
#include "game/tutorial/tutorial_dialog.h"

#include <algorithm>

#include "engine/animator.h"
#include "game/services/resource_manager.h"

namespace lantern::game {
namespace {

constexpr int kGuideCharacter = 117;
constexpr float kSecondsPerCharacter = 0.075f;
constexpr float kLongestReading = 15;

}  // namespace

TutorialDialog::TutorialDialog()
    : dialogContent_(AddLabel(GetNode(), {{140, 45}, {1140, 240}}, 74).Wrapped().Aligned(kLeft)),
      continueText_(AddLabel(GetNode().Add("Hint"), {{140, -130}, {1140, 80}}, theme::kBodyText, theme::kIndigo)) {
  Node& node = GetNode().Sized(1560, 430).With<PopIn>(0.8f, 1.f);
  node.Attach<Image>("ui/panel_paper").Sliced(64);
  AddHead(node, {{-635, 20}, {340, 340}}).SetSprite(ResourceManager::Instance()->GetItemIcon(kGuideCharacter));
  Node& hint = continueText_.Bold().Aligned(kRight).GetNode();
  hint.Attach<Animator>().Idle(Clip().Alpha(hint, {{0, 1}, {0.8f, 0.55f}, {1.6f, 1}}).Loop());
}

// The strings are taken by value because the routine outlives the call: continueDes is read after
// the wait, when a caller's temporary would be gone.
Routine TutorialDialog::SetDialog(std::string content, std::string continueDes) {
  const auto length = static_cast<float>(dialogContent_.SetText(content).CharacterCount());
  // The panel is reused, so the hint of the step before has to go before the panel is shown.
  continueText_.GetNode().Hide();
  GetNode().Show();
  // A text of 40 characters waits 3 seconds, and from 200 characters on the wait stays at 15.
  co_await Seconds(std::min(length * kSecondsPerCharacter, kLongestReading));
  continueText_.SetText(continueDes).GetNode().Show();
}

}  // namespace lantern::game
