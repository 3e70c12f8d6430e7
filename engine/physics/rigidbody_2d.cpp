/*
 * Keeps motion settings in plain fields and mirrors them into a Box2D body while one exists. The
 * velocity, gravity, damping and rotation-lock setters store the value before passing it on, so it
 * is kept when there is no body. Velocity and placement are read from the live body first, with
 * the fields or the transform as fallback. Angles are degrees here and radians in Box2D, hence the
 * conversions.
 */
#include "engine/physics/rigidbody_2d.hpp"

#include <box2d/b2_body.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"

// Motion is read through the accessors, so a source with a live body gives its current velocity
// and not the last one set. World, body and any pending move keep their defaults, so two
// components never share a body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      type(other.type),
      storedVelocity(other.velocity()),
      storedAngularVelocity(other.angularVelocity()),
      gravity(other.gravity),
      fixedRotation(other.fixedRotation),
      linearDamping(other.linearDamping),
      angularDamping(other.angularDamping),
      fullKinematicContacts(other.fullKinematicContacts) {}

Rigidbody2D::~Rigidbody2D() {
    if (world) world->RemoveBody(this, false);
}

Rigidbody2D* Rigidbody2D::FromBody(const b2Body* body) {
    return reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().AddBody(this); }

void Rigidbody2D::OnDisable() {
    if (world) world->RemoveBody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    if (type == value) return;
    // Stored before the call below, which is given only the component and no type.
    type = value;
    if (world) world->ChangeBodyType(this);
}

void Rigidbody2D::SetUseFullKinematicContacts(bool value) {
    if (fullKinematicContacts == value) return;
    fullKinematicContacts = value;
    if (world) world->ChangeBodyType(this);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body) return storedVelocity;
    b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    storedVelocity = value;
    if (body) body->SetLinearVelocity(b2Vec2(value.x, value.y));
}

float Rigidbody2D::angularVelocity() const {
    return body ? body->GetAngularVelocity() * Mathf::Rad2Deg : storedAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    storedAngularVelocity = degreesPerSecond;
    if (body) body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravity = value;
    if (body) body->SetGravityScale(value);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    fixedRotation = value;
    if (body) body->SetFixedRotation(value);
}

void Rigidbody2D::SetDrag(float value) {
    linearDamping = value;
    if (body) body->SetLinearDamping(value);
}

void Rigidbody2D::SetAngularDrag(float value) {
    angularDamping = value;
    if (body) body->SetAngularDamping(value);
}

Vector2 Rigidbody2D::position() const {
    if (!body) {
        Vector3 p = transform()->position();
        return {p.x, p.y};
    }
    b2Vec2 p = body->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 value) {
    // Box2D has no z, so the object's own z is carried over.
    Vector3 p = transform()->position();
    transform()->SetPosition(Vector3(value.x, value.y, p.z));
    if (world && body) world->SyncBodyToTransform(this);
}

float Rigidbody2D::rotation() const { return body ? body->GetAngle() * Mathf::Rad2Deg : transform()->rotationZ(); }

void Rigidbody2D::SetRotation(float degrees) {
    transform()->SetRotationZ(degrees);
    if (world && body) world->SyncBodyToTransform(this);
}

void Rigidbody2D::MovePosition(Vector2 target) {
    if (!body) {
        SetPosition(target);
        return;
    }
    if (type == RigidbodyType2D::Static) {
        SetPosition(target);
        return;
    }
    // Queued once per pending move: a second call while hasMoveTarget is set only replaces the
    // target. Relies on world being set whenever body is.
    if (!hasMoveTarget) world->QueueMove(this);
    hasMoveTarget = true;
    moveTarget = target;
}

float Rigidbody2D::mass() const { return body ? body->GetMass() : 0.f; }
