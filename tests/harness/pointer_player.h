#pragma once

#include <string_view>
#include <vector>

#include "harness/test_game.h"

namespace lantern {
struct ItemDetails;
}

namespace lantern::game {
class SlotUI;
}

namespace lantern::test {

// Plays a run as a person would: it reads the widgets and the cards they show, and acts with the pointer alone.
// It plays simply rather than well, and expects the tutorial to be over. It throws when the game stops answering.
class PointerPlayer {
 public:
  explicit PointerPlayer(TestGame& game) : game_(game) {}

  // Shops, fights, and returns when the next turn takes input or the run is over.
  void PlayTurn();
  // Recruits, buys, does the tasks and refreshes until the money is spent.
  void Shop();
  // Presses the fight button, turns the speed up and dismisses the result.
  void Fight();
  // Waits for the records, and meanwhile answers the pick-one panel, the houses and the result tip.
  void Settle();

  // The number that a part of the preparation screen shows, such as "Money" or "Wins".
  int Read(std::string_view part);

 private:
  Node& Part(std::string_view name);
  std::vector<SlotUI*> Slots(std::string_view list);
  bool CanReach(const Node& node);
  bool AnswerHouse();
  void Drop(const SlotUI& slot, Driver::Aim target);

  void Recruit();
  void DoTasks();
  void BuyOffers();
  void UseBag();
  // Where the card does some good at once, or null.
  const Node* UseFor(const ItemDetails& card);

  TestGame& game_;
  bool triedHouse_ = false;
  int meals_ = 0;
};

}  // namespace lantern::test
