/*
 * Plays a preparation phase by sending random commands to the seat. Each gesture draws one command
 * and two parameters from ranges sized by the current run, then deals with what the command may
 * have opened: first a pick-one panel, then a house dialog. Whether a gesture makes sense is not
 * checked here, so what comes of naming an empty slot is left to the rules.
 */
#include <array>

#include "autoplay/players.h"

namespace lantern::autoplay {
namespace {

constexpr int kGesturesPerTurn = 16;

// A command, and how many values each of its parameters can have.
struct Gesture {
  Command command;
  // Zero where the command has no such parameter: ManualRefreshMarket leaves both at 0, BagSell
  // the second.
  std::size_t range1 = 0;
  std::size_t range2 = 0;
};

void MakeGesture(Seat& seat, Random& random) {
  const CloudHandler& run = seat.run();
  const std::size_t market = run.offers.marketSlots.size(), tasks = run.offers.taskSlots.size();
  const std::size_t bag = run.player.bagSlots.size(), equipment = run.player.equipSlots.size();
  const std::size_t team = run.player.fighters.size();
  const std::array<Gesture, 12> gestures{{
      {Command::BuyToBag, market, bag},
      {Command::BuyToEquip, market, equipment},
      {Command::BuyToFighter, market, team},
      {Command::BagToBag, bag, bag},
      {Command::BagToFighter, bag, team},
      {Command::EquipToBag, equipment, bag},
      {Command::BagSell, bag},
      {Command::RecruitTeammate, run.offers.characterSlots.size(), kStands},
      {Command::ExchangeFighter, team, team},
      {Command::ManualRefreshMarket},
      {Command::BurnTask, tasks},
      {Command::BurnTaskWithBagItem, tasks, bag},
  }};
  const Gesture& gesture = gestures[random.Index(gestures)];
  const int para1 = random.Range(0, static_cast<int>(gesture.range1));
  seat.Send(gesture.command, para1, random.Range(0, static_cast<int>(gesture.range2)));
}

}  // namespace

void PlayRandomTurn(Seat& seat, Random& random) {
  for (int i = 0; i < kGesturesPerTurn; ++i) {
    MakeGesture(seat, random);
    if (!seat.choices().empty()) seat.Pick(random.Index(seat.choices()));
    while (seat.dialog()) {
      // An option whose textId is zero or less is not sent; the loop draws again, and ends once
      // Answer leaves no dialog open.
      const int option = random.Range(0, DialogPiece::kOptions);
      if (seat.dialog()->GetOption(option)->textId > 0) seat.Answer(option);
    }
  }
}

}  // namespace lantern::autoplay
