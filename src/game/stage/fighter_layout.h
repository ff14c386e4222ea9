#pragma once

#include <vector>

#include "game/stage/puppet.h"

namespace lantern::game {

class SlotUI;
class StatBadge;

// The scale of all figures together.
inline constexpr float kPrepareFigureScale = 1.25f;
inline constexpr float kBattleFigureScale = 1.1f;

// The parts of one figure. Its origin is between its feet.
struct FighterLayout {
  Node& selectedUI;
  Image& sideRing;  // on the ground in battle, in the colour of its side
  Node& hover;      // grows under the pointer
  Node& stride;     // carries an attacker from further back to the front
  Node& flip;       // turns the puppet towards the other side
  Puppet puppet;
  Node& hitBox;
  Node& data;
  StatBadge& attack;
  StatBadge& life;
  Node& buffParent;
  Node& equipment;
  std::vector<SlotUI*> equipSlots;
};

FighterLayout BuildFighter(Node& root);

}  // namespace lantern::game
