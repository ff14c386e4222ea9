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
// the way of the other texts under the same parent.
class FloatingText : public Component {
 public:
  struct Message {
    std::string text;
    Sprite icon;
    Color color = kWhite;
    float size = 72;
    bool bold = false;  // A bold number stands by itself; other texts lie on a dark plate.
  };

  FloatingText();

  // Starts afresh at a world point, and has faded after `seconds`.
  void Float(const Message& message, Vec2 position, float seconds);

 private:
  void Update(float dt) override;

  void Pose();
  // The nearest place to `wanted` at which this text can come to rest.
  Vec2 FreePlace(Vec2 wanted) const;

  Node& content_;
  Node& plate_;
  Image& icon_;
  Label& label_;
  float age_ = 0;
  float lifetime_ = 1;
};

}  // namespace lantern::game
