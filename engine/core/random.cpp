#include "engine/core/random.hpp"

#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(12345u);
    return gen;
}
}  // namespace

namespace Random {
void InitState(uint32_t seed) { Generator().seed(seed); }

// The generator's numbers are the same with every standard library, but the mapping of a
// distribution onto a range is each library's own (the browser build's draws other numbers, and
// sometimes fewer of them). So the mapping is ours: the 32 bits times the span, the upper half
// taken, the few draws that would favour some values drawn again (Lemire's method).
int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t product = uint64_t{Generator()()} * span;
    if (static_cast<uint32_t>(product) < span) {
        const uint32_t threshold = (0u - span) % span;
        while (static_cast<uint32_t>(product) < threshold) product = uint64_t{Generator()()} * span;
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32));
}

float Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float value() { return static_cast<float>(Generator()() / 4294967295.0); }
}  // namespace Random
