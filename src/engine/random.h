#pragma once

namespace lantern::engine {

// Chance for what is seen and heard; the rules have a generator of their own. Main thread only.

// Uniform between `min` and `max`.
float RandomFloat(float min, float max);
// Uniform from `min` to `max`, both included.
int RandomInt(int min, int max);
// For tests and tools; the game never fixes the seed.
void SeedRandom(unsigned seed);

}  // namespace lantern::engine
