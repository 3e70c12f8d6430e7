#pragma once
// A Box2D body for its object. Each physics step first moves the body to wherever code has put the
// object's transform since the last step (objects moved by position still collide), then steps,
// then writes where the body ended up back into the transform (objects moved by velocity).
// Mass comes from the colliders' areas at density 1 (a query body, below, has none). A body that leaves physics
// (disabled, deactivated) comes back at rest. Contacts need a dynamic body on at least one side: kinematic and static
// objects never meet each other, so anything moved by position that must touch walls or static triggers is a dynamic
// body with gravity scale 0.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class b2Body;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    // Copies the settings and the current motion; the copy makes its own body when enabled.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type; }
    // Changing the type keeps the contacts that still touch (no exit and enter again).
    void SetBodyType(RigidbodyType2D value);
    bool isKinematic() const { return type == RigidbodyType2D::Kinematic; }
    // A kinematic body with full kinematic contacts meets static, kinematic and dynamic colliders
    // alike (collision and trigger callbacks, with points and normals) but never pushes nor is pushed:
    // it is no Box2D body, its colliders are tested where they stand each step (objects moved by
    // position, like bullets). It moves by its velocity; MovePosition puts it there at once.
    // Changing it takes the body out of physics and back in.
    bool useFullKinematicContacts() const { return fullKinematicContacts; }
    void SetUseFullKinematicContacts(bool value);

    // World units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 value);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravity; }
    void SetGravityScale(float value);
    bool freezeRotation() const { return fixedRotation; }
    void SetFreezeRotation(bool value);
    // Linear and angular damping.
    float drag() const { return linearDamping; }
    void SetDrag(float value);
    float angularDrag() const { return angularDamping; }
    void SetAngularDrag(float value);

    // The body's placement; the setters move the body and the object's transform at once.
    Vector2 position() const;
    void SetPosition(Vector2 value);
    // Degrees.
    float rotation() const;
    void SetRotation(float degrees);
    // Moves the body to `target` over the next physics step, sweeping through what lies between
    // (a static body jumps there).
    void MovePosition(Vector2 target);
    float mass() const;

    void OnEnable() override;
    void OnDisable() override;

    // The component that owns a Box2D body made by the physics world (nullptr for static colliders' own bodies).
    static Rigidbody2D* FromBody(const b2Body* body);

private:
    friend class PhysicsWorld;

    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    Vector2 storedVelocity;
    float storedAngularVelocity = 0;
    float gravity = 1;
    bool fixedRotation = false;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fullKinematicContacts = false;

    PhysicsWorld* world = nullptr;
    b2Body* body = nullptr;
    uint64_t syncedVersion = 0;
    Vector2 writtenPosition;
    float writtenAngle = 0;
    bool hasMoveTarget = false;
    Vector2 moveTarget;
    Vector2 velocityBeforeMove;
    int registryIndex = -1;
    bool queryBody = false;
};
