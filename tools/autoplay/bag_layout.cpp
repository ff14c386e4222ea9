/*
 * Improves the order of the bag by trying swaps on a copy of it and sending a command only for
 * those that help. The copy keeps each card with its worth, taken once at the start. The score
 * adds up what every act gets from the neighbour it targets, and a swap that fails to raise it is
 * undone on the copy. Worn equipment stays where it is but still counts, since its acts can target
 * the bag slot above.
 */
#include "autoplay/bag_layout.h"

#include <array>

namespace lantern::autoplay {
namespace {

struct Placed {
  const ItemDetails* card = nullptr;
  double worth = 0;
};

using Row = std::array<Placed, kBagRowSize>;

// The bag, and under it the equipment.
struct Board {
  Row bag;
  Row worn;
  double typical = 0;
};

Placed At(const Row& row, int column) { return column >= 0 && column < kBagRowSize ? row[column] : Placed{}; }

// The neighbour that a target kind names, when it is of the kind asked for.
Placed Neighbour(const Board& board, const Row& row, int column, ActObject target) {
  using enum ActObject;
  // The row is told by its address, so it must be one of this very board's rows and not a copy.
  const bool inBag = &row == &board.bag;
  const Placed above = inBag ? Placed{} : board.bag[column], right = At(row, column + 1);
  const auto animal = [](Placed placed) {
    return placed.card && placed.card->IsType(ItemType::Animal) ? placed : Placed{};
  };
  const auto equipment = [](Placed placed) { return placed.card && IsEquipment(*placed.card) ? placed : Placed{}; };
  switch (target) {
    case UpItem: return above;
    case UpEquip: return equipment(above);
    case UpFreeAnimal: return animal(above);
    case DownItem: return inBag ? board.worn[column] : Placed{};
    case LeftItem: return At(row, column - 1);
    case RightItemForDestroy: return right;
    case RightEquip: return equipment(right);
    case RightAnimal:
    case RightFreeAnimal: return animal(right);
    default: return {};
  }
}

// What an act gains from its neighbour, below zero where the two are better apart. With a typical
// purchase at 6, a swallowing act scores -4 next to an animal worth 10 and 4 next to one worth 2.
// Equipment gives the full 6, as its own worth is not deducted.
double Fit(const Board& board, const ActionUnit& act, Placed neighbour) {
  if (!neighbour.card) return 0;
  if (SummonsFromBag(act)) return WaitsForSummons(*neighbour.card) ? neighbour.worth : 0;
  switch (act.actionType) {
    case ActType::Swallow:
    case ActType::SwallowAndRecord:
    case ActType::Boil: return IsEquipment(*neighbour.card) ? board.typical : board.typical - neighbour.worth;
    default: return neighbour.worth / 4;
  }
}

double Score(const Board& board) {
  double score = 0;
  for (const Row* row : {&board.bag, &board.worn}) {
    for (int column = 0; column < kBagRowSize; ++column) {
      const ItemDetails* card = (*row)[column].card;
      if (!card) continue;
      for (const ActionUnit& act : card->initialPlayResult) {
        score += Fit(board, act, Neighbour(board, *row, column, act.actionObject));
      }
    }
  }
  return score;
}

Board ReadBoard(const Side& side, const Appraiser& appraiser) {
  const auto place = [&](const Slot& slot) {
    return slot.empty() ? Placed{} : Placed{&slot.front(), appraiser.Worth(slot.front())};
  };
  Board board{.typical = appraiser.Typical()};
  for (int column = 0; column < kBagRowSize; ++column) board.bag[column] = place(*side.bagSlots[column]);
  for (const Slot* slot : side.equipSlots) board.worn[slot->GetEquipSlotsIndex()] = place(*slot);
  return board;
}

}  // namespace

void ArrangeBag(Seat& seat, const Appraiser& appraiser) {
  constexpr double kWorthAMove = 0.01;
  Board board = ReadBoard(seat.run().player, appraiser);
  double best = Score(board);
  for (bool improved = true; improved;) {
    improved = false;
    for (int from = 0; from < kBagRowSize; ++from) {
      for (int to = 0; to < kBagRowSize; ++to) {
        const ItemDetails *moved = board.bag[from].card, *other = board.bag[to].card;
        // Two filled slots are tried once, lower index first. The test for equal cards also rules
        // out swapping a slot with itself.
        if (!moved || (other && (to < from || other->itemID == moved->itemID))) continue;
        std::swap(board.bag[from], board.bag[to]);
        // Each swap that is kept raises the score by more than the margin, and the bag has a
        // finite number of orders, so the search ends.
        if (const double score = Score(board); score > best + kWorthAMove) {
          best = score;
          improved = true;
          seat.Send(Command::BagToBag, from, to);
        } else {
          std::swap(board.bag[from], board.bag[to]);
        }
      }
    }
  }
}

}  // namespace lantern::autoplay
