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

FoldButton::FoldButton(Node& parent, Vec2 at)
    : button_(AddButton(parent, "HideOrShow", {at, {420, 160}}, {kHideKey, kIconHide})) {}

void FoldButton::SetPanelShown(bool shown) const {
  GetNode().Get<GeneralButton>()->SetIcon(shown ? kIconHide : kIconShow);
  GetNode().GetInChildren<LocalizationText>()->SetLanguageID(shown ? kHideKey : kShowKey);
}

}  // namespace lantern::game
