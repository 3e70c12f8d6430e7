#pragma once
// An axis-aligned box in world units (z is always 0 for 2D colliders).
#include "engine/core/math.hpp"

struct Bounds {
    Vector3 center;
    Vector3 size;

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
};
