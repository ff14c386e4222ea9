#pragma once

#include "game/common.h"

namespace lantern::game {

// The base of every manager and main screen that exists once. The first one made is reachable from then on, shown or
// not; a second destroys its own node when it wakes. A subclass that overrides Awake calls this one first.
template <class T>
class Singleton : public Component {
 public:
  // Never null while the game's scene stands.
  static T* Instance() { return static_cast<T*>(instance_); }

 protected:
  Singleton() {
    if (!instance_) instance_ = this;
  }
  ~Singleton() override {
    if (instance_ == this) instance_ = nullptr;
  }

  void Awake() override {
    if (instance_ != this) GetNode().Destroy();
  }

 private:
  static inline Singleton* instance_ = nullptr;
};

}  // namespace lantern::game
