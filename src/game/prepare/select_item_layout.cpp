/*
 * Builds the nodes of the pick-one panel and lays them out for however many cards are shown.
 * BuildSelectItem creates everything hidden, with three card widgets. ArrangeCards must then run
 * after the cards are filled and shown or hidden, since it measures those that are active.
 * MoveTray comes after it, because folding divides by the tray height that ArrangeCards sets.
 */
#include "game/prepare/select_item_layout.h"

#include <algorithm>

#include "engine/animator.h"
#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

constexpr int kHeadingKey = 110000510;

constexpr float kCardSpacing = 1080;
constexpr float kLeastCardHeight = 900;
constexpr float kTrayY = -20;
// Over the buttons under the stall, which are locked meanwhile.
constexpr Box kDock{{1090, -880}, {1640, 390}};
// Folding scales the tray to this height whatever the cards measure: a tray 1280 high is scaled by
// 320 / 1280 = 0.25.
constexpr float kFoldedHeight = 320;
constexpr float kFoldedShift = 220;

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

  Node& dock = AddPanel(content, PanelStyle::Dark, kDock).Hittable().GetNode().With<PopIn>(0.9f, 1.f);
  AddText(dock, kHeadingKey, {{-540, 0}, {400, 260}}, theme::kHeadingText, theme::kPaper).Bold().Wrapped();
  Node& tray = content.Add("Tray");
  Node& cards = tray.Add("Cards");
  Animator& pop =
      cards.Attach<Animator>().On("pop", Clip().Offset(cards, {{0, {0, -260}}, {0.4f, {0, 0}, Ease::OutBack}}));

  Button& fold = AddButton(content, "HideOrShow", {{0, -990}, {420, 150}}, {kHeadingKey, "ui/icon_eye_shut"});
  fold.GetNode().With<PopIn>(0.6f, 1.f);
  return {content, body, heading, dock, tray, pop, {AddChoice(cards, 0), AddChoice(cards, 1), AddChoice(cards, 2)},
          fold};
}

void SelectItemLayout::ArrangeCards() const {
  float height = kLeastCardHeight;
  float count = 0;
  for (const ItemTip* card : itemChoices) {
    // Hidden cards count neither towards the height nor towards the width of the row.
    if (!card->GetNode().IsActive()) continue;
    height = std::max(height, card->GetNode().Size().y);
    ++count;
  }
  for (ItemTip* card : itemChoices) {
    card->GrowTo(height);
    // The row is centred on the tray, which relies on the shown cards holding the first indexes.
    // Two cards stand at -540 and 540, three at -1080, 0 and 1080.
    card->GetNode().At((static_cast<float>(card->index) - (count - 1) / 2) * kCardSpacing, 0);
  }
  // With no card shown the height is still the least one, so the division in MoveTray does not
  // meet a zero.
  tray.Sized(count * kCardSpacing, height * ItemTipLayout::kScale);
  heading.At(0, std::min(kTrayY + tray.Size().y / 2 + 200, kCanvasSize.y / 2 - 110));
}

void SelectItemLayout::MoveTray(bool folded, float seconds) const {
  dock.SetActive(folded);
  Move(tray, folded ? kDock.at + Vec2(kFoldedShift, 0) : Vec2(0, kTrayY), seconds);
  Scale(tray, folded ? kFoldedHeight / tray.Size().y : 1, seconds);
}

}  // namespace lantern::game
