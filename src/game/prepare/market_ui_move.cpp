#include "game/prepare/market_ui_move.h"

#include "engine/animator.h"
#include "game/stage/audio_manager.h"

namespace lantern::game {
namespace {

constexpr Vec2 kOffStage{2400, 0};
// The view is shown under a cover, so the stall waits for that to begin lifting.
constexpr float kSetOffSeconds = 0.95f;
constexpr float kArriveSeconds = 1.65f;
constexpr float kBellSeconds = 0.5f;

}  // namespace

MarketUIMove::MarketUIMove() : marketMoveAnim_(GetNode().Attach<Animator>()) {
  marketMoveAnim_.On(
      "Open", Clip().Offset(GetNode(),
                            {{0, kOffStage}, {kSetOffSeconds, kOffStage}, {kArriveSeconds, {0, 0}, Ease::OutCubic}}));
}

Routine MarketUIMove::Open() {
  marketMoveAnim_.SetTrigger("Open");
  co_await Seconds(kBellSeconds);
  PlaySound(SoundName::BellRing);
}

}  // namespace lantern::game
