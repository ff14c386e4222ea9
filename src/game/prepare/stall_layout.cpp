#include "engine/widgets/arranger.h"
#include "game/prepare/market_ui_move.h"
#include "game/prepare/merchant.h"
#include "game/prepare/prepare_layout.h"
#include "game/prepare/prepare_texts.h"
#include "game/widgets/empty_ui.h"

namespace lantern::game {
namespace {

namespace text = prepare_text;

constexpr Box kStall{{1090, 100}, {1640, 1560}};
constexpr float kCounterButtonHeight = 150;

// A point of the stall's picture, which counts from its top left corner.
constexpr Vec2 OnStall(float x, float y) { return {x - kStall.size.x / 2, kStall.size.y / 2 - y}; }

Image& AddNameBoard(Node& stall) {
  Node& board = Explained(AddBox(stall, "NameBoard", {OnStall(820, 144), {540, 116}}), text::kMarketTip);
  AddText(board.With<HitArea>(), text::kMarket, {{-55, 0}, {340, 116}}, theme::kHeadingText).Bold();
  return AddPicture(board, {}, {{185, 0}, {108, 108}});
}

Label& AddPriceSign(Node& stall) {
  Node& sign = Explained(AddBox(stall, "PriceSign", {OnStall(1428, 500), {196, 230}}), text::kPriceTip);
  sign.Rotated(-3).Attach<Image>("ui/pinned_paper").Sliced(96, 0.5f).Hittable();
  AddPicture(sign, "ui/coin", {{-40, 14}, {76, 76}});
  AddText(sign, text::kEach, {{0, -62}, {160, 60}}, theme::kSmallText, theme::kSoftInk);
  return AddLabel(sign, {{38, 14}, {76, 110}}, theme::kHeadingText, theme::kVermilion).Bold();
}

Button& AddCounterButton(Node& stall, std::string_view tag, float x, float width, const ButtonLook& look, int tipKey) {
  Button& button =
      AddButton(stall, fmt::format("{}Button", tag), {OnStall(x, 1470), {width, kCounterButtonHeight}}, look);
  Explained(button.GetNode().Tagged(std::string(tag)), tipKey);
  return button;
}

// Moves the button's word aside for a coin and the price.
Label& AddRefreshPrice(Button& refresh) {
  Node& word = refresh.GetNode().GetInChildren<Label>()->GetNode().At(-45, 8).Sized(290, 110);
  AddPicture(*word.Parent(), "ui/coin", {{146, 8}, {76, 76}});
  return AddLabel(*word.Parent(), {{242, 8}, {110, 110}}, theme::kButtonText).Bold().Aligned(kLeft);
}

}  // namespace

StallLayout BuildStall(Node& root) {
  Node& stall = AddBox(root, "Market", kStall).With<Image>("ui/market_stall").With<EmptyUI>().With<MarketUIMove>();
  Explained(AddBox(stall, "Merchant", {OnStall(1372, 1100), {432, 540}}).With<Merchant>(), text::kMerchantTip);
  AddPicture(stall, "ui/market_counter", {OnStall(820, 1445), {1640, 230}});

  Button& refresh =
      AddCounterButton(stall, "Refresh", 420, 640, {text::kRefresh, "ui/icon_refresh"}, text::kRefreshTip);
  return {.marketLevelIcon = AddNameBoard(stall),
          .marketPriceText = AddPriceSign(stall),
          .marketRefreshPriceText = AddRefreshPrice(refresh),
          // Sized for the most offers a row takes: five goods between the post and the price sign, and two
          // characters and two tasks left of the merchant, with room between neighbours for the marks they overhang.
          .marketTrans = stall.Add("Offers").At(OnStall(716, 522)).Scaled(0.84f).With<Row>(36.f),
          .characterSlotsTrans = stall.Add("Characters").At(OnStall(376, 945)).Scaled(0.92f).With<Row>(40.f),
          .taskSlotsTrans = stall.Add("Tasks").At(OnStall(897, 945)).Scaled(0.92f).With<Row>(18.f),
          .refreshBt = refresh,
          .lockItemBt = AddCounterButton(stall, kLockTag, 955, 370, {text::kLock, "ui/lock"}, text::kLockTip),
          .sellItemBt = AddCounterButton(stall, kSellTag, 1355, 370, {text::kSell, "ui/icon_sell"}, text::kSellTip)};
}

}  // namespace lantern::game
