#pragma once

#include "game/common.h"

namespace lantern::engine {
class Image;
class Label;
}  // namespace lantern::engine

namespace lantern::game {

enum class Stat { Attack, Life };

// The attack burst or the life shield with its number. It sizes its own node, which widens about its pivot for three
// and four digits, and it jumps when the number changes.
class StatBadge : public Component {
 public:
  StatBadge(Stat stat, float height);

  // A temporary value, one that holds for this battle only, has its own colours and an hourglass.
  void SetValue(int value, bool temporary = false);
  int GetValue() const { return value_; }

 private:
  void ShowNumber();

  Stat stat_;
  float height_;
  int value_ = 0;
  Image& face_;
  Label& number_;
  Node& tempMark_;
};

// On a new child named "Attack" or "Life".
StatBadge& AddStatBadge(Node& parent, Stat stat, Vec2 at, float height);

}  // namespace lantern::game
