#pragma once

#include <vector>

namespace lantern {

class RulesHost;
struct FuncNumber;

// Bounds what one command can set off. Opponents come from strangers, and their programs may recurse or repeat
// without end. Once a bound is passed the budget is exhausted, and every further act is dropped.
class WorkBudget {
 public:
  static constexpr int kMaxNesting = 64;
  static constexpr int kMaxPerformances = 10'000;

  // One level of nesting, for as long as the object lives.
  class Nesting {
   public:
    explicit Nesting(WorkBudget& budget) : budget_(budget) {
      if (++budget_.depth_ > kMaxNesting) budget_.Exhaust();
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
    spent_ = 0;
    exhausted_ = false;
  }

  // Pays for one performance. False when it must be dropped.
  bool Spend() {
    if (!exhausted_ && ++spent_ > kMaxPerformances) Exhaust();
    return !exhausted_;
  }

  // Whether a loop inside a performance may start round `round`, counted from 0. The first is already paid for.
  bool Allows(int round) { return round == 0 || Spend(); }

  template <typename Body>
  void Repeat(int times, Body body) {
    for (int round = 0; round < times && Allows(round); ++round) body();
  }

  bool exhausted() const { return exhausted_; }

  // How many commands of this run passed a bound. Sound cards keep it at 0.
  int runawayCount() const { return runawayCount_; }

 private:
  void Exhaust();

  RulesHost& host_;
  int depth_ = 0;
  int spent_ = 0;
  int runawayCount_ = 0;
  bool exhausted_ = false;
  bool logged_ = false;
};

// The formulas that are being read just now, outermost first. A formula can read values that are formulas themselves.
struct OpenFormulas {
  // Fighters that all read each other would otherwise be read in every possible order.
  static constexpr int kMaxReadings = 64;

  std::vector<const FuncNumber*> stack;
  int readings = 0;  // since the outermost began
};

}  // namespace lantern
