#pragma once

#include <SDL.h>

#include <memory>

namespace lantern::engine {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(void* memory) const { SDL_free(memory); }
};

// Owns something that SDL made. For source files only: the engine's public headers include nothing of SDL.
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace lantern::engine
