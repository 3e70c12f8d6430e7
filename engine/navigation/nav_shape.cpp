/*
 * Builds box and circle shapes and measures them for the navigation code. The factories turn
 * negative sizes positive, so a shape made through them has no negative extent or radius; Bounds
 * relies on Corners for boxes, and Near compares two shapes measure by measure.
 */
#include "engine/navigation/nav_shape.hpp"

#include <cmath>

NavShape NavShape::Box(Vector2 center, Vector2 size, float angleDegrees) {
    NavShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.halfExtents = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    s.angle = angleDegrees;
    return s;
}

NavShape NavShape::Circle(Vector2 center, float radius) {
    NavShape s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::fabs(radius);
    return s;
}

std::array<Vector2, 4> NavShape::Corners() const {
    const float rad = angle * Mathf::Deg2Rad;
    // The half extents turned into world directions: with half extents (2, 1) at 90 degrees, ax is
    // (0, 2) and ay is (-1, 0), so the first corner lies at centre + (1, -2).
    const Vector2 ax{std::cos(rad) * halfExtents.x, std::sin(rad) * halfExtents.x};
    const Vector2 ay{-std::sin(rad) * halfExtents.y, std::cos(rad) * halfExtents.y};
    return {center - ax - ay, center + ax - ay, center + ax + ay, center - ax + ay};
}

void NavShape::Bounds(Vector2& min, Vector2& max) const {
    if (kind == Kind::Circle) {
        min = center - Vector2{radius, radius};
        max = center + Vector2{radius, radius};
        return;
    }
    const auto corners = Corners();
    min = max = corners[0];
    for (const Vector2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
}

// Compares measures, not covered area: a 2 by 1 box at 0 degrees and a 1 by 2 box at 90 count as
// different.
bool NavShape::Near(const NavShape& other, float tolerance) const {
    if (kind != other.kind) return false;
    auto close = [tolerance](float a, float b) { return std::fabs(a - b) <= tolerance; };
    if (!close(center.x, other.center.x) || !close(center.y, other.center.y)) return false;
    if (kind == Kind::Circle) return close(radius, other.radius);
    return close(halfExtents.x, other.halfExtents.x) && close(halfExtents.y, other.halfExtents.y) &&
           std::fabs(Mathf::DeltaAngle(angle, other.angle)) <= tolerance;
}
