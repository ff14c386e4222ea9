#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/ref.h"

namespace lantern::engine {

class Graphic;

// An object of the scene: a rectangle placed in its parent's, with children and components. A node is drawn before its
// children and earlier children before later ones; the pointer meets them in the opposite order.
//
// Three spaces, all in canvas units with y up: a node's *local* space has its origin at the pivot; *screen* space has
// it at the middle of the window; *world* space is the screen as it would be with the camera at rest.
class Node final : public Referable {
 public:
  ~Node();

  // --- Tree

  // A new last child: active, of size zero, anchored to the middle of this node.
  Node& Add(std::string name = {});
  // Null for the two roots.
  Node* Parent() const { return parent_; }
  // A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  // The first descendant of that name, depth first; "Market/Refresh" finds a "Refresh" anywhere under a "Market".
  Node* Find(std::string_view path) const;
  // Whether this is `ancestor` or lies under it.
  bool IsWithin(const Node& ancestor) const;
  // Becomes the last child of `parent`, with the same anchors and Position().
  Node& SetParent(Node& parent);
  Node& BringToFront();
  Node& SendToBack();
  // Hides the node at once and frees it, with all under it, at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return destroyed_ || (parent_ && parent_->IsDestroyed()); }

  const std::string& Name() const { return name_; }
  const std::string& Tag() const { return tag_; }
  Node& Tagged(std::string tag);
  Scene& GetScene() const { return scene_; }

  // --- Components

  // Constructs a T from `args` on this node. It wakes later, when the layout around it is complete: see Component.
  template <class T, class... Args>
  T& Attach(Args&&... args) {
    Component::attachingTo_ = this;
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Attach, for a chain that goes on with the node.
  template <class T, class... Args>
  Node& With(Args&&... args) {
    Attach<T>(std::forward<Args>(args)...);
    return *this;
  }
  // The first component that is a T, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // Looks on this node, then on each ancestor.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  // Looks on this node, then on its descendants, shown or not, depth first.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      found = (*child)->GetInChildren<T>();
    }
    return found;
  }
  // Every component of this node, in the order attached.
  std::vector<Component*> Components() const;
  // Wakes the new components on and under this node now. Call it on a layout built in play and used straight away.
  Node& Wake();

  // --- Activation

  // Showing wakes and enables the components on and under the node, and hiding disables them, before the call returns.
  Node& SetActive(bool active);
  Node& Show() { return SetActive(true); }
  Node& Hide() { return SetActive(false); }
  // The node's own flag.
  bool IsActive() const { return active_; }
  // Whether the node and all its ancestors are active.
  bool IsShown() const { return shown_; }

  // --- Placement

  // Puts the pivot this far from the anchor.
  Node& At(Vec2 position);
  Node& At(float x, float y) { return At({x, y}); }
  // On a stretched axis the size is added to the span of the anchors.
  Node& Sized(Vec2 size);
  Node& Sized(float width, float height) { return Sized({width, height}); }
  // The point of its own rectangle that the node is placed, scaled and turned by.
  Node& Pivoted(Vec2 pivot);
  // The point of the parent's rectangle that Position() is measured from.
  Node& Anchored(Vec2 anchor) { return Anchored(anchor, anchor); }
  // Anchors that differ on an axis stretch the node between them.
  Node& Anchored(Vec2 min, Vec2 max);
  // Anchor and pivot at once: Docked(kTopRight).At(-40, -40) sits just inside that corner.
  Node& Docked(Vec2 point) { return Anchored(point).Pivoted(point); }
  // Fills the parent, less a margin on each side.
  Node& Stretched(float marginX = 0, float marginY = 0);
  Node& Scaled(Vec2 scale);
  Node& Scaled(float x, float y) { return Scaled({x, y}); }
  Node& Scaled(float scale) { return Scaled({scale, scale}); }
  // Degrees, counter-clockwise.
  Node& Rotated(float degrees);
  // Multiplies into everything drawn on and under the node. It has no bearing on the pointer.
  Node& SetAlpha(float alpha);
  // Cuts the drawing and the pointer, on and under the node, to its rectangle.
  Node& Clipped(bool clipped = true);
  // Lets the pointer through everything on and under the node.
  Node& IgnorePointer(bool ignore = true);

  bool IsClipped() const { return clipped_; }
  bool IgnoresPointer() const { return ignoresPointer_; }
  Vec2 Position() const { return position_; }
  // The size as it turns out, stretch included.
  Vec2 Size() const;
  // The size as given to Sized().
  Vec2 OwnSize() const { return ownSize_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 GetScale() const { return scale_; }
  float Rotation() const { return rotation_; }
  float Alpha() const { return alpha_; }
  // Goes up whenever this node or a child is resized, or a child comes, goes, is reordered, shown or hidden.
  unsigned LayoutRevision() const { return layoutRevision_; }

  // --- Spaces

  Rect LocalRect() const;
  Transform LocalToScreen() const;
  Vec2 ToScreen(Vec2 local) const { return LocalToScreen().Apply(local); }
  Vec2 FromScreen(Vec2 screen) const { return LocalToScreen().Inverse().Apply(screen); }
  Vec2 ToWorld(Vec2 local) const;
  Vec2 FromWorld(Vec2 world) const;
  // Where the pivot is.
  Vec2 ScreenPosition() const { return ToScreen({0, 0}); }
  Vec2 WorldPosition() const { return ToWorld({0, 0}); }
  Node& AtScreen(Vec2 screen);
  Node& AtWorld(Vec2 world) { return At(PositionForWorld(world)); }
  // The Position() that would put the pivot on a world point.
  Vec2 PositionForWorld(Vec2 world) const;
  // The axis-aligned bounds of this node's rectangle in the local space of another.
  Rect BoundsIn(const Node& space) const;
  Rect ScreenBounds() const { return LocalToScreen().Bounds(LocalRect()); }
  bool ContainsScreenPoint(Vec2 screen) const;

 private:
  friend class Scene;
  friend class SceneWalk;

  Node(Scene& scene, Node* parent, std::string name);

  Component& Adopt(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void CollectComponents(std::vector<Component*>& into) const;
  void TouchLayout();
  void RefreshShown();
  void SpreadShown(std::vector<Component*>& affected);
  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
  Rect RectIn(const Rect& parentRect) const;
  Vec2 AnchorIn(const Rect& parentRect) const;
  Transform TransformIn(const Rect& parentRect) const;

  Scene& scene_;
  Node* parent_;
  std::string name_;
  std::string tag_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Graphic*> graphics_;

  Vec2 position_{0, 0};
  Vec2 ownSize_{0, 0};
  Vec2 pivot_ = kCenter;
  Vec2 anchorMin_ = kCenter;
  Vec2 anchorMax_ = kCenter;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  float alpha_ = 1;
  unsigned layoutRevision_ = 0;
  bool active_ = true;
  bool shown_ = true;
  bool clipped_ = false;
  bool ignoresPointer_ = false;
  bool destroyed_ = false;
};

}  // namespace lantern::engine
