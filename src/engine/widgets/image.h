#pragma once

#include "engine/graphic.h"
#include "engine/sprite.h"

namespace lantern::engine {

// A picture stretched over its node's rectangle, or a plain colour.
class Image : public Graphic {
 public:
  // Draws nothing while it has no picture.
  explicit Image(Sprite sprite = {}) : sprite_(sprite) {}
  // A filled rectangle, until it is given a picture.
  explicit Image(Color fill) : filled_(true) { SetColor(fill); }

  Sprite GetSprite() const { return sprite_; }
  Image& SetSprite(Sprite sprite);
  Image& Tinted(Color color);
  // Fits the picture inside the rectangle without distorting it.
  Image& PreserveAspect();
  // Fills the rectangle without distorting the picture, and crops what is left over.
  Image& Cover();
  // Nine-slice: a border this many picture pixels wide keeps its shape, at `unitsPerPixel` canvas units each. It
  // shrinks when the rectangle is too small for it.
  Image& Sliced(float border, float unitsPerPixel = 1) { return Sliced(Vec2(border), unitsPerPixel); }
  // With the width of the left and right borders, and the height of the top and bottom ones.
  Image& Sliced(Vec2 border, float unitsPerPixel = 1) { return Sliced(border, border, unitsPerPixel); }
  // With the left and bottom borders, and the right and top ones.
  Image& Sliced(Vec2 leftBottom, Vec2 rightTop, float unitsPerPixel = 1);
  Image& Additive();
  Image& Hittable(bool hittable = true);

  void Draw(const Painter& painter, const Rect& rect) override;

 private:
  enum class Fit { Stretch, Inside, Cover, Sliced };

  void DrawPicture(const Painter& painter, const Rect& rect, Sprite sprite) const;
  void DrawCovering(const Painter& painter, const Rect& rect, Sprite sprite, Vec2 pictureSize) const;
  void DrawSliced(const Painter& painter, const Rect& rect, Sprite sprite, Vec2 pictureSize) const;

  Sprite sprite_;
  Sprite shown_;  // The last picture drawn whole.
  Fit fit_ = Fit::Stretch;
  Vec2 leftBottom_{0, 0};
  Vec2 rightTop_{0, 0};
  float unitsPerPixel_ = 1;
  bool filled_ = false;
  bool additive_ = false;
};

}  // namespace lantern::engine
