#pragma once
// The game's one seeded random generator (--seed), so runs, tests and the bot are reproducible.
#include <cstdint>

namespace Random {
void InitState(uint32_t seed);
// Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
// Float in [0, 1].
float value();
}  // namespace Random
