/*
 * Owns the window, scene, input and sound, and runs the frame loop over them. Run measures real
 * time and passes it to Step, which reads no clock itself and can also be called alone with a
 * chosen dt. Building a draw list refills one shared buffer, so a returned reference shows the
 * latest build.
 */
#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"
#include "engine/background_tasks.h"
#include "engine/log.h"
#include "engine/render/bitmap_ops.h"
#include "engine/render/painter.h"
#include "engine/scene_walk.h"
#include "engine/system.h"
#include "engine/text/fonts.h"

namespace lantern::engine {
namespace {

using Clock = std::chrono::steady_clock;

// After a stall, such as a request to the server, the game goes on from where it was instead of leaping ahead.
constexpr float kLongestFrameSeconds = 0.25f;

}  // namespace

Engine::Engine(const EngineOptions& options)
    : window_(options.title, options.windowSize, options.headless),
      assets_(options.assetFolder.empty() ? DefaultAssetFolder() : options.assetFolder, !options.headless),
      fonts_(std::make_unique<Fonts>(options.regularFont, options.boldFont)),
      mixer_(
          std::make_unique<Mixer>(assets_.PathOf("audio"), options.headless ? nullptr : AudioDevice::OpenSpeakers())),
      tasks_(std::make_unique<BackgroundTasks>()),
      scene_(*this),
      input_(scene_, window_) {
  FitSceneToWindow();
}

Engine::~Engine() {
  // Background tasks finish while the scene and the other members still exist; what they post in
  // the meantime is not run here.
  tasks_->Wait();
  scene_.Clear();
}

void Engine::FitSceneToWindow() { scene_.SetScreenSize(Vec2(window_.Size()) / window_.CanvasScale()); }

void Engine::Step(float dt) {
  for (InputEvent& event : window_.PollEvents()) input_.Inject(std::move(event));
  FitSceneToWindow();
  scene_.Settle();
  scene_.BeginFrame(dt);
  mixer_->Step(dt);
  tasks_->RunPosted();
  input_.Dispatch(dt);
  scene_.FinishFrame(dt);
}

void Engine::Run() {
  Start();
  std::string lastFailure;
  auto previous = Clock::now();
  DrawWhole();
  while (!IsQuitting()) {
    const auto now = Clock::now();
    const float dt = std::chrono::duration<float>(now - std::exchange(previous, now)).count();
    try {
      Step(std::min(dt, kLongestFrameSeconds));
    } catch (const std::exception& failure) {
      // A step that fails the same way frame after frame is logged once; a different message is
      // logged again.
      if (std::exchange(lastFailure, failure.what()) != failure.what()) LogError("{}", failure.what());
    }
    Draw();
    // Counted from the start of the frame, so time spent stepping and drawing shortens the sleep.
    // The max guards against dividing by a frame rate of 0.
    std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / std::max(window_.FrameRate(), 1)));
  }
}

const DrawList& Engine::BuildDrawList() {
  FitSceneToWindow();
  assets_.ReleaseUnused(scene_.Time());
  drawList_.size = window_.Size();
  drawList_.batches.clear();
  drawList_.vertices.clear();
  drawList_.indices.clear();
  drawList_.covers.clear();

  const float scale = window_.CanvasScale();
  // The canvas has its origin in the middle and y up, while pixels start at the top left with y
  // down: in a 1920 by 1080 window at scale 1, (100, 100) becomes (1060, 440).
  const Transform screenToPixels{{scale, 0}, {0, -scale}, Vec2(window_.Size()) / 2.f};
  SceneWalk::Paint(scene_, Painter(drawList_, assets_).WithToPixels(screenToPixels));
  planner_.Plan(drawList_);
  return drawList_;
}

void Engine::PrepareAhead() {
  if (const auto texture = assets_.NextTextureAhead(window_.Size().x)) window_.Prepare(texture);
}

const DrawList& Engine::BuildWholeDrawList() {
  // Painted once so that the assets in view are asked for, and again after their decoding has
  // finished.
  BuildDrawList();
  assets_.FinishDecoding();
  return BuildDrawList();
}

bool Engine::SaveScreenshot(const std::string& file) {
  const bool saved = !window_.IsHeadless() && WritePng(window_.Capture(BuildWholeDrawList()), file);
  if (!saved) LogWarning("Cannot save a screenshot as {}", file);
  return saved;
}

void Engine::RunInBackground(std::function<void()> task) { tasks_->Run(std::move(task)); }

void Engine::WaitForBackground() { tasks_->Wait(); }

void Engine::Post(std::function<void()> task) { tasks_->Post(std::move(task)); }

}  // namespace lantern::engine
