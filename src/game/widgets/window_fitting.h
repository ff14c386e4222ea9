#pragma once

#include "game/common.h"

namespace lantern::game {

// Raises WindowResizeEvent whenever the size of its node changes. It belongs on a node that fills the screen.
class WindowResize : public Component {
 private:
  void Update(float dt) override;

  Vec2 size_ = GetNode().Size();
};

// Scales its node by the shape of the window, when it is shown and whenever that changes.
class WindowFitter : public Component {
 private:
  void OnEnable() override;
  void Fit();
  // `stretch` is how many times wider and taller than 16:9 the window is; one of the two is always 1.
  virtual Vec2 ScaleFor(Vec2 stretch) const = 0;
};

// Stretches a node that is laid out for 16:9 over the whole window.
class WindowResizeFitter : public WindowFitter {
 private:
  Vec2 ScaleFor(Vec2 stretch) const override { return stretch; }
};

// Under a WindowResizeFitter, undoes a share of the distortion by growing along the other axis.
class WindowResizeAntiFitter : public WindowFitter {
 public:
  explicit WindowResizeAntiFitter(float antiPercent) : antiPercent_(antiPercent) {}

 private:
  Vec2 ScaleFor(Vec2 stretch) const override { return 1.f + antiPercent_ * (Vec2(stretch.y, stretch.x) - 1.f); }

  float antiPercent_;
};

}  // namespace lantern::game
