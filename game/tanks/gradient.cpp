/*
 * Sorts the keys once on construction, so that Evaluate can walk neighbouring pairs and blend
 * inside the first one that reaches the time.
 */
#include "game/tanks/gradient.hpp"

#include <algorithm>

Gradient::Gradient(std::vector<Key> colorKeys) : sorted(std::move(colorKeys)) {
    std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    if (sorted.empty()) return Color::white();
    if (time <= sorted.front().time) return sorted.front().color;
    for (size_t i = 1; i < sorted.size(); ++i) {
        const Key& a = sorted[i - 1];
        const Key& b = sorted[i];
        if (time <= b.time) {
            float span = b.time - a.time;
            // Between keys at 0.2 and 0.6, time 0.3 blends a quarter of the way.
            return span > 0 ? Color::Lerp(a.color, b.color, (time - a.time) / span) : b.color;
        }
    }
    return sorted.back().color;
}
