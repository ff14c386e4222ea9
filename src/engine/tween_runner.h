#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"

namespace lantern::engine {

// What a Tween handle names.
struct TweenState {
  // Tweens of the same property on the same node replace one another, except Other.
  enum class Property { Alpha, Scale, Position, Size, Rotation, Color, Other };
  // Takes the eased progress.
  using Apply = std::function<void(float)>;

  Ref<Node> target;
  Property property = Property::Other;
  float seconds = 0;
  double createdAt = 0;
  // Reads the starting value once the delay is over.
  std::function<Apply()> begin;

  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  std::function<void()> onComplete;
  // Once begun, the tween stays at its start while this holds, for `mostWait` seconds at most, and plays only then.
  std::function<bool()> waiting;
  float mostWait = 0;
  // Leaves the target as it must be when the tween is killed or replaced before it completes, while the target lives.
  std::function<void()> onCut;

  Apply apply;
  bool ended = false;

  bool IsPlaying() const { return !ended && target; }
  // Ends it short of its completion.
  void Cut();
};

// The scene's tweens, advanced in the order they were made.
class TweenRunner {
 public:
  Tween Add(TweenState state);
  // Begins the new tweens that have no delay, so that they read their starting values before older ones write again.
  void BeginNew(double time);
  void Advance(double time);
  // Null for every tween.
  void Kill(const Node* target);
  // Those of the target that play that property.
  void Kill(const Node* target, TweenState::Property property);
  bool IsPlaying(const Node* target, TweenState::Property property) const;

 private:
  void CutAll(const std::function<bool(const TweenState&)>& which);
  void Begin(TweenState& tween);
  void Advance(TweenState& tween, double time);

  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace lantern::engine
