#pragma once

#include "engine/color.h"
#include "engine/node.h"

namespace lantern::engine {

class Painter;

// A component that draws in its node's rectangle and may take the pointer there. The pointer passes through a graphic
// unless it is made hittable. SetEnabled(false) switches off both.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool IsHittable() const { return hittable_; }
  void SetHittable(bool hittable) { hittable_ = hittable; }

  // `rect` is the node's LocalRect(). Never called without a window unless a draw list is asked for, and it must not
  // change the tree.
  virtual void Draw(const Painter& painter, const Rect& rect) = 0;
  // The hit filter: asked of a hittable graphic for points inside its rectangle.
  virtual bool TakesPointerAt(Vec2 /*screen*/) const { return true; }

 private:
  Color color_ = kWhite;
  bool hittable_ = false;
};

// Draws nothing and takes the pointer in its node's rectangle.
class HitArea : public Graphic {
 public:
  HitArea() { SetHittable(true); }

  void Draw(const Painter&, const Rect&) override {}
};

}  // namespace lantern::engine
