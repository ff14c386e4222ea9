/*
 * Draws a tinted sprite into a rectangle in one of four fits, or a plain fill when there is no
 * sprite. The setters only store state and return the image for chaining; Draw reads that state
 * anew each time. It also remembers the last picture it could show, to stand in while a new one
 * decodes.
 */
#include "engine/widgets/image.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "engine/render/painter.h"

namespace lantern::engine {

Image& Image::SetSprite(Sprite sprite) {
  sprite_ = sprite;
  return *this;
}

Image& Image::Tinted(Color color) {
  SetColor(color);
  return *this;
}

Image& Image::PreserveAspect() {
  fit_ = Fit::Inside;
  return *this;
}

Image& Image::Cover() {
  fit_ = Fit::Cover;
  return *this;
}

Image& Image::Sliced(Vec2 leftBottom, Vec2 rightTop, float unitsPerPixel) {
  fit_ = Fit::Sliced;
  leftBottom_ = leftBottom;
  rightTop_ = rightTop;
  unitsPerPixel_ = unitsPerPixel;
  return *this;
}

Image& Image::Additive() {
  additive_ = true;
  return *this;
}

Image& Image::Hittable(bool hittable) {
  SetHittable(hittable);
  return *this;
}

void Image::Draw(const Painter& plainPainter, const Rect& rect) {
  if (rect.Empty() || GetColor().a <= 0 || !plainPainter.IsVisible(rect)) return;
  const Painter painter = plainPainter.Additive(additive_);
  if (!sprite_) {
    if (filled_) painter.Fill(rect, GetColor());
    return;
  }
  // A picture that is still being decoded leaves the one before it on show meanwhile.
  Assets& assets = painter.GetAssets();
  // Taken before drawing, because StoodInSince below is given the count from before this picture
  // was asked for.
  const int missing = assets.MissingCount();
  DrawPicture(painter, rect, sprite_);
  // A picture that is neither ready nor being decoded also becomes the shown one, so nothing
  // stands in for it.
  if (assets.IsReady(sprite_) || !assets.IsDecoding(sprite_)) {
    shown_ = sprite_;
  } else if (shown_ && assets.IsReady(shown_)) {
    assets.StoodInSince(missing);
    DrawPicture(painter, rect, shown_);
  }
}

void Image::DrawPicture(const Painter& painter, const Rect& rect, Sprite sprite) const {
  const Vec2 pictureSize = painter.GetAssets().SizeOf(sprite);
  // A picture without a width has no ratio to scale by.
  if (pictureSize.x == 0) return;
  const Vec2 ratio = rect.Size() / pictureSize;
  switch (fit_) {
    case Fit::Stretch: painter.Picture(sprite, rect, GetColor()); break;
    case Fit::Inside:
      // The smaller ratio keeps both sides inside: a 200x100 picture in a 100x100 rectangle has
      // ratios 0.5 and 1, and is drawn 100x50.
      painter.Picture(sprite, Rect::Around(rect.Center(), pictureSize * std::min(ratio.x, ratio.y)), GetColor());
      break;
    case Fit::Cover: DrawCovering(painter, rect, sprite, pictureSize); break;
    case Fit::Sliced: DrawSliced(painter, rect, sprite, pictureSize); break;
  }
}

void Image::DrawCovering(const Painter& painter, const Rect& rect, Sprite sprite, Vec2 pictureSize) const {
  const Vec2 ratio = rect.Size() / pictureSize;
  const float scale = std::max(ratio.x, ratio.y);
  if (const auto texture = painter.GetAssets().TextureOf(sprite, scale * painter.PixelScale())) {
    // Crops by texture coordinates and not by geometry. For a 200x100 picture in a 100x100
    // rectangle the scale is 1, so the quad shows the middle 0.5 of the width and the full height.
    painter.Quad(texture, rect, Rect::Around(kCenter, ratio / scale), GetColor());
  }
}

void Image::DrawSliced(const Painter& painter, const Rect& rect, Sprite sprite, Vec2 pictureSize) const {
  const Vec2 borders = leftBottom_ + rightTop_;
  float scale = unitsPerPixel_;
  for (const int axis : {0, 1}) {
    // One scale serves both axes, so corners keep their shape. Borders of 20 + 20 in a width of 30
    // bring a scale of 1 down to 0.75, where the two cuts meet. An axis without borders sets no
    // limit and would divide by zero.
    if (borders[axis] > 0) scale = std::min(scale, rect.Size()[axis] / borders[axis]);
  }
  const auto texture = painter.GetAssets().TextureOf(sprite, scale * painter.PixelScale());
  if (!texture) return;

  // The cuts from the left and from the bottom; texture coordinates count from the top.
  const std::array<Vec2, 4> cuts{rect.min, rect.min + leftBottom_ * scale, rect.max - rightTop_ * scale, rect.max};
  const std::array<Vec2, 4> uv{Vec2(0), leftBottom_ / pictureSize, 1.f - rightTop_ / pictureSize, Vec2(1)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      // A zero border or a middle squeezed away leaves pieces with no area.
      if (piece.Empty()) continue;
      // Rows run upwards, so the piece's upper cut gives the smaller v.
      painter.Quad(texture, piece, {{uv[column].x, 1 - uv[row + 1].y}, {uv[column + 1].x, 1 - uv[row].y}}, GetColor());
    }
  }
}

}  // namespace lantern::engine
