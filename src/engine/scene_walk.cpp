/*
 * Walks both node trees recursively, carrying the parent's rectangle down so that each node can
 * work out its own. Painting goes from world to overlay, own graphics before children, first child
 * to last. The search for a point runs in exactly the opposite order, so the first node that
 * accepts is the one drawn last. A change to one order needs the same change in the other.
 */
#include "engine/scene_walk.h"

#include <algorithm>

#include "engine/graphic.h"
#include "engine/physics.h"
#include "engine/render/painter.h"
#include "engine/scene.h"

namespace lantern::engine {

void SceneWalk::Paint(Scene& scene, const Painter& screen) {
  Paint(scene.World(), {}, screen.Transformed(scene.GetCamera().WorldToScreen()));
  Paint(scene.Overlay(), {}, screen);
}

void SceneWalk::Paint(const Node& node, const Rect& parentRect, const Painter& parentPainter) {
  // Returning here skips the whole subtree, as children inherit the fade and the scale.
  if (!node.shown_ || node.alpha_ <= 0 || node.scale_.x == 0 || node.scale_.y == 0) return;
  const Rect rect = node.RectIn(parentRect);
  Painter painter = parentPainter.Transformed(node.TransformIn(parentRect)).Faded(node.alpha_);
  if (node.clipped_) {
    if (!painter.IsVisible(rect)) return;
    painter = painter.ClippedTo(rect);
  }
  for (Graphic* graphic : node.graphics_) {
    if (graphic->IsEnabled()) graphic->Draw(painter, rect);
  }
  for (const auto& child : node.children_) Paint(*child, rect, painter);
}

Node* SceneWalk::TopmostGraphic(Scene& scene, Vec2 screen) {
  return Topmost(scene, screen, [](const Node& node, Vec2 point) {
    return std::any_of(node.graphics_.begin(), node.graphics_.end(), [point](const Graphic* graphic) {
      return graphic->IsHittable() && graphic->IsEnabled() && graphic->TakesPointerAt(point);
    });
  });
}

Node* SceneWalk::TopmostCollider(Scene& scene, Vec2 screen) {
  // The point goes unused: being inside the node's rectangle is enough for a collider.
  return Topmost(scene, screen, [](const Node& node, Vec2) {
    const auto* collider = node.Get<Collider>();
    return collider && collider->IsEnabled();
  });
}

Node* SceneWalk::Topmost(Scene& scene, Vec2 screen, Accept accept) {
  Node* found = Topmost(scene.Overlay(), {}, screen, screen, accept);
  return found ? found : Topmost(scene.World(), {}, scene.GetCamera().ToWorld(screen), screen, accept);
}

Node* SceneWalk::Topmost(Node& node, const Rect& parentRect, Vec2 inParent, Vec2 screen, Accept accept) {
  if (!node.shown_ || node.ignoresPointer_) return nullptr;
  const Transform toParent = node.TransformIn(parentRect);
  // A flat transform has no inverse to bring the point into the node's space.
  if (toParent.Flat()) return nullptr;
  // Each level undoes one transform: if the node is only shifted by (100, 0), a point at (130, 20)
  // in the parent becomes (30, 20) here.
  const Vec2 local = toParent.Inverse().Apply(inParent);
  const Rect rect = node.RectIn(parentRect);
  const bool inside = !rect.Empty() && rect.Contains(local);
  if (node.clipped_ && !inside) return nullptr;

  for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child) {
    if (Node* found = Topmost(**child, rect, local, screen, accept)) return found;
  }
  // Tested after the children, since those of an unclipped node may reach outside its rectangle
  // and still be hit.
  return inside && accept(node, screen) ? &node : nullptr;
}

}  // namespace lantern::engine
