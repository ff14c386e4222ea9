/*
 * Draws a DrawList through SDL, straight into the window or, when the sizes differ, by way of a
 * canvas that is stretched over it. Present skips a frame that is already shown; otherwise it
 * remembers the frame, lets go of dead textures, draws and presents. Texture copies are made and
 * brought up to date on demand while batches are drawn, which empties each texture's waiting
 * patches.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/error.h"
#include "engine/log.h"

namespace lantern::engine {
namespace {

constexpr int kPixelBytes = sizeof(Pixel);
constexpr int kVertexBytes = sizeof(DrawList::Vertex);
static_assert(sizeof(Pixel) == sizeof(SDL_Color));

SDL_BlendMode ToSdl(Blend blend) {
  switch (blend) {
    case Blend::Additive: return SDL_BLENDMODE_ADD;
    case Blend::Opaque: return SDL_BLENDMODE_NONE;
    case Blend::Alpha: break;
  }
  return SDL_BLENDMODE_BLEND;
}

SDL_Rect ToSdl(PixelSize corner, PixelSize size) { return {corner.x, corner.y, size.x, size.y}; }

}  // namespace

Renderer::Renderer(SDL_Window& window) {
  // SDL reads these hints when it creates the renderer and its textures, so they must be set
  // first.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  renderer_.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) throw StartError(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
}

PixelSize Renderer::OutputSize() const {
  PixelSize size{1, 1};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  // At least 1 by 1, also when the window has no area or the query fails.
  return glm::max(size, 1);
}

// Equal lists are not enough: a texture can have been written to since, and its waiting patches
// are the only sign of that.
bool Renderer::Shows(const DrawList& frame) const {
  return frame == shown_ && std::none_of(frame.batches.begin(), frame.batches.end(), [](const DrawList::Batch& batch) {
           return batch.texture && !batch.texture->patches_.empty();
         });
}

void Renderer::Present(const DrawList& frame) {
  // Asked before `shown_` is replaced, or every frame would look unchanged.
  const bool unchanged = Shows(frame);
  // Copies of textures that are gone, also of those that only the last frame held, are let go before any is made.
  if (!unchanged) shown_ = frame;
  std::erase_if(uploads_, [](const Upload& upload) { return upload.source.expired(); });
  if (unchanged) return;

  if (frame.size == OutputSize()) {
    canvas_.reset();
    DrawBatches(frame);
  } else {
    SDL_SetRenderTarget(renderer_.get(), Canvas(frame.size));
    DrawBatches(frame);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    // Null areas stretch the whole canvas over the whole window: a 1280 by 720 frame in a 1920 by
    // 1080 window grows by 1.5 on both axes.
    SDL_RenderCopy(renderer_.get(), canvas_.get(), nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_.get());
}

Bitmap Renderer::Capture(const DrawList& frame) {
  Bitmap bitmap(frame.size);
  SDL_SetRenderTarget(renderer_.get(), Canvas(frame.size));
  DrawBatches(frame);
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                       frame.size.x * kPixelBytes);
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  // Drawing has taken the waiting patches, so Shows could no longer tell that the window lacks
  // them. Forgetting the last frame makes the next Present draw.
  Invalidate();
  return bitmap;
}

SDL_Texture* Renderer::Canvas(PixelSize size) {
  if (!canvas_ || size != canvasSize_) {
    canvas_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    canvasSize_ = size;
  }
  return canvas_.get();
}

void Renderer::DrawBatches(const DrawList& frame) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);

  const Rect everything{{0, 0}, frame.size};
  for (const DrawList::Batch& batch : frame.batches) {
    SDL_Texture* texture = nullptr;
    if (batch.texture) {
      texture = Uploaded(batch.texture);
      if (!texture) continue;
      SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
    } else {
      SDL_SetRenderDrawBlendMode(renderer, ToSdl(batch.blend));
    }
    const SDL_Rect clip = ToSdl(batch.clip.min, batch.clip.Size());
    SDL_RenderSetClipRect(renderer, batch.clip == everything ? nullptr : &clip);

    // Each batch's indices count from its own first vertex, so the pointers start there. Position,
    // color and uv lie interleaved, hence one stride for all three.
    const DrawList::Vertex& first = frame.vertices[batch.firstVertex];
    SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kVertexBytes,
                          reinterpret_cast<const SDL_Color*>(&first.color), kVertexBytes, &first.uv.x, kVertexBytes,
                          batch.vertexCount, &frame.indices[batch.firstIndex], batch.indexCount, sizeof(int));
  }
  // A clip left on the window would cut a canvas copied to it later.
  SDL_RenderSetClipRect(renderer, nullptr);
}

SDL_Texture* Renderer::Uploaded(const std::shared_ptr<Texture>& texture) {
  if (texture->uploaded_.expired()) {
    // A failed upload is remembered as a null copy, so it is tried and logged once.
    const PixelSize size = texture->Size();
    SDL_Texture* made =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (!made) LogWarning("Cannot make a texture of {}x{}: {}", size.x, size.y, SDL_GetError());
    uploads_.push_back({texture, std::shared_ptr<SDL_Texture>(made, SdlDeleter())});
    texture->uploaded_ = uploads_.back().copy;
  }
  auto* uploaded = static_cast<SDL_Texture*>(texture->uploaded_.lock().get());
  // Taken in the order written, so later patches overwrite earlier ones. The list is emptied even
  // when there is no copy to update, or Shows would find the frame changed each time.
  for (const Texture::Patch& patch : std::exchange(texture->patches_, {})) {
    const SDL_Rect area = ToSdl(patch.corner, patch.bitmap.size);
    if (uploaded) SDL_UpdateTexture(uploaded, &area, patch.bitmap.pixels.data(), area.w * kPixelBytes);
  }
  return uploaded;
}

}  // namespace lantern::engine
