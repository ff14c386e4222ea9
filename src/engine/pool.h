#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/node.h"

namespace lantern::engine {

// Keeps hidden objects for reuse. T is Node, or the component at the root of the object. The objects belong to the
// tree; the pool only remembers the idle ones.
template <class T>
class Pool {
 public:
  static constexpr std::size_t kInitialCapacity = 10;
  static constexpr std::size_t kMaxIdle = 50;

  // `create` builds one object under its parent. `onRelease` runs after a released one has been hidden.
  explicit Pool(std::function<T&()> create, std::function<void(T&)> onRelease = {}, std::size_t maxIdle = kMaxIdle)
      : create_(std::move(create)), onRelease_(std::move(onRelease)), maxIdle_(maxIdle) {
    idle_.reserve(kInitialCapacity);
  }

  // The object released last, or a new one; shown and awake.
  T& Get() {
    std::erase_if(idle_, [](const Ref<T>& idle) { return !idle || NodeOf(*idle).IsDestroyed(); });
    T& object = idle_.empty() ? create_() : TakeIdle();
    NodeOf(object).Show().Wake();
    return object;
  }

  // Hides the object and keeps it, or destroys it when the pool is full. A second release is logged and ignored.
  void Release(T& object) {
    if (std::find(idle_.begin(), idle_.end(), &object) != idle_.end()) {
      LogError("\"{}\" was released into its pool twice", NodeOf(object).Name());
      return;
    }
    NodeOf(object).Hide();
    if (onRelease_) onRelease_(object);
    if (idle_.size() < maxIdle_) {
      idle_.emplace_back(object);
    } else {
      NodeOf(object).Destroy();
    }
  }

  std::size_t IdleCount() const { return idle_.size(); }

  static Node& NodeOf(T& object) {
    if constexpr (std::is_same_v<T, Node>) {
      return object;
    } else {
      return object.GetNode();
    }
  }

 private:
  T& TakeIdle() {
    T& object = *idle_.back();
    idle_.pop_back();
    return object;
  }

  std::function<T&()> create_;
  std::function<void(T&)> onRelease_;
  std::size_t maxIdle_;
  std::vector<Ref<T>> idle_;
};

}  // namespace lantern::engine
