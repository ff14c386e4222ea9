#pragma once

#include <memory>

namespace lantern::engine {

// The base of what a Ref can point at: nodes and components.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  Referable() = default;
  ~Referable() = default;

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<void> life_ = std::make_shared<char>();
};

// A pointer that owns nothing and turns null when its target is freed. Plain references serve for what lives as long
// as the holder, such as a screen's own layout; a Ref is for everything else.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), life_(static_cast<const Referable&>(target).life_) {}
  Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

  T* Get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace lantern::engine
