#pragma once
// Base of the 2D colliders. A collider moves with the nearest Rigidbody2D on its object or a parent;
// without one it is static. Its shape follows the object's position, rotation and lossy scale.
// It takes part in physics while it is enabled on an active object (and its body, if any, is too);
// leaving physics reports trigger and collision exits to whatever it was touching, at once (inside
// the SetActive, SetEnabled or end-of-frame destruction that caused it).
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/bounds.hpp"
#include "engine/physics/shape_placement.hpp"

class b2Body;
class b2Fixture;
class PhysicsWorld;
class QueryShapes;
class Rigidbody2D;
struct ShapeBuffer;

class Collider2D : public Component {
public:
    Collider2D() = default;
    // Copies the settings; the copy builds its own shape when it is enabled.
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    // Centre of the shape in the object's local space (scaled with it).
    Vector2 offset() const { return offsetValue; }
    void SetOffset(Vector2 value);

    // The body this collider moves with; nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the shape at the object's current placement.
    Bounds bounds() const;
    // Nearest point of the shape's area to `point` (the point itself when inside), at the object's
    // current placement.
    Vector2 ClosestPoint(Vector2 point) const;
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;

    // The collider that owns a Box2D fixture made by the physics world.
    static Collider2D* FromFixture(const b2Fixture* fixture);
    // The layer the contact filter sees (the object's layer as of the last sync).
    int physicsLayer() const { return layerCache; }

protected:
    // Scaled half extents from the absolute lossy scale (a circle answers its radius twice).
    virtual Vector2 ScaledHalfSize(Vector2 absScale) const = 0;
    // Half extents of the world-aligned box around the shape turned by `angle` radians.
    virtual Vector2 WorldExtents(Vector2 half, float angle) const = 0;
    // The Box2D shape at `placement`, built into `out`.
    virtual void BuildShape(const ShapePlacement& placement, ShapeBuffer& out) const = 0;
    // Nearest point to `local` within the shape centred at the origin with these half extents.
    virtual Vector2 ClosestPointLocal(Vector2 local, Vector2 half) const = 0;
    // Asks the physics world to rebuild the shape before the next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class QueryShapes;
    friend class FixtureLayers;
    friend class ContactDispatcher;

    // Has a shape in physics: a Box2D fixture, or a query shape of a kinematic-contacts body.
    bool inPhysics() const { return fixture || queryIndex >= 0; }

    // The shape in world space: centre, turn in radians and scaled half extents.
    ShapePlacement WorldPlacement() const;
    // The shape in the frame of `frame`, the transform of the body that carries it.
    ShapePlacement PlacementIn(const Transform* frame) const;

    bool trigger = false;
    Vector2 offsetValue;

    PhysicsWorld* world = nullptr;
    b2Fixture* fixture = nullptr;
    b2Body* ownStaticBody = nullptr;
    ShapePlacement built;
    const Transform* builtParent = nullptr;
    uint64_t syncedVersion = 0;
    // Grows with every fixture built, so contacts recorded for an older fixture can be told apart.
    uint32_t serial = 0;
    int layerCache = 0;
    int registryIndex = -1;
    int queryIndex = -1;
    int fixtureLayerIndex = -1;
    bool dirty = false;
};
