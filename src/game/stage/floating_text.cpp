/*
 * Pops up a message, lets it rise to a free place and fades it out. Float fills in the content,
 * measures it, picks the place and restarts the clock; after that Update only adds time, and Pose
 * works out offset, scale and alpha from age_, lifetime_ and rise_. The node stands at its final
 * place from the start and just content_ moves inside it, so later texts keep clear of where this
 * one will come to rest.
 */
#include "game/stage/floating_text.h"

#include <algorithm>

#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

constexpr float kIconSize = 78;
constexpr float kIconGap = 8;
constexpr Vec2 kPadding{22, 10};
constexpr Color kPlateColor = theme::kInk.WithAlpha(0.82f);
constexpr float kNumberOutline = 13;
constexpr float kScreenMargin = 24;
constexpr float kDigitHeight = 0.8f;  // of the text size
constexpr float kPopFromScale = 0.4f;
constexpr float kPopSeconds = 0.16f;
// Shares of the lifetime.
constexpr float kLongestPop = 0.3f;
constexpr float kRisenBy = 0.55f;
constexpr float kFadeFrom = 0.78f;
// How many lines above (or below) its place a text tries, in this order, when the place is taken.
constexpr float kDodges[] = {0, -1, 1, -2, 2, -3, 3, 4};

}  // namespace

FloatingText::FloatingText()
    : content_(GetNode().Add("Content").Stretched()),
      plate_(AddPanel(content_, PanelStyle::Plate, {}).Tinted(kPlateColor).GetNode().Stretched()),
      icon_(AddPicture(content_, {}, {.size = Vec2(kIconSize)})),
      label_(content_.Add("Label").Docked(kRight).At(-kPadding.x, 0).Attach<Label>().Aligned(kRight)) {
  icon_.GetNode().Docked(kLeft).At(kPadding.x, 0);
}

void FloatingText::Float(const Message& message, Vec2 position, float seconds, std::vector<Rect> obstacles) {
  icon_.SetSprite(message.icon).GetNode().SetActive(static_cast<bool>(message.icon));
  label_.SetText(message.text).SetSize(message.size).Bold(message.bold).Tinted(message.color);
  label_.Outlined(message.bold ? theme::kPaper : theme::kInk, message.bold ? kNumberOutline : message.size / 12);
  // An icon without words gets no plate.
  plate_.SetActive(!message.bold && !message.text.empty());

  // Measured after the text, size and weight are set, since the width depends on them. An icon
  // adds 78 + 8 = 86.
  const float width = label_.PreferredWidth() + (message.icon ? kIconSize + kIconGap : 0);
  // Text of size 72 needs 57.6, so the icon's 78 decides; a number of size 200 needs 160.
  const float height = std::max(message.size * kDigitHeight, kIconSize);
  Node& node = GetNode().Scaled(1).Sized(Vec2(width, height) + 2.f * kPadding).BringToFront();
  for (const Node* other : node.Parent()->Children()) {
    if (other != &node && other->IsActive()) obstacles.push_back(other->ScreenBounds());
  }
  const Vec2 start = node.PositionForWorld(position);
  node.At(FreePlace(start, message.rise, obstacles));
  // The way up is the distance to the place that was found, but at least kLeastRise, so a text
  // that had to dodge downwards still rises into place. std::clamp needs its bounds in order, so
  // message.rise must not be less than kLeastRise.
  rise_ = std::clamp(node.Position().y - start.y, kLeastRise, message.rise);
  age_ = 0;
  lifetime_ = seconds;
  // Sets the first pose at once, or a reused text would show its old one until the next Update.
  Pose();
}

Vec2 FloatingText::FreePlace(Vec2 start, float rise, const std::vector<Rect>& obstacles) const {
  const Vec2 size = GetNode().Size();
  // How far the centre may lie from the middle of the parent: with a parent 1000 wide and a text
  // of 300, 350 - 24 = 326. A text too large for the parent gets 0, which centres it and keeps the
  // bounds of the clamp in order.
  const Vec2 reach = glm::max((GetNode().Parent()->Size() - size) / 2.f - kScreenMargin, Vec2(0));
  const auto isFree = [&](Vec2 place) {
    // Its own padding does not count, so the rims of neighbouring texts may overlap a little.
    const Rect claimed = Rect::Around(place, size - 2.f * kPadding);
    return std::all_of(obstacles.begin(), obstacles.end(),
                       [&](const Rect& obstacle) { return claimed.Intersection(obstacle).Empty(); });
  };
  const auto above = [&](Vec2 place, float height) { return glm::clamp(place + Vec2(0, height), -reach, reach); };

  if (isFree(above(start, rise))) return above(start, rise);
  const Vec2 nearest = above(start, kLeastRise);
  // The steps are whole heights of the text. At a height of 98, the tries lie 52, -46 and 150 from
  // the start, and so on, each clamped to the screen.
  for (const float lines : kDodges) {
    if (const Vec2 place = above(nearest, lines * size.y); isFree(place)) return place;
  }
  // With every try taken, the text overlaps something near its start rather than not appearing.
  return nearest;
}

void FloatingText::Update(float dt) {
  age_ += dt;
  Pose();
}

void FloatingText::Pose() {
  const float life = std::min(age_ / lifetime_, 1.f);
  // A short text pops faster: a lifetime of 0.4 s allows 0.12 s, while from about 0.53 s on the
  // full 0.16 s applies.
  const float pop = std::min(age_ / std::min(kPopSeconds, lifetime_ * kLongestPop), 1.f);
  // The offset runs from -rise_ to 0 and is done at 55% of the lifetime. Alpha stays at 1 until
  // 78%, is 0.5 at 89% and reaches 0 at the end.
  content_.At(0, rise_ * (ApplyEase(Ease::OutCubic, std::min(life / kRisenBy, 1.f)) - 1))
      .Scaled(glm::mix(kPopFromScale, 1.f, ApplyEase(Ease::OutBack, pop)))
      .SetAlpha(std::min((1 - life) / (1 - kFadeFrom), 1.f));
}

}  // namespace lantern::game
