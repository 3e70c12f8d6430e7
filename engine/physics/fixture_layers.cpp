#include "engine/physics/fixture_layers.hpp"

#include <box2d/b2_fixture.h>

#include "engine/physics/collider_2d.hpp"

void FixtureLayers::Add(Collider2D* c) {
    c->fixtureLayerIndex = static_cast<int>(entries.size());
    int layer = c->layerCache & 31;
    entries.push_back({c, trees[layer].CreateProxy(c->fixture->GetAABB(0), c), layer});
    ++layerCount[layer];
}

void FixtureLayers::Remove(Collider2D* c) {
    if (c->fixtureLayerIndex < 0) return;
    auto at = static_cast<size_t>(c->fixtureLayerIndex);
    trees[entries[at].layer].DestroyProxy(entries[at].proxy);
    --layerCount[entries[at].layer];
    if (at + 1 != entries.size()) {
        entries[at] = entries.back();
        entries[at].collider->fixtureLayerIndex = static_cast<int>(at);
    }
    entries.pop_back();
    c->fixtureLayerIndex = -1;
}

void FixtureLayers::Refresh() {
    for (Entry& e : entries) {
        const b2AABB& box = e.collider->fixture->GetAABB(0);
        if (int layer = e.collider->layerCache & 31; layer != e.layer) {
            trees[e.layer].DestroyProxy(e.proxy);
            --layerCount[e.layer];
            e.layer = layer;
            e.proxy = trees[layer].CreateProxy(box, e.collider);
            ++layerCount[layer];
            continue;
        }
        trees[e.layer].MoveProxy(e.proxy, box, b2Vec2_zero);
    }
}

void FixtureLayers::Query(uint32_t mask, const b2AABB& box, std::vector<Collider2D*>& out) {
    found = &out;
    wanted = &box;
    for (int layer = 0; layer < 32; ++layer) {
        if (!((mask >> layer) & 1u) || layerCount[layer] == 0) continue;
        queried = layer;
        trees[layer].Query(this, box);
    }
}

bool FixtureLayers::QueryCallback(int proxy) {
    auto* c = static_cast<Collider2D*>(trees[queried].GetUserData(proxy));
    // The tree keeps a margin around each box; only boxes that really overlap count.
    if (b2TestOverlap(c->fixture->GetAABB(0), *wanted)) found->push_back(c);
    return true;
}
