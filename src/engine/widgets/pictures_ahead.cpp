#include "engine/widgets/pictures_ahead.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"

namespace lantern::engine {
namespace {

constexpr float kRevealSeconds = 0.15f;

}  // namespace

void PrefetchPictures(Assets& assets, const Node& node) {
  for (const Component* component : node.Components()) {
    if (const auto* image = dynamic_cast<const Image*>(component)) assets.Prefetch(image->GetSprite());
  }
  for (const Node* child : node.Children()) {
    if (child->IsActive()) PrefetchPictures(assets, *child);
  }
}

Routine WaitForPictures(Engine& engine, float mostSeconds) {
  const double until = engine.GetScene().Time() + mostSeconds;
  while (engine.GetAssets().IsDecoding() && engine.GetScene().Time() < until) co_await NextFrame();
}

Routine RevealWithPictures(Engine& engine, Node& node, float mostSeconds) {
  PrefetchPictures(engine.GetAssets(), node);
  if (!engine.GetAssets().IsDecoding()) {
    node.SetAlpha(1);
    co_return;
  }
  node.SetAlpha(0);
  co_await WaitForPictures(engine, mostSeconds);
  Fade(node, 1, kRevealSeconds);
}

}  // namespace lantern::engine
