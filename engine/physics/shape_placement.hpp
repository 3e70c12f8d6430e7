#pragma once
// Where a collider's shape sits in the frame of the body that carries it: the centre, the turn
// (radians) and the half extents (for a circle both are the radius), all scaled.
#include <cmath>

#include "engine/core/math.hpp"

struct ShapePlacement {
    Vector2 center;
    float angle = 0;
    Vector2 half;

    // Equal within what float noise from recomputing through a moving parent leaves.
    bool SameAs(const ShapePlacement& o) const {
        constexpr float eps = 1e-4f;
        return std::fabs(center.x - o.center.x) < eps && std::fabs(center.y - o.center.y) < eps &&
               std::fabs(angle - o.angle) < eps && std::fabs(half.x - o.half.x) < eps * 0.1f &&
               std::fabs(half.y - o.half.y) < eps * 0.1f;
    }
};
