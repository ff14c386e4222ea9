/*
 * Draws the dragged card as one reused node that is hidden between drags. SetDragItem fills and
 * places it, LateUpdate moves and tilts it while it shows, and CancelDragItem hides it again.
 */
#include "game/prepare/cursor_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/services/resource_manager.h"
#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

constexpr Vec2 kIconSize{270, 270};
constexpr Vec2 kFigureSize{480, 600};

constexpr float kLeanPerSpeed = 0.005f;  // degrees for each canvas unit a second
constexpr float kMostLean = 18;
constexpr float kLeanRate = 14;  // how quickly the lean follows, per second

}  // namespace

CursorManager::CursorManager()
    : dragItem_(GetNode().Add("DragItem").With<PopIn>(0.75f, 1.f, 0.1f).Hide()),
      picture_(dragItem_.Attach<Image>().PreserveAspect()),
      amountText_(OverPicture(AddLabel(dragItem_, {{-20, 30}, {140, 110}}, theme::kHeadingText)).Bold()) {
  amountText_.GetNode().Anchored(kBottomRight);
}

void CursorManager::SetDragItem(const ItemDetails& item, int amount) {
  const ResourceManager& resources = *ResourceManager::Instance();
  const bool character = item.IsType(ItemType::Character);
  picture_.SetSprite(character ? resources.GetItemAnim(item) : resources.GetItemIcon(item));
  amountText_.SetText(std::to_string(amount)).GetNode().SetActive(amount >= 2);
  // Starts upright and at the pointer, so the last drag's lean is gone and the first frame
  // measures no jump.
  dragItem_.Sized(character ? kFigureSize : kIconSize).Rotated(0).AtScreen(GetEngine().GetInput().PointerPosition());
  dragItem_.Show();
}

void CursorManager::CancelDragItem() { dragItem_.Hide(); }

Node* CursorManager::GetObjectOnMousePos() const { return GetEngine().GetInput().ColliderUnderPointer(); }

void CursorManager::LateUpdate(float dt) {
  if (!dragItem_.IsActive() || dt <= 0) return;
  const Vec2 pointer = GetEngine().GetInput().PointerPosition();
  // Measured before the card moves, so it is the pointer's speed since the last frame. Moving
  // right at 2000 units a second gives a lean of -10 degrees; from 3600 on it stays at 18 either
  // way.
  const float speed = (pointer.x - dragItem_.ScreenPosition().x) / dt;
  const float lean = std::clamp(-speed * kLeanPerSpeed, -kMostLean, kMostLean);
  // The share is capped at 1, so a frame longer than 1/14 second lands on the lean and does not
  // overshoot it.
  dragItem_.AtScreen(pointer).Rotated(glm::mix(dragItem_.Rotation(), lean, std::min(kLeanRate * dt, 1.f)));
}

}  // namespace lantern::game
