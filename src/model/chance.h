#pragma once

#include <cstdint>
#include <vector>

namespace lantern {

// The source of all chance. The same seed gives the same draws on every machine; the game itself never fixes one.
class Random {
 public:
  Random();
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // From `low` up to but not including `high`; `low` when that leaves nothing.
  int Range(int low, int high);
  // From `low` to `high`, both included.
  float Range(float low, float high);
  // An index into a list that is not empty.
  template <class List>
  int Index(const List& list) {
    return Range(0, static_cast<int>(list.size()));
  }

 private:
  std::uint32_t Next();

  std::uint64_t state_;
};

// The chance and rounding helpers of the rules.
struct DataAnalysis {
  // True with the probability `rate`.
  static bool GetRateResult(Random& random, float rate);
  // Up to `num` distinct indexes below `totalNumber`, in the order drawn.
  static std::vector<int> GetRandomObjs(Random& random, int num, int totalNumber);
  // Rounds up or down, saturating; what is not a number gives 0.
  static int GetInt(float value, bool up);
};

}  // namespace lantern
