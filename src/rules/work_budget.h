#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lantern {

class RulesHost;
struct FuncNumber;

// Bounds what one command can set off. Opponents come from strangers, and their programs may recurse or repeat
// without end. Once a bound is passed the budget is exhausted, and every further act is dropped.
//
// Variables are paid for too. A team-wide one reads every fighter's values, which may be formulas over team-wide
// variables themselves, and every record reads every card on show. Past the bound a variable reads 0, so a formula
// gives its base.
class WorkBudget {
 public:
  static constexpr int kMaxNesting = 64;
  static constexpr int kMaxPerformances = 10'000;
  static constexpr int kMaxReadingCost = 250'000;

  // One level of nesting, for as long as the object lives.
  class Nesting {
   public:
    explicit Nesting(WorkBudget& budget) : budget_(budget) {
      if (++budget_.depth_ > kMaxNesting) budget_.Exhaust(kRanAway);
    }
    ~Nesting() { --budget_.depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    WorkBudget& budget_;
  };

  explicit WorkBudget(RulesHost& host) : host_(host) {}

  void BeginCommand() {
    Renew();
    logged_ = false;
  }

  // Grants the full budget again within a command.
  void Renew() {
    mostReadings_ = mostReadings();
    spent_ = 0;
    readings_ = 0;
    exhausted_ = false;
  }

  // Pays for one performance. False when it must be dropped.
  bool Spend() {
    if (!exhausted_ && ++spent_ > kMaxPerformances) Exhaust(kRanAway);
    return !exhausted_;
  }

  // Pays for reading a variable that looks through `cost` values. False when it must read 0; that costs 1.
  bool Read(int cost) {
    if (readings_ > kMaxReadingCost) {
      ++readings_;
      return false;
    }
    readings_ += cost;
    if (readings_ <= kMaxReadingCost) return true;
    Exhaust(kReadTooMuch);
    return false;
  }

  // Whether a loop inside a performance may start round `round`, counted from 0. The first is already paid for.
  bool Allows(int round) { return round == 0 || Spend(); }

  template <typename Body>
  void Repeat(int times, Body body) {
    for (int round = 0; round < times && Allows(round); ++round) body();
  }

  bool exhausted() const { return exhausted_; }
  // The most that one grant of the budget paid for readings in this run, refused ones included.
  std::int64_t mostReadings() const { return std::max(mostReadings_, readings_); }

  // How many commands of this run passed a bound. Sound cards keep it at 0.
  int runawayCount() const { return runawayCount_; }

 private:
  static constexpr std::string_view kRanAway = "card programs ran away; the remaining acts are dropped";
  static constexpr std::string_view kReadTooMuch =
      "card formulas read too many values; the remaining acts are dropped, and variables read 0";

  void Exhaust(std::string_view why);

  RulesHost& host_;
  int depth_ = 0;
  int spent_ = 0;
  std::int64_t readings_ = 0;
  std::int64_t mostReadings_ = 0;
  int runawayCount_ = 0;
  bool exhausted_ = false;
  bool logged_ = false;
};

// The formulas that are being read just now, outermost first. A formula can read values that are formulas themselves.
struct OpenFormulas {
  // Fighters that all read each other would otherwise be read in every possible order. Past this many readings a
  // variable reads 0, as past the command's budget.
  static constexpr int kMaxReadings = 64;

  std::vector<const FuncNumber*> stack;
  int readings = 0;  // since the outermost began
};

}  // namespace lantern
