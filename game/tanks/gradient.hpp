#pragma once
// A colour gradient over 0..1 given by colour keys; between keys the colour is blended linearly,
// outside them it holds the nearest key's colour.
#include <vector>

#include "engine/core/math.hpp"

class Gradient {
public:
    struct Key {
        float time;
        Color color;
    };

    Gradient() = default;
    // Keys in any order.
    explicit Gradient(std::vector<Key> colorKeys);

    // White without keys.
    Color Evaluate(float time) const;

private:
    std::vector<Key> sorted;
};
