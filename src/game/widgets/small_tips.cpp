/*
 * Sizes dark panels to fit their text. Each tip measures its label within a maximum width, gives
 * the label that size, then sets the panel to the content plus padding on both sides. ToastTip
 * adds a timed display by alpha.
 */
#include "game/widgets/small_tips.h"

#include <algorithm>

namespace lantern::game {
namespace {

constexpr Vec2 kPadding{62, 50};
constexpr float kTermIconSize = 96;
constexpr float kTermNameIndent = kTermIconSize + 20;
constexpr float kTermTextWidth = 760;
constexpr float kTermGap = 12;
constexpr float kToastTextWidth = 2000;

void AttachPanel(Node& node) { node.Attach<Image>("ui/panel_dark").Sliced(64, 0.75f); }

// The offset runs right and down from the padded top left corner, hence the minus signs on y.
Node& AddInside(Node& panel, std::string name, Vec2 offset) {
  return panel.Add(std::move(name)).Docked(kTopLeft).At(kPadding.x + offset.x, -kPadding.y - offset.y);
}

// Returns the size. The unit to spare keeps rounding from breaking a line anew.
Vec2 FitToText(Label& label, float maxWidth) {
  return label.GetNode().Sized(label.PreferredSize(maxWidth) + 1.f).Size();
}

}  // namespace

TextTip::TextTip(float maxTextWidth, Vec2 alignment)
    : maxTextWidth_(maxTextWidth), text_(GetNode().Add("Text").Attach<Label>("", theme::kBodyText)) {
  AttachPanel(GetNode());
  text_.Tinted(theme::kPaper).Wrapped().Aligned(alignment);
}

void TextTip::SetText(std::string_view text) {
  // Text measuring 300 by 40 gets a label of 301 by 41 and a panel of 425 by 141.
  GetNode().Sized(FitToText(text_.SetText(text), maxTextWidth_) + 2.f * kPadding);
}

DicTip::DicTip()
    : termIcon_(AddInside(GetNode(), "Icon", {0, 0}).Sized(Vec2(kTermIconSize)).Attach<Image>()),
      termName_(AddInside(GetNode(), "Name", {0, 0}).Sized(0, kTermIconSize).Attach<Label>("", theme::kButtonText)),
      description_(AddInside(GetNode(), "Text", {0, kTermIconSize + kTermGap}).Attach<Label>("", theme::kBodyText)) {
  AttachPanel(GetNode());
  termName_.Tinted(theme::kGold).Bold().Aligned(kLeft);
  description_.Tinted(theme::kPaper).Wrapped().Aligned(kTopLeft);
}

void DicTip::SetDicTip(Sprite icon, std::string_view name, std::string_view description) {
  termIcon_.SetSprite(icon);
  const float indent = icon ? kTermNameIndent : 0;
  termName_.SetText(name).GetNode().At(kPadding.x + indent, -kPadding.y);

  Vec2 content{name.empty() ? kTermIconSize : indent + termName_.PreferredWidth(), kTermIconSize};
  const Vec2 text = FitToText(description_.SetText(description), kTermTextWidth);
  // An empty description adds neither height nor gap. With an icon, a name 200 wide and a text of
  // 501 by 61, the content is 501 by 169 and the panel 625 by 269.
  if (!description.empty()) content = {std::max(content.x, text.x), content.y + kTermGap + text.y};
  GetNode().Sized(content + 2.f * kPadding);
}

// Hidden by alpha so that the node stays active and can run the routine.
ToastTip::ToastTip() : TextTip(kToastTextWidth, kCenter) { GetNode().SetAlpha(0); }

void ToastTip::ShowToast(std::string_view content, float seconds) {
  SetText(content);
  // Otherwise the countdown of an earlier toast would hide this one too soon.
  StopAllRoutines();
  StartRoutine(ToastCoroutine(seconds));
}

Routine ToastTip::ToastCoroutine(float seconds) {
  GetNode().SetAlpha(1);
  co_await Seconds(seconds);
  GetNode().SetAlpha(0);
}

}  // namespace lantern::game
