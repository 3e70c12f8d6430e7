#include "engine/physics/circle_collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/physics_world.hpp"

void CircleCollider2D::SetRadius(float value) {
    if (radiusValue == value) return;
    radiusValue = value;
    ShapeChanged();
}

Vector2 CircleCollider2D::ScaledHalfSize(Vector2 absScale) const {
    float r = PhysicsWorld::SafeExtent(std::fabs(radiusValue) * std::max(absScale.x, absScale.y));
    return {r, r};
}

Vector2 CircleCollider2D::WorldExtents(Vector2 half, float) const { return half; }

b2Fixture* CircleCollider2D::CreateFixture(b2Body* body, const ShapePlacement& p, b2FixtureDef& def) const {
    b2CircleShape circle;
    circle.m_p.Set(p.center.x, p.center.y);
    circle.m_radius = p.half.x;
    def.shape = &circle;
    return body->CreateFixture(&def);
}

Vector2 CircleCollider2D::ClosestPointLocal(Vector2 local, Vector2 half) const {
    float r = half.x;
    float d2 = local.sqrMagnitude();
    if (d2 <= r * r) return local;
    return local * (r / std::sqrt(d2));
}
