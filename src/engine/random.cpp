/*
 * Draws all its numbers from one shared generator, built on first use and seeded from the device
 * until SeedRandom reseeds it.
 */
#include "engine/random.h"

#include <random>

namespace lantern::engine {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

float RandomFloat(float min, float max) {
  return min + (max - min) * std::uniform_real_distribution<float>()(Generator());
}

// Here min must not exceed max.
int RandomInt(int min, int max) { return std::uniform_int_distribution<int>(min, max)(Generator()); }

void SeedRandom(unsigned seed) { Generator().seed(seed); }

}  // namespace lantern::engine
