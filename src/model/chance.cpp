/*
 * Draws random numbers and builds the rules' chance helpers on them. Every draw goes through Next,
 * which advances the one state, so an added or dropped draw shifts all later results of a seed.
 */
#include "model/chance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

namespace lantern {

Random::Random() {
  std::random_device device;
  state_ = std::uint64_t{device()} << 32 | device();
}

// SplitMix64. The standard distributions differ between libraries, which would make seeded runs differ too.
std::uint32_t Random::Next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  // The upper half of the 64-bit product is the offset: with a span of 6, a draw of 2147483648
  // gives 3.
  return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

float Random::Range(float low, float high) {
  const double share = static_cast<double>(Next()) / std::numeric_limits<std::uint32_t>::max();
  return std::lerp(low, high, static_cast<float>(share));
}

// A rate of 1 or more always succeeds, since the draw never exceeds 1.
bool DataAnalysis::GetRateResult(Random& random, float rate) { return rate >= random.Range(0.f, 1.f); }

std::vector<int> DataAnalysis::GetRandomObjs(Random& random, int num, int totalNumber) {
  std::vector<int> pool(std::max(totalNumber, 0));
  std::iota(pool.begin(), pool.end(), 0);
  std::vector<int> drawn;
  for (int i = 0; i < num && !pool.empty(); ++i) {
    const auto pick = pool.begin() + random.Index(pool);
    drawn.push_back(*pick);
    // Taking the pick out of the pool keeps the results distinct.
    pool.erase(pick);
  }
  return drawn;
}

int DataAnalysis::GetInt(float value, bool up) {
  if (std::isnan(value)) return 0;
  using Limits = std::numeric_limits<int>;
  // A double holds both limits of int exactly; a float would round the upper one out of range.
  return static_cast<int>(std::clamp<double>(up ? std::ceil(value) : std::floor(value), Limits::min(), Limits::max()));
}

}  // namespace lantern
