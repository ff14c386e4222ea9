/*
 * Builds the node tree of a card in one of two shapes and later fits its height to its texts.
 * PlanOf holds the measures that differ between the shapes, and both BuildItemTip and Fit read
 * them, so a change there reaches both. The build fixes the widths but leaves the root, the
 * description and the terms without height; Fit must run after texts or active flags change.
 */
#include "game/widgets/item_tip_layout.h"

#include <algorithm>

#include "engine/animator.h"
#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

constexpr int kStacksText = 110000501;

constexpr float kMargin = 44;
constexpr float kLevelWidth = 170;
constexpr float kKindHeight = 56;
constexpr float kTermsMargin = 20;
constexpr float kTermsPadding = 22;
// The theme's sizes are meant for the screen.
constexpr float kBodyText = theme::kBodyText / ItemTipLayout::kScale;
constexpr float kSmallText = theme::kSmallText / ItemTipLayout::kScale;

// Measured from the top left corner, rightwards and downwards.
struct Plan {
  float width;
  Vec2 pictureCentre;
  float pictureSize;
  float badgeHeight;
  Vec2 textCorner;
  Vec2 textAlignment;
};

constexpr Plan PlanOf(ItemTipShape shape) {
  if (shape == ItemTipShape::Choice) return {800, {400, 350}, 360, 124, {kMargin, 560}, kTop};
  return {960, {146, 262}, 200, 84, {286, 156}, kTopLeft};
}

Node& AddFromCorner(Node& parent, std::string name, Vec2 corner, Vec2 size) {
  // Plans count downwards while a node's y grows upwards, hence the minus.
  return parent.Add(std::move(name)).Docked(kTopLeft).At(corner.x, -corner.y).Sized(size);
}

Label& AddHeaderLabel(Node& root, std::string name, float left, float width, float textSize) {
  Label& label = AddFromCorner(root, std::move(name), {left, 14}, {width, 104}).Attach<Label>("", textSize);
  return label.Tinted(theme::kPaper).ShrinkToFit(theme::kSmallestText);
}

Node& AddStacksNote(Node& root) {
  Node& note = root.Add("Stackable").Docked(kTopRight).At(-kMargin + 6, -156).Sized(190, kKindHeight);
  AddText(note, kStacksText, {{-32, 0}, {126, kKindHeight}}, kSmallText, theme::kSoftInk).Aligned(kRight);
  AddPicture(note, "ui/mark_stack", {{68, 0}, Vec2(kKindHeight)});
  return note;
}

}  // namespace

