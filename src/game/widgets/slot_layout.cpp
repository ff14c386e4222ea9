/*
 * Builds the node tree of a card slot once and restyles it for whichever list the slot joins.
 * BuildSlot adds the parts and returns references to them. DressSlot then applies the sizes,
 * offsets and sprites that LookOf picks for the type, and can run again when the type changes.
 * FitBadges depends on the numbers shown, so it has to follow every change to them.
 */
#include "game/widgets/slot_layout.h"

#include "engine/animator.h"
#include "game/widgets/kit.h"
#include "game/widgets/slot_ui.h"

namespace lantern::game {
namespace {

constexpr float kBadgeHeight = 98;
// How far the badges stick out at the sides.
constexpr float kBadgeOverhang = 14;
constexpr float kBadgeGap = 6;

// What differs between the lists.
struct SlotLook {
  Vec2 size = SlotUI::kSize;
  float bgAlpha = 250.f / 255;
  float iconSize = 320;
  // The icon's box is drawn at iconSize times holderScale: 320 * 0.66 is about 211 units in a slot
  // of 250, and the catalogue's 230 * 0.92 comes to nearly the same.
  float holderScale = 0.66f;
  float holderY = 4;
  float badgeY = 34;
  // The lock hangs from the top edge. An offer's lock sits between its level badge and its stackable mark, so it is
  // smaller there; a card has room, but its top lies just under the shelf of offers above it.
  float lockSize = 116;
  float lockY = -8;
  // Counted upward from the bottom edge, so the tag's middle lies 24 units below it. The lock's
  // offset counts from the top edge.
  float priceY = -24;
  float priceScale = 1;
};

// A character or task offer.
constexpr SlotLook CardLook(float holderScale, float holderY, float badgeY) {
  return {.size = SlotUI::kCardSize,
          .bgAlpha = 0.3f,
          .holderScale = holderScale,
          .holderY = holderY,
          .badgeY = badgeY,
          .lockSize = 96,
          .lockY = -30};
}

// Fields that a case leaves out keep the SlotLook defaults, and types without a case use nothing
// but defaults.
SlotLook LookOf(SlotType type) {
  switch (type) {
    // The free tag hangs below the offer, clear of its numbers.
    case SlotType::Market:
      return {.bgAlpha = 0.3f, .holderScale = 0.7f, .lockSize = 84, .priceY = -62, .priceScale = 0.85f};
    case SlotType::Character: return CardLook(1.2f, 20, 76);
    case SlotType::Task: return CardLook(0.76f, 10, 34);
    case SlotType::Collection: return {.bgAlpha = 0, .iconSize = 230, .holderScale = 0.92f, .holderY = 0};
    default: return {};
  }
}

// Marks start hidden, and the box's position counts from the anchor, not from the middle of the
// slot.
Image& AddMark(Node& parent, std::string name, Sprite sprite, Vec2 anchor, Box box) {
  return AddBox(parent, std::move(name), box).Anchored(anchor).Hide().Attach<Image>(sprite);
}

// "changed" is a single pop of 0.26 seconds that ends at normal scale. "highlight" enlarges the
// icon by 8% and rocks it; its last key equals its first, so the loop has no jump.
Animator& AnimateIcon(Node& icon) {
  return icon.Attach<Animator>()
      .On("changed",
          Clip().Scale(icon,
                       {{0, {1, 1}}, {0.06f, {1.24f, 1.16f}, Ease::OutQuad}, {0.16f, {0.94f, 1.02f}}, {0.26f, {1, 1}}}))
      .While("highlight", Clip()
                              .Scale(icon, {{0, {1.08f, 1.08f}}})
                              .Rotation(icon, {{0, -3}, {0.6f, 3}, {1.2f, -3}})
                              .BlendIn(0.08f)
                              .Loop());
}

}  // namespace

SlotLayout BuildSlot(Node& root) {
  root.Attach<HitArea>();
  Node& group = root.Add("Body").Stretched();
  Image& bg = group.Add("Background").Stretched().Attach<Image>().Sliced(64);
  Node& selection = group.Add("Selection").Stretched(-32, -32).Hide();
  selection.Attach<Image>("ui/selection_glow").Sliced(96);
  Image& placeholder = AddMark(group, "Placeholder", {}, kCenter, {.size = {168, 168}});

  // The list's scale and offset go on the holder, because the animator writes absolute scales to
  // the icon inside and would overwrite them.
  Node& holder = group.Add("Holder");
  Image& icon = holder.Add("Icon").Attach<Image>().PreserveAspect();

  StatBadge& attack = AddStatBadge(group, Stat::Attack, {}, kBadgeHeight);
  StatBadge& life = AddStatBadge(group, Stat::Life, {}, kBadgeHeight);
  // Each badge is pivoted on its outer edge, so a longer number grows inward and shrinking leaves
  // the outer edge in place.
  attack.GetNode().Anchored(kBottomLeft).Pivoted(kLeft);
  life.GetNode().Anchored(kBottomRight).Pivoted(kRight);

  Label& amount = group.Add("Amount").Anchored(kTopRight).At(-58, -44).Attach<Label>("", 70).Bold();
  OverPicture(amount, kWhite);

  Node& level = AddMark(group, "Level", "ui/level_badge", kTopLeft, {{28, -26}, {84, 84}}).GetNode();
  Label& levelText = level.Add("Number").Attach<Label>("", 54).Tinted(theme::kPaper).Bold();

  Image& price = AddMark(group, "Price", {}, kBottom, {{0, -24}, {176, 88}}).Sliced({60, 0}, 0.9f);
  AddPicture(price.GetNode(), "ui/coin", {{-30, 0}, {62, 62}});
  Label& priceText = price.GetNode().Add("Number").At(34, 0).Attach<Label>("", 58).Tinted(theme::kPaper).Bold();

  // The values are matched to SlotLayout by position. Many neighbours are plain Node references,
  // so two swapped entries would still compile.
  return {group,
          bg,
          selection,
          placeholder,
          holder,
          icon,
          AnimateIcon(icon.GetNode()),
          attack,
          life,
          amount,
          level,
          levelText,
          price,
          priceText,
          AddMark(group, "Stackable", "ui/mark_stack", kTopRight, {{-32, -28}, {80, 80}}).GetNode(),
          AddMark(group, "NotForSale", "ui/mark_not_for_sale", kBottomRight, {{-40, 40}, {66, 66}}).GetNode(),
          AddMark(group, "Lock", "ui/lock", kTop, {{0, -8}, {116, 116}}).GetNode().With<PopIn>(1.6f, 1.f),
          AddMark(group, "Eaten", "ui/mark_eaten", kCenter, {.size = {170, 170}}).GetNode().With<PopIn>(0.5f, 1.f),
          AddMark(root, "Died", "ui/mark_died", kCenter, {.size = {150, 150}}).GetNode()};
}

// Applies every field of SlotLook on each call, so nothing of an earlier list's look remains. A
// new field needs a line here too.
void DressSlot(Node& root, const SlotLayout& ui, SlotType type) {
  const SlotLook look = LookOf(type);
  const bool market = type == SlotType::Market;
  root.Sized(look.size);
  ui.slotBg.SetSprite(market ? "ui/slot_market" : "ui/slot").Tinted(kWhite.WithAlpha(look.bgAlpha));
  ui.itemIconParent.At(0, look.holderY).Scaled(look.holderScale);
  ui.itemIcon.GetNode().Sized(Vec2(look.iconSize));
  ui.attackNumber.GetNode().At(-kBadgeOverhang, look.badgeY);
  ui.lifeNumber.GetNode().At(kBadgeOverhang, look.badgeY);
  ui.lockObj.At(0, look.lockY).Sized(Vec2(look.lockSize));
  // The only price that a market offer ever shows is that of a free one.
  ui.priceObj.SetSprite(market ? "ui/free_tag" : "ui/price_tag").GetNode().At(0, look.priceY).Scaled(look.priceScale);
}

void FitBadges(const SlotLayout& ui, float slotWidth) {
  Node& attack = ui.attackNumber.GetNode();
  Node& life = ui.lifeNumber.GetNode();
  const float needed = attack.Size().x + life.Size().x + kBadgeGap;
  const float room = slotWidth + 2 * kBadgeOverhang;
  // With a width of 250 there is room for 278. Badges of 160 and 140 need 306 with the gap, so
  // both scale to about 0.91. A lone badge gets 1, which also undoes an earlier shrink.
  const float scale = attack.IsActive() && life.IsActive() && needed > room ? room / needed : 1;
  attack.Scaled(scale);
  life.Scaled(scale);
}

}  // namespace lantern::game
