#pragma once
// The Box2D fixtures again, in one tree per layer, for the query shapes: a query shape looks for
// the fixtures near it among the layers it meets only, where Box2D's own tree also hands it those
// of every layer it ignores (a sensor as wide as the view, a crowd on a layer it passes through).
// The boxes are Box2D's own, as of each fixture's last move.
#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>

class Collider2D;

class FixtureLayers {
public:
    // The collider has just been given a fixture.
    void Add(Collider2D* collider);
    // Before its fixture goes.
    void Remove(Collider2D* collider);
    // Follows the fixtures that moved or changed layer since the last call.
    void Refresh();
    // Appends the colliders on a layer of `mask` whose fixture's box overlaps `box`.
    void Query(uint32_t mask, const b2AABB& box, std::vector<Collider2D*>& out);
    // Called by the trees during Query.
    bool QueryCallback(int proxy);

private:
    struct Entry {
        Collider2D* collider = nullptr;
        int proxy = -1;
        int layer = 0;
    };
    std::vector<Entry> entries;
    b2DynamicTree trees[32];
    int layerCount[32] = {};
    // Where Query puts what it finds, and the box the fixtures must overlap.
    std::vector<Collider2D*>* found = nullptr;
    const b2AABB* wanted = nullptr;
    int queried = 0;
};
