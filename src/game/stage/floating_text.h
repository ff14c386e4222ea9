#pragma once

#include <string>
#include <vector>

#include "game/common.h"

namespace lantern::engine {
class Image;
class Label;
}  // namespace lantern::engine

namespace lantern::game {

// A number or a few words, with an icon before them, that pops up, rises and fades. It keeps on the screen and out of
// the way of the other texts under the same parent, which fills the screen.
class FloatingText : public Component {
 public:
  static constexpr float kLeastRise = 52;

  struct Message {
    std::string text;
    Sprite icon;
    Color color = kWhite;
    float size = 72;
    bool bold = false;  // A bold number stands by itself; other texts lie on a dark plate.
    float rise = kLeastRise;
  };

  FloatingText();

  // Starts afresh at a world point, and has faded after `seconds`. It avoids the `obstacles`, in screen space.
  void Float(const Message& message, Vec2 position, float seconds, std::vector<Rect> obstacles);

 private:
  void Update(float dt) override;

  void Pose();
  // Where this text comes to rest: `rise` above `start`, or failing that as near to `start` as there is room.
  Vec2 FreePlace(Vec2 start, float rise, const std::vector<Rect>& obstacles) const;

  Node& content_;
  Node& plate_;
  Image& icon_;
  Label& label_;
  float rise_ = 0;
  float age_ = 0;
  float lifetime_ = 1;
};

}  // namespace lantern::game