ItemTipLayout BuildItemTip(Node& root, ItemTipShape shape) {
  const Plan plan = PlanOf(shape);
  root.Sized(plan.width, 0);
  root.Add("Shadow").Stretched().At(8, -14).Attach<Image>("ui/plate").Sliced(40).Tinted(kBlack.WithAlpha(0.35f));
  Image& bg = root.Add("Card").Stretched().Attach<Image>("ui/site_0").Sliced({64, 64}, {64, 152});

  Image& emblem = AddFromCorner(root, "Emblem", {26, 16}, {100, 100}).Attach<Image>();
  // The width of 0 is a placeholder that Fit replaces, as it depends on whether the level is
  // shown.
  Label& name = AddHeaderLabel(root, "Name", 140, 0, 58).Bold().Aligned(kLeft).Outlined(theme::kInk, 3.5f);
  Label& level = AddHeaderLabel(root, "Level", plan.width - kMargin - kLevelWidth, kLevelWidth, 40).Aligned(kRight);

  // Holds the picture and the texts apart from the header, so that Fit can shift them down as one.
  Node& body = root.Add("Body").Stretched();
  const Vec2 pictureSize(plan.pictureSize);
  Node& picture = AddFromCorner(body, "Picture", plan.pictureCentre, pictureSize).Pivoted(kCenter);
  AddPicture(picture, "ui/glow", {.size = pictureSize * 1.3f}).Tinted(theme::kGold.WithAlpha(0.55f));
  Node& icons = picture.Add("Icons");
  Image& shadow = AddPicture(icons, {}, {Vec2(1, -1) * plan.pictureSize / 36.f, pictureSize});
  shadow.Tinted(kBlack.WithAlpha(0.18f));
  Image& icon = AddPicture(icons, {}, {.size = pictureSize});
  // The clip scales the node that holds both icon and shadow, so they pop together while the glow
  // and the badges stay still.
  Animator& pop = icons.Attach<Animator>().On(
      "Pop", Clip().Scale(icons, {{0, {0.7f, 0.7f}}, {0.14f, {1.12f, 1.12f}, Ease::OutQuad}, {0.26f, {1, 1}}}));

  // Fit repeats the factor 0.42 to find the lower edge of the badges, so the two must change
  // together.
  const Vec2 badgeAt{plan.pictureSize * 0.33f, -plan.pictureSize * 0.42f};
  StatBadge& attack = AddStatBadge(picture, Stat::Attack, {-badgeAt.x, badgeAt.y}, plan.badgeHeight);
  StatBadge& life = AddStatBadge(picture, Stat::Life, badgeAt, plan.badgeHeight);

  const float textWidth = plan.width - kMargin - plan.textCorner.x;
  Label& kind = AddFromCorner(body, "Kind", plan.textCorner, {textWidth, kKindHeight}).Attach<Label>("", kSmallText);
  kind.Tinted(theme::kSoftInk).Aligned({plan.textAlignment.x, 0.5f});
  Label& description = AddFromCorner(body, "Description", plan.textCorner + Vec2(0, kKindHeight + 6), {textWidth, 0})
                           .Attach<Label>("", kBodyText);
  description.Tinted(theme::kInk).Wrapped().Aligned(plan.textAlignment);

  Node& terms = root.Add("Terms").Docked(kBottom).At(0, kTermsMargin).Sized(plan.width - 2 * kTermsMargin, 0);
  terms.Attach<Image>("ui/panel_inset").Sliced(32);
  Label& termsText = terms.Add("Text").Stretched(kTermsPadding + 4, kTermsPadding).Attach<Label>("", kSmallText);
  termsText.Tinted(theme::kDarkWood).Wrapped().Aligned(kLeft);

  // Filled by position in the order of the struct's fields. Neighbours such as shadow and icon
  // share a type, so swapping them would still compile.
  return {shape, bg,          emblem, name,     level, shadow, icon, pop, attack, life, AddStacksNote(root),
          kind,  description, terms,  termsText};
}

void ItemTipLayout::Fit(float leastHeight) const {
  const Plan plan = PlanOf(shape);
  Node& name = itemName.GetNode();
  const float levelWidth = itemLevel.GetNode().IsActive() ? kLevelWidth : 0;
  // A tooltip's name starts at 140, so it gets 960 - 44 - 170 - 140 = 606 beside a level and 776
  // without one.
  name.Sized(plan.width - kMargin - levelWidth - name.Position().x, name.OwnSize().y);

  Node& description = itemDescription.GetNode();
  description.Sized(description.OwnSize().x, itemDescription.PreferredHeight());
  const float pictureBottom = plan.pictureCentre.y + plan.pictureSize * 0.42f + plan.badgeHeight / 2;
  // The description's y is negative, so subtracting it gives the lower edge. In a tooltip it
  // starts at 218: a text 100 high ends at 318, the badges end at 388, and the height becomes 388
  // + 40 = 428.
  float height = std::max(description.Size().y - description.Position().y, pictureBottom) + kMargin - 4;

  if (terms.IsActive()) {
    terms.Sized(terms.OwnSize().x, termsText.PreferredHeight() + 2 * kTermsPadding + 1);
    // The strip stands 20 above the card's bottom edge, so the 40 already added below the body and
    // these 10 leave a gap of 30 between them.
    height += terms.Size().y + kTermsMargin / 2;
  }
  // Of the room to spare, a little more goes below the body than above it.
  const float spare = std::max(leastHeight - height, 0.f);
  // With 100 to spare the body moves down by 40 and 60 stay below it.
  description.Parent()->At(0, -0.4f * spare);
  // This parent is the root; the shadow, the card picture and the body are stretched over it and
  // follow its new height.
  terms.Parent()->Sized(plan.width, height + spare);
}

}  // namespace lantern::game
