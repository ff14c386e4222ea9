/*
 * Builds the button with the hide icon and text, then swaps both together as the panel folds.
 */
#include "game/widgets/fold_button.h"

#include "game/services/localization.h"
#include "game/widgets/general_button.h"

namespace lantern::game {
namespace {

constexpr int kHideKey = 130000001;
constexpr int kShowKey = 130000002;
constexpr const char* kIconHide = "ui/icon_eye_shut";
constexpr const char* kIconShow = "ui/icon_eye_open";

}  // namespace

FoldButton::FoldButton(Node& parent, Vec2 at, Vec2 size)
    : button_(AddButton(parent, "HideOrShow", {at, size}, {kHideKey, kIconHide})) {}

// The GeneralButton sits on the button's own node, while the text lies under its face and is
// searched for among the children.
void FoldButton::SetPanelShown(bool shown) const {
  GetNode().Get<GeneralButton>()->SetIcon(shown ? kIconHide : kIconShow);
  GetNode().GetInChildren<LocalizationText>()->SetLanguageID(shown ? kHideKey : kShowKey);
}

}  // namespace lantern::game
