#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/input_events.h"
#include "engine/render/draw_list.h"

namespace lantern::engine {

// The game's window and what else it asks of the desktop. A headless one opens nothing and only keeps what it is told,
// so that the screens need not know the difference.
class Window {
 public:
  // Throws StartError when there is no display.
  Window(const std::string& title, PixelSize size, bool headless);
  ~Window();

  bool IsHeadless() const { return !native_; }
  // The pixels that a frame is drawn in.
  PixelSize Size() const { return size_; }
  // Pixels per canvas unit.
  float CanvasScale() const;
  PixelSize DesktopSize() const;

  // A window is shrunk to fit the desktop. Full screen keeps the desktop's mode and aspect, and draws in at most
  // `size`.
  void SetResolution(PixelSize size, bool fullScreen);
  bool IsFullScreen() const { return fullScreen_; }
  void SetFrameRate(int framesPerSecond) { frameRate_ = framesPerSecond; }
  int FrameRate() const { return frameRate_; }
  // From a PNG file; one that cannot be read is ignored.
  void SetIcon(const std::string& file);

  // Opens the page in the system's browser. A failure is logged and changes nothing.
  void OpenLink(const std::string& url);
  // The last address that OpenLink was given.
  const std::string& LastLink() const { return lastLink_; }

  std::string Clipboard() const;
  void SetClipboard(const std::string& text);
  // Input::SetFocus switches this; it brings up the input method.
  void SetTyping(bool typing);
  // Where the input method should put its candidates, in screen space.
  void SetCaretRect(const Rect& screen);

  // --- For the engine's own use

  std::vector<InputEvent> PollEvents();
  bool CloseRequested() const { return closeRequested_; }
  // Skips the work when the window already shows the same frame.
  void Present(const DrawList& frame);
  // Makes the renderer's copy of a texture ahead of the frame that first draws it. Nothing without a window.
  void Prepare(const std::shared_ptr<Texture>& texture);
  // Has the next frame drawn whatever it is.
  void Invalidate();
  // Empty when headless.
  Bitmap Capture(const DrawList& frame);

 private:
  struct Native;

  void MeasureSize();

  std::unique_ptr<Native> native_;
  PixelSize size_;
  PixelSize resolution_;
  bool fullScreen_ = false;
  bool closeRequested_ = false;
  int frameRate_ = 60;
  std::string lastLink_;
  std::string clipboard_;
};

}  // namespace lantern::engine
