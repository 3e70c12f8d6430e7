/*
 * Mirrors the fixtures' boxes in one tree per layer and finds the colliders whose box overlaps a
 * given one. Refresh brings the trees up to date under a rising number; changes are stamped with
 * that number, and Query compares the stamps with a shape's clear box to skip crowded layers where
 * nothing has happened. A collider holds its own index in the entry list, which is how Remove
 * finds it.
 */
#include "engine/physics/fixture_layers.hpp"

#include <box2d/b2_fixture.h>

#include "engine/physics/collider_2d.hpp"

namespace {
// Layers with more fixtures than this are worth a clear box; smaller trees are looked at each time.
constexpr int kCrowded = 8;
// How far a clear box reaches around the shape that asked, in world units.
constexpr float kClearMargin = 0.5f;

bool Contains(const b2AABB& outer, const b2AABB& inner) {
    return outer.lowerBound.x <= inner.lowerBound.x && outer.lowerBound.y <= inner.lowerBound.y &&
           inner.upperBound.x <= outer.upperBound.x && inner.upperBound.y <= outer.upperBound.y;
}
}  // namespace

void FixtureLayers::Add(Collider2D* c) {
    c->fixtureLayerIndex = static_cast<int>(entries.size());
    int layer = c->layerCache & 31;
    const b2AABB& box = c->fixture->GetAABB(0);
    entries.push_back({c, trees[layer].CreateProxy(box, c), layer, box});
    ++layerCount[layer];
    Changed(layer);
}

void FixtureLayers::Remove(Collider2D* c) {
    if (c->fixtureLayerIndex < 0) return;
    auto at = static_cast<size_t>(c->fixtureLayerIndex);
    trees[entries[at].layer].DestroyProxy(entries[at].proxy);
    --layerCount[entries[at].layer];
    Changed(entries[at].layer);
    // The last entry fills the gap and its collider learns the new index: removing 2 out of 0..5
    // moves 5 to 2.
    if (at + 1 != entries.size()) {
        entries[at] = entries.back();
        entries[at].collider->fixtureLayerIndex = static_cast<int>(at);
    }
    entries.pop_back();
    c->fixtureLayerIndex = -1;
}

void FixtureLayers::Refresh() {
    ++refreshes;
    for (Entry& e : entries) {
        const b2AABB& box = e.collider->fixture->GetAABB(0);
        if (int layer = e.collider->layerCache & 31; layer != e.layer) {
            trees[e.layer].DestroyProxy(e.proxy);
            --layerCount[e.layer];
            Changed(e.layer);
            e.layer = layer;
            e.proxy = trees[layer].CreateProxy(box, e.collider);
            ++layerCount[layer];
            Changed(layer);
        } else if (box.lowerBound != e.box.lowerBound || box.upperBound != e.box.upperBound) {
            // A zero displacement keeps the tree from stretching the box ahead of the motion.
            trees[e.layer].MoveProxy(e.proxy, box, b2Vec2_zero);
            Changed(e.layer);
        }
        e.box = box;
    }
}

void FixtureLayers::Query(uint32_t mask, const b2AABB& box, std::vector<Collider2D*>& out, Clearance& clear) {
    uint32_t crowded = 0;
    bool stillClear = clear.refresh > 0 && clear.mask == mask && Contains(clear.box, box);
    for (int layer = 0; layer < 32; ++layer) {
        if (!((mask >> layer) & 1u) || layerCount[layer] == 0) continue;
        if (layerCount[layer] <= kCrowded) {
            QueryLayer(layer, box, out);
            continue;
        }
        crowded |= 1u << layer;
        // A stamp equal to the clear box's number counts as newer, since the change may have
        // followed the query within the same refresh. A box taken in refresh 5 survives a change
        // stamped 4 but not one stamped 5.
        if (changedAt[layer] >= clear.refresh) stillClear = false;
    }
    if (!crowded || stillClear) return;
    b2AABB around;
    around.lowerBound = box.lowerBound - b2Vec2(kClearMargin, kClearMargin);
    around.upperBound = box.upperBound + b2Vec2(kClearMargin, kClearMargin);
    size_t before = out.size();
    for (int layer = 0; layer < 32; ++layer)
        if ((crowded >> layer) & 1u) QueryLayer(layer, around, out);
    if (out.size() == before) {
        clear = {around, mask, refreshes};
        return;
    }
    // Something is near: keep what touches the shape's own box, and no clear box.
    clear = {};
    size_t kept = before;
    // Compacts in place from `before` on, so what the caller and the small layers had put in
    // stays.
    for (size_t i = before; i < out.size(); ++i)
        if (b2TestOverlap(out[i]->fixture->GetAABB(0), box)) out[kept++] = out[i];
    out.resize(kept);
}

void FixtureLayers::QueryLayer(int layer, const b2AABB& box, std::vector<Collider2D*>& out) {
    // The tree's callback gets only a proxy number, so the output list, box and layer wait here
    // for QueryCallback.
    found = &out;
    wanted = &box;
    queried = layer;
    trees[layer].Query(this, box);
}

bool FixtureLayers::QueryCallback(int proxy) {
    auto* c = static_cast<Collider2D*>(trees[queried].GetUserData(proxy));
    // The tree keeps a margin around each box; only boxes that really overlap count.
    if (b2TestOverlap(c->fixture->GetAABB(0), *wanted)) found->push_back(c);
    // True tells the tree to go on; false would end the search at this proxy.
    return true;
}
