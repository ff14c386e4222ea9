/*
 * Turns a change in a node's size into an event, and answers that event by scaling nodes to the
 * shape of the window.
 */
#include "game/widgets/window_fitting.h"

#include "engine/engine.h"
#include "game/services/event_handler.h"

namespace lantern::game {

void WindowResize::Update(float) {
  const Vec2 size = GetNode().Size();
  if (std::exchange(size_, size) != size) EventHandler::CallWindowResizeEvent();
}

void WindowFitter::OnEnable() {
  WhileEnabled(EventHandler::WindowResizeEvent.Add([this] { Fit(); }));
  Fit();
}

void WindowFitter::Fit() {
  const Vec2 window = GetEngine().GetWindow().Size();
  // A 1920 x 800 window gives 1.35, hence a stretch of (1.35, 1).
  const float ratio = window.x * 9 / (window.y * 16);
  GetNode().Scaled(ScaleFor(ratio >= 1 ? Vec2(ratio, 1) : Vec2(1, 1 / ratio)));
}

}  // namespace lantern::game
