#pragma once
// The 2D physics of one engine: a Box2D world without gravity, the bodies and colliders of the
// active objects, the layer collision matrix and the queries.
//
// Each fixed step of scaled time (none at time scale 0), in order:
//   1. shapes of new or changed colliders are built; bodies jump to transforms that code moved
//   2. the query shapes of kinematic bodies with full kinematic contacts are tested where they
//      stand; then Box2D steps (8 velocity and 3 position iterations); contacts are only recorded
//   3. transforms of the bodies that moved are written back (query bodies move by their velocity)
//   4. collision and trigger enters and exits are delivered, then one trigger stay per touching
//      pair (the step of its enter included)
// At the start of every frame step 1 also runs, so queries made while paused see moved objects.
// Queries (ray casts, overlaps) see the shapes where the last of these syncs left them.
// Bodies never sleep, so a collider that appears or comes back always meets what it overlaps.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/contact_dispatcher.hpp"
#include "engine/physics/contact_recorder.hpp"
#include "engine/physics/fixture_layers.hpp"
#include "engine/physics/layer_collision_matrix.hpp"
#include "engine/physics/query_shapes.hpp"
#include "engine/physics/shape_placement.hpp"

class b2Body;
class b2Fixture;
class b2World;
class Collider2D;
class Rigidbody2D;

class PhysicsWorld : public EngineSystem {
public:
    // Rays longer than this (or unbounded ones) are cut to it.
    static constexpr float MaxRayDistance = 10000.f;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The physics world of the current engine (made on first use).
    static PhysicsWorld& Get();
    // A usable shape extent: at least Box2D's smallest sensible size, never NaN.
    static float SafeExtent(float value);

    void BeginFrame(float realDeltaTime) override;
    void FixedStep(float dt) override;

    // Builds pending shapes and moves bodies to transforms changed since the last sync.
    void SyncTransforms();

    struct RayHit {
        Collider2D* collider = nullptr;
        Vector2 point;
        Vector2 normal;
        float fraction = 0;
        float distance = 0;
    };
    // The nearest shape on a layer of `layerMask` along the ray, skipping shapes that contain
    // the origin (and triggers unless `hitTriggers`). Direction need not be unit length; distance
    // may be infinite.
    std::optional<RayHit> RayCastFirst(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                                       bool hitTriggers);
    // Every collider on a layer of `layerMask` that overlaps the circle, each once.
    std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius, uint32_t layerMask, bool hitTriggers);

    LayerCollisionMatrix& Layers() { return layers; }
    // Re-applies the layer matrix to existing contacts after it changed.
    void RefilterAll();
    Vector2 Gravity() const;
    void SetGravity(Vector2 value);
    bool queriesHitTriggers = true;
    // Pairs whose enter has been delivered and whose exit has not.
    size_t TouchingPairCount() const { return dispatcher.PairCount(); }

    // Called by the components.
    // Removal delivers exits for what the collider touched unless `notify` is false (destructors).
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider, bool notify = true);
    void MarkDirty(Collider2D* collider);
    void AddBody(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb, bool notify = true);
    void ChangeBodyType(Rigidbody2D* rb);
    void SyncBodyToTransform(Rigidbody2D* rb);
    void QueueMove(Rigidbody2D* rb);

private:
    void BuildPending();
    void Build(Collider2D* collider);
    void CreateFixture(Collider2D* collider, b2Body* target, const ShapePlacement& placement);
    // Takes the collider's shape out of Box2D without recording contact ends.
    void DropFixture(Collider2D* collider, bool keepOwnBody);
    void SyncColliders();
    void WriteBack();
    void MarkSubtreeDirty(Rigidbody2D* rb);
    void Refilter(b2Fixture* fixture);
    void AddQueryBody(Rigidbody2D* rb);
    void RemoveQueryBody(Rigidbody2D* rb, bool notify);
    void BuildQueryShape(Collider2D* collider, Rigidbody2D* body);
    void MoveQueryBodies(float dt);

    std::unique_ptr<b2World> world;
    ContactRecorder recorder;
    ContactDispatcher dispatcher;
    LayerCollisionMatrix layers;
    std::vector<Collider2D*> colliders;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Rigidbody2D*> queryBodies;
    QueryShapes queries;
    FixtureLayers fixtureLayers;
    std::vector<Collider2D*> dirty;
    std::vector<Rigidbody2D*> movers;
    uint64_t stepCount = 0;
};
