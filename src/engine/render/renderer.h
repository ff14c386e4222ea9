#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sdl_ptr.h"

namespace lantern::engine {

// Draws frames into a window through SDL, and keeps the uploaded copy of each texture for as long as the texture lives.
class Renderer {
 public:
  // Throws StartError.
  explicit Renderer(SDL_Window& window);

  PixelSize OutputSize() const;
  // Does nothing when the window already shows this frame.
  void Present(const DrawList& frame);
  // The window's contents were lost: the next frame must be drawn whatever it is.
  void Invalidate() { shown_ = {}; }
  Bitmap Capture(const DrawList& frame);
  // Makes the texture's copy ahead of the frame that first draws it.
  void Prepare(const std::shared_ptr<Texture>& texture) { Uploaded(texture); }

 private:
  struct Upload {
    std::weak_ptr<Texture> source;
    std::shared_ptr<SDL_Texture> copy;
  };

  bool Shows(const DrawList& frame) const;
  void DrawBatches(const DrawList& frame);
  SDL_Texture* Uploaded(const std::shared_ptr<Texture>& texture);
  SDL_Texture* Canvas(PixelSize size);

  SdlPtr<SDL_Renderer> renderer_;
  std::vector<Upload> uploads_;
  SdlPtr<SDL_Texture> canvas_;  // For frames of another size than the window.
  PixelSize canvasSize_{0, 0};
  DrawList shown_;
};

}  // namespace lantern::engine
