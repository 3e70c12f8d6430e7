/*
 * Supplies the box geometry that Collider2D's placement, bounds and nearest-point code calls for.
 * SetSize marks the shape as changed only when the value differs.
 */
#include "engine/physics/box_collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/shape_buffer.hpp"

void BoxCollider2D::SetSize(Vector2 value) {
    if (sizeValue == value) return;
    sizeValue = value;
    ShapeChanged();
}

Vector2 BoxCollider2D::ScaledHalfSize(Vector2 absScale) const {
    return {PhysicsWorld::SafeExtent(std::fabs(sizeValue.x) * absScale.x * 0.5f),
            PhysicsWorld::SafeExtent(std::fabs(sizeValue.y) * absScale.y * 0.5f)};
}

// Projects both turned half sides onto the world axes: half (2, 1) at 90 degrees gives (1, 2).
Vector2 BoxCollider2D::WorldExtents(Vector2 half, float angle) const {
    float c = std::fabs(std::cos(angle)), s = std::fabs(std::sin(angle));
    return {half.x * c + half.y * s, half.x * s + half.y * c};
}

void BoxCollider2D::BuildShape(const ShapePlacement& p, ShapeBuffer& out) const {
    out.polygon.SetAsBox(p.half.x, p.half.y, b2Vec2(p.center.x, p.center.y), p.angle);
    out.shape = &out.polygon;
}

// Inside points come back unchanged. std::clamp requires that `half` is not negative.
Vector2 BoxCollider2D::ClosestPointLocal(Vector2 local, Vector2 half) const {
    return {std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y)};
}
