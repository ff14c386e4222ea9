#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

namespace lantern::engine {

// Plays the player for tests and tools: steps the engine and injects the events that a mouse and a keyboard would send.
// Aiming at a node aims at the middle of its rectangle, so whatever covers it gets the event instead.
class Driver {
 public:
  explicit Driver(Engine& engine, float frameSeconds = 1.f / 60) : engine_(engine), frameSeconds_(frameSeconds) {}
  virtual ~Driver() = default;

  void Step(int frames = 1);
  void Wait(float seconds);
  // False when the time runs out first.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float timeoutSeconds = 60);

  // A point of the screen, or a node.
  struct Aim {
    Aim(Vec2 screen) : point(screen) {}
    Aim(float x, float y) : point(x, y) {}
    Aim(const Node& node) : point(node.ScreenBounds().Center()) {}
    Aim(const Component& component) : Aim(component.GetNode()) {}

    Vec2 point;
  };

  // Each of these steps one frame per event it sends.
  void MoveTo(Aim aim);
  void Press(Aim aim, MouseButton button = MouseButton::Left);
  void Release(Aim aim, MouseButton button = MouseButton::Left);
  void Click(Aim aim, MouseButton button = MouseButton::Left);
  void Drag(Aim from, Aim to, MouseButton button = MouseButton::Left);
  void Tap(Aim aim);
  void Scroll(Aim aim, float notches);
  void PressKey(Key key, bool control = false);
  void Type(std::string text);
  void Send(InputEvent event);

 private:
  // A tool may draw or time each frame as well.
  virtual void StepFrame(float dt) { engine_.Step(dt); }

  Engine& engine_;
  float frameSeconds_;
};

}  // namespace lantern::engine
