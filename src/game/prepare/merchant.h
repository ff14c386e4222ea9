#pragma once

#include <vector>

#include "engine/input_events.h"
#include "game/services/singleton.h"

namespace lantern::engine {
class Animator;
}

namespace lantern::game {

// The stall keeper. Cards are dropped on him; he bows over a sale and throws its coins.
// He fills his node, whose bottom edge belongs behind the counter.
class Merchant : public Singleton<Merchant>, public HoverHandler {
 public:
  Merchant();

  void SellItem();
  void PlayGetCoinEffect(int amount) { StartRoutine(ThrowCoins(amount)); }

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 private:
  void OnDisable() override;
  Routine ThrowCoins(int amount);
  Routine ThrowCoin();

  Node& goldProducePos_;
  Animator& merchantAnim_;
  std::vector<Node*> flyingCoins_;
};

}  // namespace lantern::game
