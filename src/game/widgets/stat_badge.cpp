/*
 * Shows a number over a face picture and fits the badge's node to its digits. SetValue picks the
 * sprites and calls ShowNumber when the number changes; ShowNumber alone sets the text, its size
 * and the node's width. The face is stretched over the node.
 */
#include "game/widgets/stat_badge.h"

#include <algorithm>
#include <array>

#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

// As shares of the badge's height.
struct Fit {
  float width;
  float textSize;
};
// Indexed by the length of the text minus one: at height 100, "12" gives a badge 116 wide with
// text of size 56. A minus sign counts as a digit, and longer texts use the last entry.
constexpr std::array<Fit, 4> kFitByDigits{{{1.11f, 0.62f}, {1.16f, 0.56f}, {1.38f, 0.52f}, {1.52f, 0.46f}}};

Sprite FaceSprite(Stat stat, bool temporary) {
  if (stat == Stat::Attack) return temporary ? "ui/badge_attack_temp" : "ui/badge_attack";
  return temporary ? "ui/badge_life_temp" : "ui/badge_life";
}

}  // namespace

StatBadge::StatBadge(Stat stat, float height)
    : stat_(stat),
      height_(height),
      face_(GetNode().Add("Face").Stretched().Attach<Image>(FaceSprite(stat, false))),
      number_(face_.GetNode().Add("Number").At(0, height * 0.02f).Attach<Label>().Bold()),
      tempMark_(face_.GetNode().Add("Temporary").With<Image>("ui/mark_temp").Hide()) {
  tempMark_.Anchored({stat == Stat::Attack ? 0.06f : 0.94f, 0.86f}).Sized(Vec2(height / 2));
  // SetValue(0) returns early while value_ is still 0, so the first zero has to be drawn here.
  ShowNumber();
}

void StatBadge::SetValue(int value, bool temporary) {
  // A blow may take more life than is left; what is left is then none.
  if (stat_ == Stat::Life) value = std::max(value, 0);
  face_.SetSprite(FaceSprite(stat_, temporary));
  tempMark_.SetActive(temporary);
  // The sprites are set before this test because the temporary flag can change while the number
  // stays the same.
  if (value == value_) return;
  value_ = value;
  ShowNumber();
  if (GetNode().IsShown()) Scale(face_.GetNode().Scaled(1.3f), 1, 0.2f);
}

void StatBadge::ShowNumber() {
  const std::string digits = std::to_string(value_);
  const Fit fit = kFitByDigits[std::min(digits.size(), kFitByDigits.size()) - 1];
  GetNode().Sized(height_ * fit.width, height_);
  OverPicture(number_.SetText(digits).SetSize(height_ * fit.textSize), kWhite);
}

StatBadge& AddStatBadge(Node& parent, Stat stat, Vec2 at, float height) {
  return parent.Add(stat == Stat::Attack ? "Attack" : "Life").At(at).Attach<StatBadge>(stat, height);
}

}  // namespace lantern::game
