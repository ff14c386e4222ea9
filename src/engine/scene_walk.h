#pragma once

#include "engine/geometry.h"

namespace lantern::engine {

class Node;
class Painter;
class Scene;

// The walks over the shown part of the scene: forwards to draw it, backwards to find what lies under a point.
class SceneWalk {
 public:
  // `screen` paints in screen space.
  static void Paint(Scene& scene, const Painter& screen);
  static Node* TopmostGraphic(Scene& scene, Vec2 screen);
  static Node* TopmostCollider(Scene& scene, Vec2 screen);

 private:
  using Accept = bool (*)(const Node& node, Vec2 screen);

  static void Paint(const Node& node, const Rect& parentRect, const Painter& parentPainter);
  static Node* Topmost(Scene& scene, Vec2 screen, Accept accept);
  static Node* Topmost(Node& node, const Rect& parentRect, Vec2 inParent, Vec2 screen, Accept accept);
};

}  // namespace lantern::engine
