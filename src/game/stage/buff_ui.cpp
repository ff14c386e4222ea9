/*
 * Shows one buff and remembers its type, since the pointer handlers, which run later, need it to
 * tell the tooltip what to explain.
 */
#include "game/stage/buff_ui.h"

#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {

BuffUI::BuffUI()
    : icon_(GetNode().Sized(kSize, kSize).Attach<Image>().Hittable()),
      numberText_(OverPicture(AddLabel(GetNode(), {.at = {30, -22}}, theme::kSmallText)).Bold()) {}

void BuffUI::SetBuff(const Buff& buff) {
  buffType_ = buff.type;
  icon_.SetSprite(ToolTipUI::GetBuffIcon(buff.type));
  // A single stack goes without a number; from 2 on the label shows.
  numberText_.SetText(std::to_string(buff.number)).GetNode().SetActive(buff.number > 1);
}

void BuffUI::OnPointerEnter(const PointerEvent&) { ToolTipUI::Instance()->ShowBuffTip(buffType_); }

void BuffUI::OnPointerExit(const PointerEvent&) { ToolTipUI::Instance()->HideBuffTip(); }

}  // namespace lantern::game
