/*
 * Turns one SDL event into at most one engine event, and gives nullopt for those the engine has no
 * use for, key releases among them. Positions from mouse and touch both pass through a fraction of
 * the window, so they end up in the same canvas units, with the origin in the middle and y
 * pointing up.
 */
#include "engine/sdl_events.h"

#include "engine/render/sdl_ptr.h"

namespace lantern::engine {
namespace {

std::optional<Key> ToKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_a: return Key::A;
    case SDLK_c: return Key::C;
    case SDLK_v: return Key::V;
    case SDLK_x: return Key::X;
    default: return std::nullopt;
  }
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
  // The keycode follows the keyboard layout, not the key's place, so shortcuts go by the letter
  // the layout gives.
  const std::optional<Key> key = ToKey(event.keysym.sym);
  if (!key) return std::nullopt;
  return KeyPressed{*key, (event.keysym.mod & KMOD_CTRL) != 0, (event.keysym.mod & KMOD_SHIFT) != 0, event.repeat != 0};
}

std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& event, Vec2 position) {
  // Middle and extra buttons are dropped here, so the choice below has only two cases.
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return std::nullopt;
  const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
  if (event.state == SDL_PRESSED) return PointerPressed{position, button};
  return PointerReleased{position, button};
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize) {
  // Fractions run from the top left corner. With a screen of 1600 by 900, (0.75, 0.25) becomes
  // (0.25, 0.25) and then (400, 225).
  const auto fromFraction = [&](Vec2 fraction) { return Vec2(fraction.x - 0.5f, 0.5f - fraction.y) * screenSize; };
  // The half moves to the middle of the pixel, which keeps both edges symmetric: in a window 800
  // wide on a screen 1600 wide, x = 0 gives -799 and x = 799 gives 799. Neither side of windowSize
  // may be zero.
  const auto fromWindow = [&](int x, int y) { return fromFraction((Vec2(x, y) + 0.5f) / windowSize); };
  const auto touch = [&](Touched::Phase phase) {
    // SDL already reports fingers as fractions of the window, so windowSize plays no part.
    return Touched{phase, fromFraction({event.tfinger.x, event.tfinger.y}), event.tfinger.fingerId};
  };

  switch (event.type) {
    case SDL_MOUSEMOTION: return PointerMoved{fromWindow(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FromButton(event.button, fromWindow(event.button.x, event.button.y));
    case SDL_MOUSEWHEEL: return WheelTurned{event.wheel.preciseY};
    case SDL_FINGERDOWN: return touch(Touched::Phase::Down);
    case SDL_FINGERMOTION: return touch(Touched::Phase::Move);
    case SDL_FINGERUP: return touch(Touched::Phase::Up);
    case SDL_KEYDOWN: return FromKey(event.key);
    case SDL_TEXTINPUT: return TextTyped{event.text.text};
    case SDL_TEXTEDITING: return TextComposed{event.edit.text, event.edit.start};
    // SDL leaves this text for the receiver to free, unlike that of the plain editing event, which
    // lies inside the event. SdlPtr takes it over, so such an event must be translated only once.
    case SDL_TEXTEDITING_EXT: return TextComposed{SdlPtr<char>(event.editExt.text).get(), event.editExt.start};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) return PointerLeftWindow{};
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace lantern::engine
