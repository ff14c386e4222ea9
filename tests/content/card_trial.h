#pragma once

#include <string>
#include <vector>

#include "rules/cloud_handler.h"
#include "rules/command_dispatcher.h"

namespace lantern::test {

// A small story game in which one card is tried out. It takes the steps and gives the readings that card_trials.txt
// explains, and reaches the rules by commands alone.
class CardTrial : private RulesHost {
 public:
  // `foes` reads "4/100 3/200": the attack and life of each opponent.
  CardTrial(int itemID, const std::string& foes, std::uint64_t seed);

  // These throw on a word that they do not know.
  void Do(const std::string& step);
  std::string Read(const std::string& reading) const;

 private:
  void TransferReply(std::vector<ViewData> records) override;
  void Send(Command command, int para1 = 0, int para2 = 0) { dispatcher_.TransferCommand(command, para1, para2); }
  const CloudHandler& run() const { return *dispatcher_.cloudHandler(); }
  // Puts a new item in the bag, and gives its slot.
  int Take(int itemID);
  int FreeBagSlot() const;
  void Buy(int itemID);
  void BurnTask();

  const int itemID_;
  Random random_;
  CommandDispatcher dispatcher_;
  ViewData now_;
  std::vector<ViewData> exchanges_;  // of the last battle, each as it began
  std::vector<int> choices_;
  int dialogId_ = 0;
};

}  // namespace lantern::test
