#include "engine/widgets/pictures_ahead.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/tween_runner.h"
#include "engine/widgets/image.h"

namespace lantern::engine {
namespace {

constexpr float kRevealSeconds = 0.15f;

// Those of the images that show with `node`, however `node` itself is set.
void CollectPictures(const Node& node, std::vector<Sprite>& pictures) {
  for (const Component* component : node.Components()) {
    if (const auto* image = dynamic_cast<const Image*>(component); image && image->GetSprite())
      pictures.push_back(image->GetSprite());
  }
  for (const Node* child : node.Children()) {
    if (child->IsActive()) CollectPictures(*child, pictures);
  }
}

}  // namespace

void PrefetchPictures(Assets& assets, const Node& node) {
  std::vector<Sprite> pictures;
  CollectPictures(node, pictures);
  for (const Sprite sprite : pictures) assets.Prefetch(sprite);
}

Routine WaitForPictures(Engine& engine, float mostSeconds) {
  const double until = engine.GetScene().Time() + mostSeconds;
  while (engine.GetAssets().IsDecoding() && engine.GetScene().Time() < until) co_await NextFrame();
}

Tween RevealWithPictures(Engine& engine, Node& node, float mostSeconds) {
  Assets& assets = engine.GetAssets();
  std::vector<Sprite> pictures;
  CollectPictures(node, pictures);
  for (const Sprite sprite : pictures) assets.Prefetch(sprite);
  auto decoding = [&assets, pictures = std::move(pictures)] {
    return std::ranges::any_of(pictures, [&assets](Sprite sprite) { return assets.StillDecoding(sprite); });
  };
  Scene& scene = node.GetScene();
  if (!decoding()) {
    // An earlier reveal may still wait for a picture that no longer shows with the node.
    scene.Tweens().Kill(&node, TweenState::Property::Alpha);
    node.SetAlpha(1);
    return {};
  }

  // From nothing, whatever the alpha when it begins, since a reveal it replaces leaves the node at full alpha.
  node.SetAlpha(0);
  TweenState reveal{node, TweenState::Property::Alpha, kRevealSeconds, scene.Time(),
                    [&node] { return [&node](float t) { node.SetAlpha(t); }; }};
  reveal.waiting = std::move(decoding);
  reveal.mostWait = mostSeconds;
  reveal.onCut = [&node] { node.SetAlpha(1); };
  return scene.Tweens().Add(std::move(reveal));
}

}  // namespace lantern::engine
