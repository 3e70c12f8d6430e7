#pragma once
// A blocking shape on the play plane: a box (any rotation) or a circle, in world units.
#include <array>

#include "engine/core/math.hpp"

struct NavShape {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vector2 center;
    Vector2 halfExtents;  // box only
    float angle = 0;      // box only: degrees, counter-clockwise
    float radius = 0;     // circle only

    // A box of full width and height `size`, turned `angleDegrees` counter-clockwise about its centre.
    static NavShape Box(Vector2 center, Vector2 size, float angleDegrees = 0);
    static NavShape Circle(Vector2 center, float radius);

    // The box's corners, counter-clockwise.
    std::array<Vector2, 4> Corners() const;
    // Axis-aligned bounds.
    void Bounds(Vector2& min, Vector2& max) const;
    // True when every measure differs by at most `tolerance` (position, extents, radius; angle in degrees).
    bool Near(const NavShape& other, float tolerance) const;
};
