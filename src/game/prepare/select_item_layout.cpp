#include "game/prepare/select_item_layout.h"

#include <algorithm>

#include "engine/animator.h"
#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

constexpr int kHeadingKey = 110000510;

constexpr float kCardSpacing = 1080;
constexpr float kLeastCardHeight = 960;
constexpr float kTrayY = -20;
constexpr float kFoldedScale = 0.33f;
// The bottom right corner of the folded cards, from that of the screen.
constexpr Vec2 kFoldedCorner{-500, 30};

ItemTip* AddChoice(Node& cards, int index) {
  return &cards.Add(fmt::format("Choice{}", index)).Hide().With<HitArea>().Attach<ItemTip>(ItemTipShape::Choice);
}

}  // namespace

SelectItemLayout BuildSelectItem(Node& root) {
  Node& content = root.Add("Content").Stretched().SetAlpha(0).Hide();
  Node& body = AddDimmer(content, "Body");
  Node& heading = body.Add("Heading").Sized(1500, 220);
  heading.Attach<Image>("ui/ribbon").Sliced({160, 0}, 1.25f);
  AddText(heading, kHeadingKey, {{0, 15}, {1100, 130}}, theme::kHeadingText, theme::kPaper).Bold();

  Node& tray = content.Add("Tray");
  Node& cards = tray.Add("Cards");
  Animator& pop =
      cards.Attach<Animator>().On("pop", Clip().Offset(cards, {{0, {0, -260}}, {0.4f, {0, 0}, Ease::OutBack}}));

  Button& fold = AddButton(content, "HideOrShow", {{-260, 130}, {420, 160}}, {kHeadingKey, "ui/icon_eye_shut"});
  fold.GetNode().Anchored(kBottomRight).With<PopIn>(0.6f, 1.f);
  return {content, body, heading, tray, pop, {AddChoice(cards, 0), AddChoice(cards, 1), AddChoice(cards, 2)}, fold};
}

void SelectItemLayout::ArrangeCards() const {
  float height = kLeastCardHeight;
  float count = 0;
  for (const ItemTip* card : itemChoices) {
    if (!card->GetNode().IsActive()) continue;
    height = std::max(height, card->GetNode().Size().y);
    ++count;
  }
  for (ItemTip* card : itemChoices) {
    card->GrowTo(height);
    card->GetNode().At((static_cast<float>(card->index) - (count - 1) / 2) * kCardSpacing, 0);
  }
  tray.Sized(count * kCardSpacing, height * ItemTipLayout::kScale);
  heading.At(0, std::min(kTrayY + tray.Size().y / 2 + 200, kCanvasSize.y / 2 - 110));
}

void SelectItemLayout::MoveTray(bool folded, float seconds) const {
  const Vec2 half = tray.Size() * kFoldedScale / 2.f;
  const Vec2 corner = content.LocalRect().Point(kBottomRight) + kFoldedCorner + Vec2(-half.x, half.y);
  Move(tray, folded ? corner : Vec2(0, kTrayY), seconds);
  Scale(tray, folded ? kFoldedScale : 1, seconds);
}

}  // namespace lantern::game
