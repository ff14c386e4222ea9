#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "harness/test_game.h"

namespace lantern::test {

// The dice of the tests that play at random: the same seed gives the same throws on every machine.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  // From 0 to `count` - 1.
  int Below(int count) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(count)); }
  // From `low` to `high`.
  float Between(float low, float high) { return low + (high - low) * Unit(); }
  bool Chance(float probability) { return Unit() < probability; }
  template <class T>
  const T& Pick(const std::vector<T>& from) {
    return from[Below(static_cast<int>(from.size()))];
  }

 private:
  float Unit() { return static_cast<float>(engine_() >> 40) / static_cast<float>(1ULL << 24); }

  std::mt19937_64 engine_;
};

// A player who knows nothing of the game. It clicks, drags with either button, taps, scrolls, types and presses keys,
// anywhere, through the same hit testing and events as a person, and sometimes just watches. Most of its aims are at
// what would take the pointer there, so that it goes deep into the screens as well as wide over them.
class Monkey {
 public:
  Monkey(TestGame& game, std::uint64_t seed) : game_(game), dice_(seed) {}

  // One gesture, which steps the game by at least a frame.
  void Act();
  // The latest gestures, oldest first, to tell how the game came to where it is.
  std::string Trail() const;
  // Sums up every gesture so far and what it met, so that two plays can be compared.
  std::uint64_t Digest() const { return digest_; }

 private:
  // Most often at something that takes the pointer, or for a drag, something that can be dragged.
  Driver::Aim Aim(bool toDrag = false);
  Vec2 AnyPoint();
  // A point that no part of the interface covers, when one is found soon.
  Vec2 BareGround();
  MouseButton AnyButton() { return dice_.Chance(0.8f) ? MouseButton::Left : MouseButton::Right; }
  void Drag();
  void Hold();
  void Touch();
  void PressAnyKey();
  void TypeAnything();
  void Note(std::string gesture);

  TestGame& game_;
  Dice dice_;
  std::deque<std::string> trail_;
  std::uint64_t digest_ = 0;
};

// Every shown node that would take a press at its middle and does something with it, in drawing order.
std::vector<Node*> LiveNodes(TestGame& game);

// Leads the game from wherever it is back to the main menu as a player who wants to go home would: Escape, and the
// buttons that close, leave or go on, while the records play out. Then it starts a story run and waits until the
// preparation screen takes input. Nothing when that works, and otherwise what went wrong.
std::optional<std::string> GoHomeAndPlayAgain(TestGame& game);

}  // namespace lantern::test
