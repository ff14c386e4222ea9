// What a busy frame costs, beside a bare SDL loop that draws the same quads, and what an idle one costs. Those that
// draw need a display.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <array>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/error.h"
#include "engine/render/sdl_ptr.h"
#include "engine/text/fonts.h"
#include "engine/text/label.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"

namespace lantern::engine {
namespace {

constexpr int kSprites = 300;
constexpr int kSpritesPerLabel = 3;
constexpr int kColumns = 25;
constexpr float kFrameSeconds = 1.f / 60;

// Waiting for the display's refresh would make every frame look alike.
EngineOptions UncappedWindow() {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  return {.headless = false};
}

// Every sprite keeps turning, unless it is `still`, so that no frame can be skipped as unchanged.
void BuildBusyScene(Engine& engine, bool still = false) {
  constexpr std::array kPictures{"ui/coin", "ui/heart", "ui/lock", "ui/win", "ui/badge_attack", "ui/badge_life"};
  for (int i = 0; i < kSprites; ++i) {
    const Vec2 place = Vec2(i % kColumns, i / kColumns) * Vec2(150, 170) - Vec2(1800, 935);
    Node& sprite = engine.World().Add().At(place).Sized(160, 160).With<Image>(kPictures[i % kPictures.size()]);
    if (!still) Rotate(sprite, 20, 1).Looped(kForever, LoopMode::Yoyo);
    if (i % kSpritesPerLabel == 0)
      engine.Overlay().Add().At(place).With<Label>(fmt::format("<b>攻击</b> +{}", i), 56.f);
  }
  engine.GetInput().Inject(PointerMoved{});
  engine.Step(kFrameSeconds);
}

void Frame_Engine(benchmark::State& state) try {
  Engine engine(UncappedWindow());
  BuildBusyScene(engine);
  engine.Draw();
  Fonts& fonts = engine.GetFonts();
  const int layouts = fonts.LayoutCount();
  const int rasters = fonts.Atlas().RasterCount();
  for (auto _ : state) {
    engine.Step(kFrameSeconds);
    engine.Draw();
  }
  // The labels never change, so once drawn they are neither laid out nor rasterised again.
  state.counters["layouts"] = fonts.LayoutCount() - layouts;
  state.counters["rasters"] = fonts.Atlas().RasterCount() - rasters;
} catch (const StartError& error) {
  state.SkipWithError(error.what());
}

// The engine's own batches, worked out once beforehand, with blank textures of the same sizes.
void DrawBare(benchmark::State& state, const DrawList& frame) {
  const SdlPtr<SDL_Window> window(SDL_CreateWindow("", 0, 0, frame.size.x, frame.size.y, 0));
  const SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, 0));
  std::map<const Texture*, SdlPtr<SDL_Texture>> copies;
  std::vector<SDL_Texture*> textures;
  for (const DrawList::Batch& batch : frame.batches) {
    SdlPtr<SDL_Texture>& copy = copies[batch.texture.get()];
    if (!copy) {
      const PixelSize size = batch.texture->Size();
      copy.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
      SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    }
    textures.push_back(copy.get());
  }
  std::vector<SDL_Vertex> vertices;
  for (const auto& [position, color, uv] : frame.vertices) {
    vertices.push_back({{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
  }

  for (auto _ : state) {
    SDL_PumpEvents();
    SDL_RenderClear(renderer.get());
    for (std::size_t i = 0; i < textures.size(); ++i) {
      const DrawList::Batch& batch = frame.batches[i];
      SDL_RenderGeometry(renderer.get(), textures[i], &vertices[batch.firstVertex], batch.vertexCount,
                         &frame.indices[batch.firstIndex], batch.indexCount);
    }
    SDL_RenderPresent(renderer.get());
  }
}

void Frame_BareSdl(benchmark::State& state) try {
  Engine engine(UncappedWindow());
  BuildBusyScene(engine);
  engine.Step(0.3f);  // To the sprites' average angle.
  DrawBare(state, engine.BuildDrawList());
} catch (const StartError& error) {
  state.SkipWithError(error.what());
}

// Everything of a frame but the drawing itself.
void Frame_OwnWork(benchmark::State& state) {
  Engine engine;
  BuildBusyScene(engine);
  for (auto _ : state) {
    engine.Step(kFrameSeconds);
    benchmark::DoNotOptimize(engine.BuildDrawList());
  }
}

// A frame as the tests step it.
void Frame_Headless(benchmark::State& state) {
  Engine engine;
  BuildBusyScene(engine);
  for (auto _ : state) engine.Step(kFrameSeconds);
}

// The same scene, still, played in real time for two seconds: the CPU time is that of every thread, the drawing ones
// included, and an idle game spends most of its time asleep.
void Frame_IdleRun(benchmark::State& state) try {
  Engine engine(UncappedWindow());
  BuildBusyScene(engine, true);
  for (auto _ : state) {
    engine.RunInBackground([&engine] {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      engine.Post([&engine] { engine.Quit(); });
    });
    engine.Run();
  }
} catch (const StartError& error) {
  state.SkipWithError(error.what());
}

BENCHMARK(Frame_Engine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Frame_BareSdl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Frame_IdleRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);
BENCHMARK(Frame_OwnWork)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame_Headless)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantern::engine
