#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/camera.h"
#include "engine/node.h"

namespace lantern::engine {

class RoutineRunner;
class TweenRunner;

// The two trees of nodes, the clock, and the life cycle of the components. Both roots cover the whole window.
class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();

  // Seen through the camera.
  Node& World() const { return *world_; }
  // Drawn above the world, in screen space.
  Node& Overlay() const { return *overlay_; }
  Camera& GetCamera() { return camera_; }
  Engine& GetEngine() const { return engine_; }
  // Node::Find under the world root, then under the overlay root.
  Node* Find(std::string_view path) const;

  // Seconds stepped so far.
  double Time() const { return time_; }
  // What the window shows, in screen space: kCanvasSize, or more on one axis.
  Rect ScreenRect() const { return overlay_->LocalRect(); }

  // --- For the engine's own use

  void SetScreenSize(Vec2 size);
  // Gives new components their Awake and OnEnable, then Start to all that still lack it.
  void Settle();
  void BeginFrame(float dt);
  // Update, tweens, routines, LateUpdate, and the freeing of destroyed nodes.
  void FinishFrame(float dt);
  // Disables and frees everything under the roots.
  void Clear();
  RoutineRunner& Routines() const { return *routines_; }
  TweenRunner& Tweens() const { return *tweens_; }

 private:
  friend class Component;
  friend class Node;

  // Brings the components in line with their nodes' activation and their own switch.
  void Reconcile(const std::vector<Component*>& components);
  void Enable(Component& component);
  void Disable(Component& component);
  void StartComponents();
  void FreeDestroyed();

  Engine& engine_;
  Camera camera_;
  double time_ = 0;
  bool built_ = false;  // Until the first Settle nothing wakes.
  std::unique_ptr<RoutineRunner> routines_;
  std::unique_ptr<TweenRunner> tweens_;
  std::vector<Ref<Component>> attached_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> scheduled_;
  std::vector<Ref<Node>> destroyed_;
  std::unique_ptr<Node> world_;
  std::unique_ptr<Node> overlay_;
};

}  // namespace lantern::engine
