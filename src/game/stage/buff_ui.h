#pragma once

#include "engine/input_events.h"
#include "game/widgets/kit.h"
#include "model/view_data.h"

namespace lantern::game {

// The icon of one buff of a fighter, with the number of its stacks. Pointing at it explains the buff.
class BuffUI : public Component, public HoverHandler {
 public:
  static constexpr float kSize = 76;

  BuffUI();

  void SetBuff(const Buff& buff);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 private:
  Image& icon_;
  Label& numberText_;
  BuffType buffType_ = BuffType::Strength;
};

}  // namespace lantern::game
