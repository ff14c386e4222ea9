/*
 * Draws a chain of pictures from a start node to the pointer and places it anew in LateUpdate
 * while it is enabled. The parts are made once and then shown or hidden, and the start point
 * doubles as the switch that LateUpdate checks.
 */
#include "game/prepare/targeting_arrow.h"

#include <glm/trigonometric.hpp>

#include "engine/engine.h"
#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

constexpr Vec2 kLinkSize{110, 110};
constexpr Vec2 kHeadSize{192, 192};
// The head keeps its full size and each link behind it loses 0.03, so the last of ten parts is
// scaled to 0.73.
constexpr float kShrinkPerLink = 0.03f;

}  // namespace

TargetingArrow::TargetingArrow() : parts_(GetNode().Add("Parts").Hide()) {
  // Counting down to 0 puts the head last in arrow_, where LateUpdate places it right on the
  // pointer.
  for (int fromHead = NumPartsTargetingArrow - 1; fromHead >= 0; --fromHead) {
    const Image& part = fromHead == 0 ? AddPicture(parts_, "ui/target_head", {.size = kHeadSize})
                                      : AddPicture(parts_, "ui/target_body", {.size = kLinkSize});
    arrow_.push_back(&part.GetNode().Scaled(1 - kShrinkPerLink * static_cast<float>(fromHead)));
  }
}

void TargetingArrow::EnableArrow(Node& startPoint) {
  startPoint_ = startPoint;
  parts_.Show();
}

void TargetingArrow::DisableArrow() {
  startPoint_ = nullptr;
  parts_.Hide();
}

void TargetingArrow::LateUpdate(float) {
  if (!startPoint_) return;
  const Vec2 start = startPoint_->WorldPosition();
  const Vec2 span = GetEngine().GetInput().PointerWorldPosition() - start;
  // The pictures point up, and all parts lie on one line.
  const float degrees = -glm::degrees(std::atan2(span.x, span.y));
  for (int i = 0; i < NumPartsTargetingArrow; ++i) {
    // Squaring this crowds the links near the start and spreads them towards the head. Of ten
    // parts, the first lies at 0.01 of the way, the fifth at 0.25 and the last at 1.
    const float along = static_cast<float>(i + 1) / NumPartsTargetingArrow;
    arrow_[i]->AtWorld(start + span * along * along).Rotated(degrees);
  }
}

}  // namespace lantern::game
