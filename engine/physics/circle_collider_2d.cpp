/*
 * Supplies the circle geometry for Collider2D, carrying the scaled radius in both components of
 * the half size.
 */
#include "engine/physics/circle_collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/shape_buffer.hpp"

void CircleCollider2D::SetRadius(float value) {
    if (radiusValue == value) return;
    radiusValue = value;
    ShapeChanged();
}

Vector2 CircleCollider2D::ScaledHalfSize(Vector2 absScale) const {
    // Taking one scale for both axes keeps the shape round: radius 0.5 at scale (2, 3) passes 1.5
    // to SafeExtent.
    float r = PhysicsWorld::SafeExtent(std::fabs(radiusValue) * std::max(absScale.x, absScale.y));
    return {r, r};
}

Vector2 CircleCollider2D::WorldExtents(Vector2 half, float) const { return half; }

void CircleCollider2D::BuildShape(const ShapePlacement& p, ShapeBuffer& out) const {
    out.circle.m_p.Set(p.center.x, p.center.y);
    out.circle.m_radius = p.half.x;
    out.shape = &out.circle;
}

Vector2 CircleCollider2D::ClosestPointLocal(Vector2 local, Vector2 half) const {
    float r = half.x;
    float d2 = local.sqrMagnitude();
    // Returning here also keeps a point at the centre from reaching the division by zero below.
    if (d2 <= r * r) return local;
    return local * (r / std::sqrt(d2));
}
