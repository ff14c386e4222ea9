/*
 * Turns gestures into input events, each injected and then followed by one stepped frame, so a
 * press and its release fall in separate frames. Waiting is counted in stepped time, not in real
 * time.
 */
#include "engine/driver.h"

#include <cmath>

namespace lantern::engine {

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) StepFrame(frameSeconds_);
}

void Driver::Wait(float seconds) {
  // A whole number of frames must not become one more through rounding.
  constexpr float kSlack = 0.01f;
  // At 60 frames a second, 0.5 seconds may come out as 30.000002 frames; less the slack it rounds
  // up to 30, not 31.
  Step(static_cast<int>(std::ceil(seconds / frameSeconds_ - kSlack)));
}

bool Driver::WaitUntil(const std::function<bool()>& done, float timeoutSeconds) {
  const double deadline = engine_.GetScene().Time() + timeoutSeconds;
  while (!done()) {
    // The condition is asked before the deadline, so one met by the last step still counts.
    if (engine_.GetScene().Time() >= deadline) return false;
    Step();
  }
  return true;
}

void Driver::MoveTo(Aim aim) { Send(PointerMoved{aim.point}); }

void Driver::Press(Aim aim, MouseButton button) { Send(PointerPressed{aim.point, button}); }

void Driver::Release(Aim aim, MouseButton button) { Send(PointerReleased{aim.point, button}); }

void Driver::Click(Aim aim, MouseButton button) {
  MoveTo(aim);
  Press(aim, button);
  Release(aim, button);
}

void Driver::Drag(Aim from, Aim to, MouseButton button) {
  MoveTo(from);
  Press(from, button);
  // The stop halfway gives two moves while the button is held.
  MoveTo((from.point + to.point) / 2.f);
  MoveTo(to);
  Release(to, button);
}

void Driver::Tap(Aim aim) {
  Send(Touched{Touched::Phase::Down, aim.point});
  Send(Touched{Touched::Phase::Up, aim.point});
}

void Driver::Scroll(Aim aim, float notches) {
  MoveTo(aim);
  Send(WheelTurned{notches});
}

void Driver::PressKey(Key key, bool control) { Send(KeyPressed{key, control}); }

void Driver::Type(std::string text) { Send(TextTyped{std::move(text)}); }

void Driver::Send(InputEvent event) {
  engine_.GetInput().Inject(std::move(event));
  Step();
}

}  // namespace lantern::engine
