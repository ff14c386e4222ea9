/*
 * Carries components through Awake, OnEnable, Start, the updates, OnDisable and OnDestroy, and
 * steps the clock that tweens and routines share. New components wait in attached_, those lacking
 * Start in unstarted_, those wanting updates in scheduled_ and doomed nodes in destroyed_. Since
 * callbacks may add to these lists, the code swaps a list out before walking it, or walks it by
 * index. BeginFrame must come before FinishFrame, which reads the time it has set.
 */
#include "engine/scene.h"

#include "engine/routine_runner.h"
#include "engine/tween_runner.h"

namespace lantern::engine {

Scene::Scene(Engine& engine)
    : engine_(engine),
      routines_(std::make_unique<RoutineRunner>()),
      tweens_(std::make_unique<TweenRunner>()),
      world_(new Node(*this, nullptr, "World")),
      overlay_(new Node(*this, nullptr, "Overlay")) {
  SetScreenSize(kCanvasSize);
}

// The runners are only declared in the header, and their unique_ptrs need the full types to delete
// them.
Scene::~Scene() = default;

Node* Scene::Find(std::string_view path) const {
  Node* found = world_->Find(path);
  return found ? found : overlay_->Find(path);
}

void Scene::SetScreenSize(Vec2 size) {
  world_->Sized(size);
  overlay_->Sized(size);
}

// Any call out to a component may show or hide anything, so each decision is taken afresh. The pointers stay good:
// nothing is freed before the end of the frame.
void Scene::Reconcile(const std::vector<Component*>& components) {
  for (Component* component : components) {
    if (!built_ || component->awake_ || !component->node_.IsShown()) continue;
    component->awake_ = true;
    component->Awake();
  }
  // A second pass, so that every component woken above has had its Awake before the first OnEnable
  // of this batch.
  for (Component* component : components) {
    if (!component->IsActiveAndEnabled()) {
      Disable(*component);
    } else if (component->awake_ && !component->live_) {
      Enable(*component);
    }
  }
}

void Scene::Enable(Component& component) {
  component.live_ = true;
  if (!component.started_) unstarted_.emplace_back(component);
  if (!component.scheduled_ && (component.wantsUpdate_ || component.wantsLateUpdate_)) {
    component.scheduled_ = true;
    scheduled_.emplace_back(component);
  }
  component.OnEnable();
  // OnEnable may have led to Disable, which emptied held_ at that moment; anything held since then
  // is dropped here.
  if (!component.live_) component.held_.clear();
}

void Scene::Disable(Component& component) {
  component.StopAllRoutines();
  if (!std::exchange(component.live_, false)) return;
  // The local keeps what was held until OnDisable has returned, while held_ is already empty.
  const auto held = std::exchange(component.held_, {});
  component.OnDisable();
}

void Scene::Settle() {
  built_ = true;
  while (!attached_.empty() || !unstarted_.empty()) {
    if (attached_.empty()) {
      StartComponents();
      continue;
    }
    std::vector<Component*> attached;
    for (const Ref<Component>& component : std::exchange(attached_, {})) {
      if (component) attached.push_back(component.Get());
    }
    Reconcile(attached);
  }
}

void Scene::StartComponents() {
  for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
    // A component disabled before its Start leaves the list, and Enable queues it again. Off and
    // on twice, it can be listed twice; started_ then lets only one Start through.
    if (!component || !component->live_ || component->started_) continue;
    component->started_ = true;
    component->Start();
  }
}

void Scene::BeginFrame(float dt) {
  time_ += dt;
  routines_->BeginFrame(time_);
}

void Scene::FinishFrame(float dt) {
  const auto callScheduled = [this, dt](bool Component::*wanted, void (Component::*call)(float)) {
    Settle();
    // An index, because a callback that enables a component may grow the vector and invalidate
    // iterators. One that is first enabled during Update is skipped as not started; the Settle
    // before LateUpdate starts it, so LateUpdate may be its first call.
    for (std::size_t i = 0; i < scheduled_.size(); ++i) {
      Component* component = scheduled_[i].Get();
      if (component && component->live_ && component->started_ && component->*wanted) (component->*call)(dt);
    }
  };

  callScheduled(&Component::wantsUpdate_, &Component::Update);
  // Tweens come first, so a routine that waits as long as its tween takes finds it complete.
  tweens_->BeginNew(time_);
  tweens_->Advance(time_);
  routines_->ResumeDue();
  tweens_->BeginNew(time_);
  camera_.Advance(dt);
  callScheduled(&Component::wantsLateUpdate_, &Component::LateUpdate);

  // Entries leave only here, never during the loops above. The flag follows the list, so a
  // component switched off and on within a frame keeps its one entry.
  std::erase_if(scheduled_, [](const Ref<Component>& component) {
    if (!component) return true;
    component->scheduled_ = component->live_ && (component->wantsUpdate_ || component->wantsLateUpdate_);
    return !component->scheduled_;
  });
  FreeDestroyed();
}

void Scene::FreeDestroyed() {
  // OnDestroy may doom further nodes, which take another round.
  while (!destroyed_.empty()) {
    const std::vector<Ref<Node>> doomed = std::exchange(destroyed_, {});
    std::vector<Component*> components;
    for (const Ref<Node>& node : doomed) {
      if (node) node->CollectComponents(components);
    }
    for (Component* component : components) {
      // Clearing awake_ gives a component one OnDestroy even if it was collected through both its
      // node and a doomed ancestor, and none if it never woke.
      if (std::exchange(component->awake_, false)) component->OnDestroy();
    }
    for (const Ref<Node>& node : doomed) {
      if (node) node->Detach();
    }
  }
}

void Scene::Clear() {
  for (Node* root : {overlay_.get(), world_.get()}) {
    for (Node* child : root->Children()) child->Destroy();
  }
  // The roots' own components end like any other, although the roots stay.
  for (Node* root : {overlay_.get(), world_.get()}) {
    root->Hide();
    for (Component* component : root->Components()) {
      if (std::exchange(component->awake_, false)) component->OnDestroy();
    }
  }
  FreeDestroyed();
}

}  // namespace lantern::engine
