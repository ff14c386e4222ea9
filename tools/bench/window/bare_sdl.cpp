// The yardstick: a bare SDL loop that draws three full-screen layers, the first of them opaque, and 300 sprites.
//   bare-sdl FRAMES    prints the mean time and the mean CPU time of a frame, in milliseconds
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "stopwatch.h"

namespace {

using namespace lantern::bench;

constexpr int kSprites = 300;
constexpr int kSpriteSide = 64;
constexpr int kWarmUpFrames = 5;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, Uint32 alpha) {
  constexpr Uint32 kMidGrey = 0x808080, kPattern = 0x7f7f7f;
  std::vector<Uint32> pixels(static_cast<std::size_t>(width * height));
  // The pattern bits leave out the top bit of each channel, which the grey sets, so colours vary
  // from 0x80 to 0xff. With alpha 128, pixel 5 becomes 0x80808085.
  for (Uint32 i = 0; i < pixels.size(); ++i) pixels[i] = alpha << 24 | kMidGrey | (i & kPattern);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  // SDL wants the pitch in bytes: a sprite row of 64 pixels is 256.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
  SDL_SetTextureBlendMode(texture, alpha == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 100;
  // Must come before the textures are made, because SDL reads this hint when it creates each one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
      SDL_CreateWindowAndRenderer(kScreenWidth, kScreenHeight, 0, &window, &renderer) != 0) {
    // Standard output stays empty here, so BareFrame finds no numbers to read and throws.
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  SDL_Texture* const layers[] = {MakeTexture(renderer, kScreenWidth, kScreenHeight, SDL_ALPHA_OPAQUE),
                                 MakeTexture(renderer, kScreenWidth, kScreenHeight, 128),
                                 MakeTexture(renderer, kScreenWidth, kScreenHeight, 64)};
  SDL_Texture* sprite = MakeTexture(renderer, kSpriteSide, kSpriteSide, 200);

  const auto draw = [&](int frame) {
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    for (SDL_Texture* layer : layers) SDL_RenderCopy(renderer, layer, nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
      // The remainder is taken by the screen's side less the sprite's, which keeps every sprite
      // wholly on screen. Adding the frame number shifts each one a pixel to the right per frame
      // until it wraps; heights stay fixed.
      const SDL_Rect place{(i * 97 + frame) % (kScreenWidth - kSpriteSide), i * 53 % (kScreenHeight - kSpriteSide),
                           kSpriteSide, kSpriteSide};
      SDL_RenderCopy(renderer, sprite, nullptr, &place);
    }
    SDL_RenderPresent(renderer);
  };
  // Drawn before the stopwatch starts, so first-use costs stay out of the means.
  for (int frame = 0; frame < kWarmUpFrames; ++frame) draw(frame);
  const Stopwatch watch;
  for (int frame = 0; frame < frames; ++frame) draw(frame);
  const Cost cost = watch.Elapsed();
  // BareFrame parses this line: wall time first, then CPU time.
  std::printf("%f %f\n", cost.wall / frames, cost.cpu / frames);
  SDL_Quit();
}
