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
      plate_(AddPanel(content_, PanelStyle::Plate, {}).Tinted(kPlateColor).GetNode().Stretched()),
      icon_(AddPicture(content_, {}, {.size = Vec2(kIconSize)})),
      label_(content_.Add("Label").Docked(kRight).At(-kPadding.x, 0).Attach<Label>().Aligned(kRight)) {
  icon_.GetNode().Docked(kLeft).At(kPadding.x, 0);
}

void FloatingText::Float(const Message& message, Vec2 position, float seconds) {
  icon_.SetSprite(message.icon).GetNode().SetActive(static_cast<bool>(message.icon));
  label_.SetText(message.text).SetSize(message.size).Bold(message.bold).Tinted(message.color);
  label_.Outlined(message.bold ? theme::kPaper : theme::kInk, message.bold ? kNumberOutline : message.size / 12);
  plate_.SetActive(!message.bold && !message.text.empty());

  const float width = label_.PreferredWidth() + (message.icon ? kIconSize + kIconGap : 0);
  const float height = std::max(message.size * kDigitHeight, kIconSize);
  Node& node = GetNode().Scaled(1).Sized(Vec2(width, height) + 2.f * kPadding).BringToFront();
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
    const Rect claimed = Rect::Around(place, size - 2.f * kPadding);
    return std::none_of(texts.begin(), texts.end(), [&](const Node* other) {
      return other != &GetNode() && other->IsActive() &&
             !claimed.Intersection(Rect::Around(other->Position(), other->Size())).Empty();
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
