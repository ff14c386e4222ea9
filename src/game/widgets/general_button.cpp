#include "game/widgets/general_button.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "game/stage/audio_manager.h"

namespace lantern::game {
namespace {

constexpr Color kPaleTint = Rgb(0x9a948c);
constexpr float kPaleAlpha = 0.55f;

}  // namespace

GeneralButton::GeneralButton(const Look& look)
    : look_(look), face_(look.face ? *look.face : GetNode()), button_(*GetNode().Get<Button>()) {}

void GeneralButton::SetIcon(Sprite icon) {
  if (look_.icon) look_.icon->SetSprite(icon);
}

void GeneralButton::OnEnable() { Rest(); }

void GeneralButton::LateUpdate(float) {
  if (paled_ != button_.IsInteractable()) return;
  paled_ = !paled_;
  // The face stays opaque, so that a busy picture behind it does not show through.
  if (Image* image = face_.Get<Image>()) image->SetColor(paled_ ? kPaleTint : kWhite);
  // Paling never brightens a part that its owner has faded further, as a house does the label of an option it refuses.
  for (Node* part : face_.Children()) part->SetAlpha(paled_ ? std::min(part->Alpha(), kPaleAlpha) : 1);
  // A button that is switched off under the pointer ignores the pointer's leaving.
  if (paled_) Rest();
}

void GeneralButton::OnPointerEnter(const PointerEvent&) {
  if (!button_.IsInteractable()) return;
  ShowHovered(true);
  Scale(face_, 1.1f, 0.1f);
}

void GeneralButton::OnPointerExit(const PointerEvent&) {
  if (button_.IsInteractable()) Rest();
}

void GeneralButton::OnPointerClick(const PointerEvent& event) {
  if (!button_.IsInteractable() || event.button != MouseButton::Left) return;
  PlaySound(SoundName::Click);
  StartRoutine(Squash());
}

void GeneralButton::Rest() {
  StopAllRoutines();
  ShowHovered(false);
  Scale(face_.Scaled(0.97f, 1.03f), {1.03f, 0.97f}, 1).Eased(Ease::Linear).Looped(kForever, LoopMode::Yoyo);
}

void GeneralButton::ShowHovered(bool hovered) {
  if (look_.touchShowText && look_.text) look_.text->GetNode().SetActive(hovered);
  if (look_.littleHandObj) look_.littleHandObj->SetActive(hovered);
  if (!look_.controlColor) return;
  const auto [dark, light] = *look_.controlColor;
  for (Graphic* graphic : {look_.bg, look_.text, static_cast<Graphic*>(look_.icon)}) {
    if (graphic) graphic->SetColor(hovered ? light : dark);
  }
  if (look_.line) look_.line->SetColor(hovered ? dark : light);
}

Routine GeneralButton::Squash() {
  Scale(face_, 0.95f, 0.02f);
  co_await Seconds(0.02f);
  Scale(face_, 1.05f, 0.06f);
}

}  // namespace lantern::game
