/*
 * Scrolls by moving the content node, whose y position is itself the offset. Wheel and drag go
 * through ScrollTo, which clamps and keeps the bar in step, while the bar moves the content
 * through its change listener.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/widgets/scrollbar.h"

namespace lantern::engine {
namespace {

constexpr float kWheelStep = 180;
constexpr float kSmallestHandleShare = 0.1f;

}  // namespace

ScrollView::ScrollView(Node& content, Scrollbar* bar) : content_(content), bar_(bar) {
  GetNode().Clipped();
  content_.Docked(kTop).At(content_.Position().x, 0);
  if (bar_) bar_->OnChange([this](float value) { content_.At(content_.Position().x, value * MaxOffset()); });
}

float ScrollView::Offset() const { return content_.Position().y; }

float ScrollView::MaxOffset() const { return std::max(content_.Size().y - GetNode().Size().y, 0.f); }

void ScrollView::ScrollTo(float offset) {
  const float range = MaxOffset();
  offset = std::clamp(offset, 0.f, range);
  // The listener runs only when the bar's value changes, so the content is still placed below.
  if (bar_) bar_->SetValue(range > 0 ? offset / range : 0);
  content_.At(content_.Position().x, offset);
}

void ScrollView::OnWheel(float notches) { ScrollTo(Offset() - notches * kWheelStep); }

void ScrollView::OnBeginDrag(const PointerEvent&) { offsetAtPress_ = Offset(); }

void ScrollView::OnDrag(const PointerEvent& event) {
  if (event.button != MouseButton::Left) return;
  // Measured from the press, not summed over events, so the content stays under the pointer after
  // it returns from beyond an end.
  ScrollTo(offsetAtPress_ + GetNode().FromScreen(event.position).y - GetNode().FromScreen(event.pressPosition).y);
}

void ScrollView::LateUpdate(float) {
  // Clamps again after the content or the view has changed height.
  ScrollTo(Offset());
  if (!bar_) return;
  const bool scrolls = MaxOffset() > 0;
  bar_->GetNode().SetActive(scrolls);
  // A view of 400 over content of 8000 gives 0.05, raised to 0.1.
  if (scrolls) bar_->SetHandleShare(std::max(GetNode().Size().y / content_.Size().y, kSmallestHandleShare));
}

}  // namespace lantern::engine
