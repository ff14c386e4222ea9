#pragma once

#include "engine/widgets/mesh_graphic.h"
#include "game/common.h"

namespace lantern::game {

// Dims its whole rectangle but for a rounded hole that follows a target, and takes the pointer everywhere but on that
// target. Without one there is no hole.
class MaskSet : public MeshGraphic {
 public:
  // How far the hole reaches beyond the target on every side.
  static constexpr float kMargin = 10;

  // `cornerSegments` is 1 or more.
  MaskSet(Color color, float cornerRadius, int cornerSegments);

  void SetTarget(const Node* target);

  bool TakesPointerAt(Vec2 screen) const override { return !target_ || !target_->ContainsScreenPoint(screen); }

 protected:
  void FillMesh(Mesh& mesh, const Rect& rect) override;

 private:
  // After the tweens, so that the hole is never a frame behind its target.
  void LateUpdate(float) override { RefreshView(); }
  void RefreshView();
  void DrawHollowSquare(Mesh& mesh, const Rect& outer) const;

  Ref<const Node> target_;
  Rect targetBounds_;  // In local space; all zero for no hole.
  float cornerRadius_;
  int cornerSegments_;
};

}  // namespace lantern::game
