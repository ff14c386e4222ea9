#pragma once

#include <functional>
#include <memory>

#include "engine/color.h"
#include "engine/ease.h"
#include "engine/geometry.h"

namespace lantern::engine {

class Graphic;
class Node;
class Scene;
struct TweenState;

enum class LoopMode { Restart, Yoyo };
inline constexpr int kForever = -1;

// Names a running tween; dropping the handle leaves it running. A tween starts from the value it finds when its delay
// is over, and then replaces any earlier one on the same property of the same node. It goes on while its target is
// hidden and dies with it.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // The default is Ease::OutQuad.
  Tween Eased(Ease ease) const;
  Tween Delayed(float seconds) const;
  // Plays `count` times in all, or kForever.
  Tween Looped(int count, LoopMode mode = LoopMode::Restart) const;
  // Not called for a tween that is killed or replaced.
  Tween OnComplete(std::function<void()> action) const;

  // Leaves the value where it is, but for a reveal (RevealWithPictures), which leaves its node shown.
  void Kill() const;
  // From its creation, delay included, until it completes or is killed.
  bool IsPlaying() const;
  // False only for a default-constructed handle.
  bool WasStarted() const;

 private:
  std::weak_ptr<TweenState> state_;
};

Tween Fade(Node& node, float alpha, float seconds);
Tween Scale(Node& node, Vec2 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
// To a Position().
Tween Move(Node& node, Vec2 position, float seconds);
// To the Position() at which the node would now lie on a world point.
Tween MoveToWorld(Node& node, Vec2 world, float seconds);
Tween Resize(Node& node, Vec2 size, float seconds);
Tween Rotate(Node& node, float degrees, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);

// Swings the rotation out by `degrees` and lets it die away. `vibrato` is in swings per second (there are at least
// two); `elasticity`, from 0 to 1, is how far the swings back pass the resting angle.
Tween Punch(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

// Hands `apply` the values from `from` to `to`, for as long as `owner` exists.
Tween Value(Node& owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween Value(Node& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply);

// Those whose target is this very node.
void KillTweens(Node& node);
// While an alpha tween of this very node plays, its delay included: the node's alpha is on its way somewhere.
bool IsFading(const Node& node);
void KillAllTweens(Scene& scene);

}  // namespace lantern::engine
