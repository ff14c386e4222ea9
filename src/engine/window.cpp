/*
 * Owns the SDL window and its renderer, and translates between SDL's units and the engine's. A
 * headless window has no native part: sizes then come from the requested resolution, the clipboard
 * is a plain string, and drawing and polling do nothing. MeasureSize sets the size that the canvas
 * scale and event translation rely on, so it runs after each change of resolution and on each
 * window event.
 */
#include "engine/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <string_view>

#include "engine/error.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/sdl_events.h"

namespace lantern::engine {
namespace {

constexpr PixelSize kSmallestWindow{640, 360};
constexpr int kDisplayAttempts = 8;
constexpr Uint32 kDisplayRetryMilliseconds = 150;

// False leaves the reason in SDL_GetError.
bool StartVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Left to choose, SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // The two drivers without a display are accepted only when the hint asks for one.
  if ((driver != "offscreen" && driver != "dummy") || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return true;
  // Shut down before reporting failure, so the next attempt picks a driver afresh and a failed
  // constructor leaves nothing running.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY names one that can be opened");
  return false;
}

// SDL's video subsystem, for as long as this lives.
class Video {
 public:
  Video() {
    // Hints are set before the video starts. Touches make no mouse events of their own, the click
    // that focuses the window also reaches the game, and an X11 compositor is not bypassed.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // An X server with no other client resets when SDL's probing connection closes, and turns the next one away
    // meanwhile.
    for (int attempt = 1; !StartVideo(); ++attempt) {
      // Eight attempts have seven waits of 150 ms between them, so this gives up after about a
      // second of waiting.
      if (attempt == kDisplayAttempts) throw StartError(fmt::format("No display: {}", SDL_GetError()));
      SDL_Delay(kDisplayRetryMilliseconds);
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

SdlPtr<SDL_Window> OpenWindow(const std::string& title, PixelSize size) {
  SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                             size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) throw StartError(fmt::format("Cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

// `size` with its aspect kept, made no larger than `room`.
PixelSize ShrunkToFit(PixelSize size, PixelSize room) {
  const Vec2 ratio = Vec2(room) / Vec2(size);
  // 1920x1080 in a room of 1280x1024 has ratios 0.67 and 0.95 and becomes 1280x720. The 1 keeps a
  // smaller size from growing.
  return glm::round(Vec2(size) * std::min({ratio.x, ratio.y, 1.f}));
}

}  // namespace

struct Window::Native {
  Native(const std::string& title, PixelSize size) : window(OpenWindow(title, size)), renderer(*window) {}

  // SDL returns a negative index on failure; the first display stands in.
  int Display() const { return std::max(SDL_GetWindowDisplayIndex(window.get()), 0); }
  // In the coordinates of mouse events, which need not be pixels.
  Vec2 Extent() const {
    PixelSize size{1, 1};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
  }

  // The order of these three matters: the video must be up before the window opens, and the
  // renderer needs the window. Destruction runs the other way round.
  Video video;
  SdlPtr<SDL_Window> window;
  Renderer renderer;
};

Window::Window(const std::string& title, PixelSize size, bool headless) : size_(size), resolution_(size) {
  if (headless) return;
  native_ = std::make_unique<Native>(title, size);
  // SDL can start with text input on, so it is turned off until SetTyping asks for it.
  SetTyping(false);
  MeasureSize();
}

// Defined here because destroying native_ needs the full Native type.
Window::~Window() = default;

float Window::CanvasScale() const {
  const Vec2 ratio = Vec2(size_) / kCanvasSize;
  // The smaller ratio keeps the whole canvas in view when the aspects differ.
  return std::min(ratio.x, ratio.y);
}

PixelSize Window::DesktopSize() const {
  SDL_DisplayMode mode;
  if (!native_ || SDL_GetDesktopDisplayMode(native_->Display(), &mode) != 0) return size_;
  return {mode.w, mode.h};
}

void Window::SetResolution(PixelSize size, bool fullScreen) {
  const bool wasFullScreen = std::exchange(fullScreen_, fullScreen);
  resolution_ = size;
  // From full screen to full screen the window stays as it is, and only the drawn size changes, in
  // MeasureSize.
  if (native_ && !(fullScreen && wasFullScreen)) {
    SDL_Window* window = native_->window.get();
    const int display = native_->Display();
    // Starts as the requested size at the origin, which remains if the query below fails.
    SDL_Rect room{0, 0, size.x, size.y};
    (fullScreen ? SDL_GetDisplayBounds : SDL_GetDisplayUsableBounds)(display, &room);

    // Sized by hand for full screen too: without a window manager nobody else does it.
    const PixelSize extent = fullScreen ? PixelSize(room.w, room.h) : ShrunkToFit(size, {room.w, room.h});
    // A size set during full screen would not take effect on it, so the window leaves that mode
    // first and enters it again last.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, extent.x, extent.y);
    // Centred in the room, which need not start at 0: an extent of 1280 in a room 1920 wide lies
    // 320 from its left edge.
    SDL_SetWindowPosition(window, room.x + (room.w - extent.x) / 2, room.y + (room.h - extent.y) / 2);
    if (fullScreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  MeasureSize();
}

void Window::MeasureSize() {
  if (!native_) {
    size_ = resolution_;
    return;
  }
  size_ = native_->renderer.OutputSize();
  // In full screen the window covers the display and the resolution limits only what is drawn: an
  // output of 3840x2160 at a resolution of 1920x1080 gives 1920x1080.
  if (fullScreen_) size_ = ShrunkToFit(size_, resolution_);
}

void Window::SetIcon(const std::string& file) {
  if (!native_) return;
  if (const SdlPtr<SDL_Surface> icon(IMG_Load(file.c_str())); icon)
    SDL_SetWindowIcon(native_->window.get(), icon.get());
}

void Window::OpenLink(const std::string& url) {
  // Kept in headless mode too, where no browser opens.
  lastLink_ = url;
  if (native_ && SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

// SDL's text must be freed by the caller. The temporary pointer does so after the string has
// copied it.
std::string Window::Clipboard() const { return native_ ? SdlPtr<char>(SDL_GetClipboardText()).get() : clipboard_; }

void Window::SetClipboard(const std::string& text) {
  clipboard_ = text;
  if (native_) SDL_SetClipboardText(text.c_str());
}

void Window::SetTyping(bool typing) {
  if (native_) (typing ? SDL_StartTextInput : SDL_StopTextInput)();
}

void Window::SetCaretRect(const Rect& screen) {
  if (!native_) return;
  // Window units per canvas unit. If the window is 1280 wide, the output 2560 and the canvas scale
  // 2, this is 1280 / 2560 * 2 = 1.
  const Vec2 scale = native_->Extent() / Vec2(size_) * CanvasScale();
  // Canvas coordinates start at the centre with y up, and SDL's at the top left with y down, so
  // the top edge, max.y, is negated and half the extent added.
  const PixelSize corner = native_->Extent() / 2.f + Vec2(screen.min.x, -screen.max.y) * scale;
  const PixelSize size = screen.Size() * scale;
  const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&rect);
}

std::vector<InputEvent> Window::PollEvents() {
  std::vector<InputEvent> events;
  if (!native_) return events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) closeRequested_ = true;
    if (event.type == SDL_WINDOWEVENT) {
      // Measured before the event is translated, so pointer events later in the queue already use
      // the new size.
      MeasureSize();
      Invalidate();
    }
    auto translated = TranslateEvent(event, native_->Extent(), Vec2(size_) / CanvasScale());
    if (!translated) continue;
    // A fast mouse reports many times a frame, and only where it ended up matters.
    if (!events.empty() && std::holds_alternative<PointerMoved>(events.back()) &&
        std::holds_alternative<PointerMoved>(*translated)) {
      // Only neighbouring moves merge. A press between two moves keeps both, and so the order of
      // events.
      events.pop_back();
    }
    events.push_back(std::move(*translated));
  }
  return events;
}

void Window::Prepare(const std::shared_ptr<Texture>& texture) {
  if (native_) native_->renderer.Prepare(texture);
}

void Window::Present(const DrawList& frame) {
  // A minimised window shows nothing, so its frames are skipped.
  if (native_ && !(SDL_GetWindowFlags(native_->window.get()) & SDL_WINDOW_MINIMIZED)) native_->renderer.Present(frame);
}

void Window::Invalidate() {
  if (native_) native_->renderer.Invalidate();
}

// Empty when headless, as there is no renderer to read back from.
Bitmap Window::Capture(const DrawList& frame) { return native_ ? native_->renderer.Capture(frame) : Bitmap(); }

}  // namespace lantern::engine
