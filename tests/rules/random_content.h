#pragma once

#include "model/chance.h"
#include "model/content.h"

namespace lantern::test {

// Cards, dialogs and teams that make no sense: every member of the four vocabularies and values that are none, lists
// that are too short, identifiers that name nothing, and numbers at the ends of their range.
class RandomContent {
 public:
  explicit RandomContent(Random& random) : random_(random) {}

  Content MakeContent();
  TeamData MakeTeam(int turn);
  int AnyItemID();
  // Mostly small.
  int AnyNumber();

 private:
  bool OneIn(int n) { return random_.Range(0, n) == 0; }
  template <typename E>
  E AnyMember();
  template <typename Make>
  auto ListOf(int most, Make make);
  FuncNumber MakeFormula(int base);
  ActionUnit MakeAct();
  ItemDetails MakeCard(int itemID);
  ItemPtr MakeEntry();

  Random& random_;
};

}  // namespace lantern::test
