#pragma once
// The Box2D fixtures again, in one tree per layer, for the query shapes: a query shape looks for
// the fixtures near it among the layers it meets only, where Box2D's own tree also hands it those
// of every layer it ignores (a sensor as wide as the view, a crowd on a layer it passes through).
// The boxes are Box2D's own, as of each fixture's last move.
//
// A query shape that found none of the fixtures of the crowded layers it meets within a margin
// around it keeps that clear box; until it leaves the box or a fixture on one of those layers
// moves, comes or goes, it need not look there again (the walls of a level stand still).
#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>

class Collider2D;

class FixtureLayers {
public:
    // A box known to hold no fixture of the crowded layers of `mask`, as of refresh number `refresh`.
    struct Clearance {
        b2AABB box;
        uint32_t mask = 0;
        uint64_t refresh = 0;
    };

    // The collider has just been given a fixture.
    void Add(Collider2D* collider);
    // Before its fixture goes.
    void Remove(Collider2D* collider);
    // Follows the fixtures that moved or changed layer since the last call.
    void Refresh();
    // Appends the colliders on a layer of `mask` whose fixture's box overlaps `box`; `clear` is the
    // asking shape's own clear box, used and renewed.
    void Query(uint32_t mask, const b2AABB& box, std::vector<Collider2D*>& out, Clearance& clear);
    // Called by the trees during Query.
    bool QueryCallback(int proxy);

private:
    struct Entry {
        Collider2D* collider = nullptr;
        int proxy = -1;
        int layer = 0;
        b2AABB box;
    };
    void Changed(int layer) { changedAt[layer] = refreshes; }
    // Queries one layer's tree with `box`, appending the colliders whose box overlaps it.
    void QueryLayer(int layer, const b2AABB& box, std::vector<Collider2D*>& out);

    std::vector<Entry> entries;
    b2DynamicTree trees[32];
    int layerCount[32] = {};
    // The refresh in which a fixture of each layer last moved, came, went or changed layer.
    uint64_t changedAt[32] = {};
    uint64_t refreshes = 1;
    // Where Query puts what it finds, and the box the fixtures must overlap.
    std::vector<Collider2D*>* found = nullptr;
    const b2AABB* wanted = nullptr;
    int queried = 0;
};
