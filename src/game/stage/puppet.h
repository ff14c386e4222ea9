#pragma once

#include "game/common.h"

namespace lantern::engine {
class Animator;
class Image;
}  // namespace lantern::engine

namespace lantern::game {

// The paper puppet of a figure, facing right with its feet on the origin: what it looks like and how it moves.
struct Puppet {
  enum class Build { Person, Animal };

  // The picture of a person.
  static constexpr Vec2 kSize{400, 500};

  // Builds it on `root`.
  static Puppet Add(Node& root);

  void SetPicture(Sprite sprite, Build build) const;
  // The height of its picture above the ground.
  float Height() const;

  // Has the triggers "attack", "attacked", "flyOut", "eat", "summoned", "die", "harm" and "harmed", and the float
  // "hold" for a weapon in the hand.
  Animator& animator;
  Node& shadow;
  Node& mover;  // carries the body and the trail
  Node& trail;
  Node& body;     // leans and squashes about the feet
  Node& spinner;  // turns about the middle
  Image& picture;
  Image& helmet;
  Image& weapon;
  Image& ghost;  // what is seen of it dying, when the body is already hidden
};

}  // namespace lantern::game
