#include "game/stage/floating_text.h"

#include <algorithm>

#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

constexpr float kIconSize = 78;
constexpr float kIconGap = 8;
constexpr float kScreenMargin = 24;
constexpr float kRise = 60;
constexpr float kPopFromScale = 0.4f;
constexpr float kPopSeconds = 0.16f;
// Shares of the lifetime.
constexpr float kLongestPop = 0.3f;
constexpr float kFadeFrom = 0.78f;
// How many lines above (or below) its place a text tries, in this order, when the place is taken.
constexpr float kDodges[] = {0, 1, 2, -1, 3, -2, 4, -3};

}  // namespace

FloatingText::FloatingText()
    : content_(GetNode().Add("Content").Stretched()),
      icon_(AddPicture(content_, {}, {.size = Vec2(kIconSize)})),
      label_(content_.Add("Label").Docked(kRight).Attach<Label>().Aligned(kRight)) {
  icon_.GetNode().Docked(kLeft);
}

void FloatingText::Float(const Message& message, Vec2 position, float seconds) {
  icon_.SetSprite(message.icon).GetNode().SetActive(static_cast<bool>(message.icon));
  label_.SetText(message.text).SetSize(message.size).Bold(message.bold).Tinted(message.color);
  // Light words need a dark edge; the red of a wound stands out best against a light one.
  label_.Outlined(message.bold ? theme::kPaper : theme::kInk, std::min(message.size / 8, 13.f));

  const float width = label_.PreferredWidth() + (message.icon ? kIconSize + kIconGap : 0);
  Node& node = GetNode().Scaled(1).Sized(width, std::max(message.size * 0.9f, kIconSize + kIconGap)).BringToFront();
  node.At(FreePlace(node.PositionForWorld(position) + Vec2(0, kRise)));
  age_ = 0;
  lifetime_ = seconds;
  Pose();
}

Vec2 FloatingText::FreePlace(Vec2 wanted) const {
  const Node& layer = *GetNode().Parent();
  const Vec2 size = GetNode().Size();
  const Vec2 reach = glm::max((layer.Size() - size) / 2.f - kScreenMargin, Vec2(0));
  const std::vector<Node*> texts = layer.Children();
  const auto isFree = [&](Vec2 place) {
    return std::none_of(texts.begin(), texts.end(), [&](const Node* other) {
      return other != &GetNode() && other->IsActive() &&
             !Rect::Around(place, size - 1.f).Intersection(Rect::Around(other->Position(), other->Size())).Empty();
    });
  };
  for (const float lines : kDodges) {
    const Vec2 place = glm::clamp(glm::clamp(wanted, -reach, reach) + Vec2(0, lines * size.y), -reach, reach);
    if (isFree(place)) return place;
  }
  return glm::clamp(wanted, -reach, reach);
}

void FloatingText::Update(float dt) {
  age_ += dt;
  Pose();
}

void FloatingText::Pose() {
  const float life = std::min(age_ / lifetime_, 1.f);
  const float pop = std::min(age_ / std::min(kPopSeconds, lifetime_ * kLongestPop), 1.f);
  content_.At(0, kRise * (ApplyEase(Ease::OutCubic, life) - 1))
      .Scaled(glm::mix(kPopFromScale, 1.f, ApplyEase(Ease::OutBack, pop)))
      .SetAlpha(std::min((1 - life) / (1 - kFadeFrom), 1.f));
}

}  // namespace lantern::game
