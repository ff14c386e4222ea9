#pragma once

#include <vector>

#include "game/services/singleton.h"

namespace lantern::game {

// The arrow from a task card to the pointer: a chain of links that spread and grow towards its head.
class TargetingArrow : public Singleton<TargetingArrow> {
 public:
  static constexpr int NumPartsTargetingArrow = 10;

  TargetingArrow();

  void EnableArrow(Node& startPoint);
  void DisableArrow();

 private:
  void LateUpdate(float dt) override;

  Node& parts_;
  std::vector<Node*> arrow_;  // the head comes last
  Ref<Node> startPoint_;      // null while the arrow is off
};

}  // namespace lantern::game
