/*
 * Links a collider to the physics world and answers geometry questions from its transform.
 * Enabling and disabling add and remove it, while setters only mark it dirty through ShapeChanged.
 * Bounds and nearest-point queries start from WorldPlacement, so they read the current transform
 * and not the built fixture; the derived class supplies the shape's own maths.
 */
#include "engine/physics/collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace {
Vector2 Rotate(Vector2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
Vector2 Abs2(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y)}; }
}  // namespace

// The world, fixture and index fields keep their defaults, since copying them would make two
// colliders claim one fixture.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), trigger(other.trigger), offsetValue(other.offsetValue) {}

Collider2D::~Collider2D() {
    if (world) world->RemoveCollider(this, false);
}

void Collider2D::SetIsTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 value) {
    if (offsetValue == value) return;
    offsetValue = value;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (world) world->MarkDirty(this);
}

void Collider2D::OnEnable() { PhysicsWorld::Get().AddCollider(this); }

void Collider2D::OnDisable() {
    if (world) world->RemoveCollider(this);
}

Collider2D* Collider2D::FromFixture(const b2Fixture* fixture) {
    // Valid only for fixtures whose user data holds a Collider2D pointer. The const_cast is there
    // because Box2D's GetUserData is not a const method.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Without a fixture, as before it is built, the answer comes from the object hierarchy
    // instead.
    if (fixture) return Rigidbody2D::FromBody(fixture->GetBody());
    return GetComponentInParent<Rigidbody2D>();
}

ShapePlacement Collider2D::WorldPlacement() const {
    const Transform* t = transform();
    Vector3 center = t->TransformPoint(Vector3(offsetValue.x, offsetValue.y, 0));
    return {{center.x, center.y}, t->rotationZ() * Mathf::Deg2Rad, ScaledHalfSize(Abs2(t->lossyScale()))};
}

ShapePlacement Collider2D::PlacementIn(const Transform* frame) const {
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    Vector2 half = ScaledHalfSize(Abs2(scale));
    // On the body's own object the turn cancels out, so scaling the offset is enough and the angle
    // is exactly 0.
    if (frame == t) return {{offsetValue.x * scale.x, offsetValue.y * scale.y}, 0.f, half};
    ShapePlacement w = WorldPlacement();
    Vector3 origin = frame->position();
    float frameAngle = frame->rotationZ() * Mathf::Deg2Rad;
    // Undoes the frame's position and turn but not its scale, because Box2D bodies have none. For
    // a frame at (1, 0) turned 90 degrees, a centre at (1, 2) becomes (2, 0).
    return {Rotate(w.center - Vector2(origin.x, origin.y), -frameAngle), w.angle - frameAngle, half};
}

Bounds Collider2D::bounds() const {
    ShapePlacement w = WorldPlacement();
    Vector2 ext = WorldExtents(w.half, w.angle);
    return {Vector3(w.center.x, w.center.y, 0), Vector3(ext.x * 2, ext.y * 2, 0)};
}

Vector2 Collider2D::ClosestPoint(Vector2 point) const {
    ShapePlacement w = WorldPlacement();
    Vector2 local = Rotate(point - w.center, -w.angle);
    return w.center + Rotate(ClosestPointLocal(local, w.half), w.angle);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    Vector2 nearest = ClosestPoint(point);
    // Turning a point into the shape's frame and back leaves rounding error, so an exact
    // comparison could miss inner points. The squared limit means a distance of 0.00001 units.
    return (nearest - point).sqrMagnitude() < 1e-10f;
}
