#pragma once
// The points of a rectangle that anchors and pivots name most, as fractions of its width and height
// from the bottom left.
#include "engine/core/math.hpp"

struct Anchors {
    static constexpr Vector2 Centre{0.5f, 0.5f};
    static constexpr Vector2 Top{0.5f, 1};
    static constexpr Vector2 Bottom{0.5f, 0};
    static constexpr Vector2 TopLeft{0, 1};
};
