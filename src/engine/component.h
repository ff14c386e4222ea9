#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"

namespace lantern::engine {

class Engine;
class Node;
class Scene;

// Behaviour on a node, made by Node::Attach and freed with the node. GetNode() already works in the constructor.
//
// A new component sleeps until its layout is complete: until the scene next settles, which it does several times a
// frame, or until its node or an ancestor gets Wake() or goes from hidden to shown. Of the components that wake
// together, all get Awake, then all get OnEnable; each gets Start before its first Update. One on a hidden node sleeps
// until the node is first shown.
class Component : public Referable {
 public:
  virtual ~Component();

  Node& GetNode() const { return node_; }
  Engine& GetEngine() const;

  // Switches this component alone, as hiding the node switches them all.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  bool IsActiveAndEnabled() const;

  // Runs the routine up to its first wait now, and the rest over the coming frames. It stops when this component is
  // disabled. On a component that is not active and enabled nothing runs.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  Component();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only for a component that has had Awake. Everything destroyed along with it still exists.
  virtual void OnDestroy() {}

  // Keeps `handle`, such as an event subscription, until the component is next disabled. Call it from OnEnable.
  template <class Handle>
  void WhileEnabled(Handle&& handle) {
    held_.push_back(std::make_shared<std::decay_t<Handle>>(std::forward<Handle>(handle)));
  }

 private:
  friend class Node;
  friend class Scene;

  // Each frame, and after everything else in each frame. Unless overridden they take themselves off the schedule, so
  // a component that does nothing costs nothing.
  virtual void Update(float /*dt*/) { wantsUpdate_ = false; }
  virtual void LateUpdate(float /*dt*/) { wantsLateUpdate_ = false; }

  // How Node::Attach tells the constructor its node.
  static inline Node* attachingTo_ = nullptr;

  Node& node_;
  std::vector<RoutineHandle> routines_;
  std::vector<std::shared_ptr<void>> held_;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;  // Between OnEnable and OnDisable.
  bool started_ = false;
  bool scheduled_ = false;
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
};

}  // namespace lantern::engine
