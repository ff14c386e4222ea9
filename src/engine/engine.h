#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/input.h"
#include "engine/render/frame_planner.h"
#include "engine/scene.h"
#include "engine/window.h"

namespace lantern::engine {

class BackgroundTasks;
class Fonts;
class Mixer;

struct EngineOptions {
  // No display, no sound device and no pixel data: for tests and tools.
  bool headless = true;
  std::string title;
  PixelSize windowSize{1280, 720};
  // Empty for DefaultAssetFolder().
  std::string assetFolder;
  std::string regularFont = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
  std::string boldFont = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";
};

// Owns everything the screens stand on. Build the scene, then Run() it, or Step() it by hand: time is an input.
class Engine {
 public:
  // Throws StartError.
  explicit Engine(const EngineOptions& options = {});
  ~Engine();

  Scene& GetScene() { return scene_; }
  Node& World() { return scene_.World(); }
  Node& Overlay() { return scene_.Overlay(); }
  Camera& GetCamera() { return scene_.GetCamera(); }
  Input& GetInput() { return input_; }
  Window& GetWindow() { return window_; }
  Assets& GetAssets() { return assets_; }
  Fonts& GetFonts() { return *fonts_; }
  Mixer& GetMixer() { return *mixer_; }

  // Wakes and starts the scene as built so far, without time passing. Step does it too.
  void Start() { scene_.Settle(); }
  // One frame, not drawn: posted tasks, input, Update, tweens, routines, LateUpdate, destruction. An exception from a
  // component or a routine passes through.
  void Step(float dt);
  // Steps and draws in real time until Quit() or until the window is closed. An exception while the scene starts passes
  // through; a later one is logged and costs the rest of its frame.
  void Run();
  void Quit() { quit_ = true; }
  bool IsQuitting() const { return quit_ || window_.CloseRequested(); }

  // Needs no window. Valid until the next call. A picture still being decoded is left out.
  const DrawList& BuildDrawList();
  // The same, once every picture it shows is decoded.
  const DrawList& BuildWholeDrawList();
  void Draw() {
    window_.Present(BuildDrawList());
    PrepareAhead();
  }
  // Makes a texture of a picture asked for ahead, if one is ready, before the frame that first draws it.
  void PrepareAhead();
  // As the first frame is drawn.
  void DrawWhole() { window_.Present(BuildWholeDrawList()); }
  // Draws the scene into a PNG file. False, and logged, when that fails, as it does without a window.
  bool SaveScreenshot(const std::string& file);

  // Runs `task` on another thread; an exception from it is logged. The engine waits for it before freeing the scene.
  void RunInBackground(std::function<void()> task);
  void WaitForBackground();
  // From any thread: runs `task` on the main thread at the start of the next step.
  void Post(std::function<void()> task);

 private:
  void FitSceneToWindow();

  Window window_;
  Assets assets_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<BackgroundTasks> tasks_;
  Scene scene_;
  Input input_;
  DrawList drawList_;
  FramePlanner planner_;
  bool quit_ = false;
};

}  // namespace lantern::engine
