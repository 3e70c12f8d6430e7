#pragma once
// The shapes of kinematic bodies with full kinematic contacts (bullets moved by position): they are
// no Box2D bodies, so they cost no pair search, island or solver work, and push nothing. Each step
// they are tested where they stand against the Box2D fixtures near them and against each other, with
// Box2D's own shape tests (so "touching" means what it means for a Box2D contact), and the begins and
// ends they find are recorded beside Box2D's for the contact dispatcher. Ray casts and overlap
// queries see them too.
#include <cstdint>
#include <optional>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/fixture_layers.hpp"
#include "engine/physics/shape_buffer.hpp"
#include "engine/physics/shape_placement.hpp"

class b2World;
class Collider2D;
class GameObject;
class Transform;
class ContactRecorder;
class LayerCollisionMatrix;
class Rigidbody2D;

class QueryShapes {
public:
    struct RayHit {
        Collider2D* collider = nullptr;
        float fraction = 1;
        Vector2 point, normal;
    };

    // Gives the collider a shape at its current placement.
    void Add(Collider2D* collider, Rigidbody2D* body);
    // Takes the shape out; what it touched hears nothing from here (the dispatcher reports exits).
    void Remove(Collider2D* collider);
    // Builds the shape again after a change of size, offset or trigger flag; its contacts begin anew.
    void Rebuild(Collider2D* collider);
    Rigidbody2D* BodyOf(const Collider2D* collider) const;
    // The colliders whose shapes move with `body` (found without walking its object, which may be
    // half destroyed).
    std::vector<Collider2D*> CollidersOf(const Rigidbody2D* body) const;
    bool IsTrigger(const Collider2D* collider) const;
    size_t size() const { return entries.size(); }

    // Follows moved transforms and changed layers; a shape that changed layer begins its contacts
    // anew and is listed in `relayered`.
    void Sync(std::vector<Collider2D*>* relayered = nullptr);
    // Records the contacts that began and ended since the last call. `fixtures` holds the world's
    // fixtures by layer.
    void Collide(b2World& world, FixtureLayers& fixtures, const LayerCollisionMatrix& layers, ContactRecorder& out);

    // Layers that some query shape is on.
    uint32_t LayerBits() const;
    // The nearest shape along p1→p2 below `maxFraction`, as Box2D's world ray cast filters fixtures.
    std::optional<RayHit> RayCast(b2Vec2 p1, b2Vec2 p2, float maxFraction, uint32_t layerMask, bool hitTriggers) const;
    // One collider's shape against a ray (to refine a long ray's hit).
    bool RayCastOne(const Collider2D* collider, const b2RayCastInput& in, b2RayCastOutput& out) const;
    // The shapes overlapping `shape` at `at`.
    void Overlap(const b2Shape& shape, const b2Transform& at, const b2AABB& box, uint32_t layerMask, bool hitTriggers,
                 std::vector<Collider2D*>& out) const;

private:
    struct Touch {
        Ref<Collider2D> other;
        uint32_t serial = 0;
        bool seen = false;
    };
    struct Entry {
        Collider2D* collider = nullptr;
        // The collider's object and transform, read at every sync.
        const GameObject* object = nullptr;
        const Transform* transform = nullptr;
        Rigidbody2D* body = nullptr;
        ShapeBuffer shape;  // in the collider's own frame
        ShapePlacement placement;
        b2Transform xf;
        // The turn in degrees that xf's rotation was made from.
        float turn = 0;
        b2AABB box;
        int proxy = -1;  // in the tree of its layer
        int layer = 0;
        uint64_t syncedVersion = 0;
        bool trigger = false;
        // Room around the shape where the crowded layers it meets hold no fixture.
        FixtureLayers::Clearance clear;
        // The contacts this entry reports: with Box2D fixtures, and with query shapes on a higher
        // layer or on its own layer with a higher proxy id.
        std::vector<Touch> touching;
    };

    void Place(Entry& e);
    // The entry of a proxy in the tree of `layer` (the trees keep each proxy's collider).
    const Entry& EntryOf(int layer, int proxy) const;
    void Test(Entry& e, Collider2D* other, const b2Shape& shape, const b2Transform& xf, bool sensor,
              ContactRecorder& out);
    void TestFixture(Entry& e, Collider2D* other, ContactRecorder& out);
    static bool Stale(const Touch& t);

    std::vector<Entry> entries;
    // One tree per layer, so a shape looks only among the layers it meets.
    b2DynamicTree trees[32];
    int layerCount[32] = {};
};
