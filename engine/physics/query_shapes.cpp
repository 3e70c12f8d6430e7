/*
 * Keeps one entry per query shape in a dense array, plus a proxy for it in the Box2D dynamic tree
 * of its layer. The collider ties the two together: the trees store its pointer and its queryIndex
 * finds the entry, so entries can move without touching the trees. Sync copies transforms and
 * layers into entries and trees; Collide, the ray cast and the overlap query use the positions
 * stored there, so a move counts only after Sync. Collide remembers touching pairs per entry and
 * records just the changes. Raising a collider's serial turns the remembered pairs that name it
 * stale, so they begin again.
 */
#include "engine/physics/query_shapes.hpp"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/contact_recorder.hpp"
#include "engine/physics/fixture_layers.hpp"
#include "engine/physics/layer_collision_matrix.hpp"

namespace {

// Reads the object's layer as it is now, while the trees hold the layer of the last Sync; the
// queries check both.
bool OnMask(uint32_t mask, const Collider2D* c) { return (mask >> (c->gameObject()->layer & 31)) & 1u; }

// Box2D's narrow phase for one pair; `a` is the side whose shape the manifold is built around.
b2Manifold Manifold(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    b2Manifold m;
    // Box2D leaves a new manifold uninitialised, and a pair that fits no branch below has to count
    // as not touching.
    m.pointCount = 0;
    // A circle as `a` with a polygon as `b` has no branch, so callers put the polygon first.
    // Whatever is not a circle is cast to a polygon, so edge and chain shapes must not come here.
    bool circleA = a.GetType() == b2Shape::e_circle, circleB = b.GetType() == b2Shape::e_circle;
    if (circleA && circleB)
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(&a), xa, static_cast<const b2CircleShape*>(&b), xb);
    else if (!circleA && circleB)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&a), xa, static_cast<const b2CircleShape*>(&b),
                                  xb);
    else if (!circleA && !circleB)
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(&a), xa, static_cast<const b2PolygonShape*>(&b), xb);
    return m;
}

class FixturesNear : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        // True keeps the tree query going; false would stop it at the first find.
        return true;
    }
    std::vector<b2Fixture*> found;
};

class ProxiesNear {
public:
    explicit ProxiesNear(std::vector<int>& out) : found(out) {}
    bool QueryCallback(int proxy) {
        found.push_back(proxy);
        return true;
    }
    std::vector<int>& found;
};
}  // namespace

void QueryShapes::Add(Collider2D* c, Rigidbody2D* body) {
    c->queryIndex = static_cast<int>(entries.size());
    entries.emplace_back();
    Entry& e = entries.back();
    e.collider = c;
    e.object = c->gameObject();
    e.transform = c->transform();
    e.body = body;
    e.trigger = c->isTrigger();
    e.placement = c->PlacementIn(c->transform());
    c->BuildShape(e.placement, e.shape);
    c->layerCache = c->gameObject()->layer;
    c->built = e.placement;
    c->builtParent = c->transform()->parent();
    ++c->serial;
    // Fills the box that CreateProxy needs. The proxy is still -1 here, which makes Place set the
    // rotation even for a turn of 0.
    Place(e);
    // The trees go by the low five bits, while layerCache keeps the whole number: layer 33 is in
    // tree 1.
    e.layer = c->layerCache & 31;
    e.proxy = trees[e.layer].CreateProxy(e.box, c);
    ++layerCount[e.layer];
}

// Fills the gap with the last entry, so removal takes no shifting but changes the order and
// invalidates references to entries. With four entries, removing index 1 moves entry 3 there and
// sets its collider's queryIndex to 1. Does nothing for a collider without a query shape.
void QueryShapes::Remove(Collider2D* c) {
    if (c->queryIndex < 0) return;
    size_t at = static_cast<size_t>(c->queryIndex);
    trees[entries[at].layer].DestroyProxy(entries[at].proxy);
    --layerCount[entries[at].layer];
    if (at + 1 != entries.size()) {
        entries[at] = std::move(entries.back());
        entries[at].collider->queryIndex = static_cast<int>(at);
    }
    entries.pop_back();
    c->queryIndex = -1;
}

void QueryShapes::Rebuild(Collider2D* c) {
    Entry& e = entries[static_cast<size_t>(c->queryIndex)];
    e.trigger = c->isTrigger();
    e.placement = c->PlacementIn(c->transform());
    c->BuildShape(e.placement, e.shape);
    c->built = e.placement;
    // Makes the pairs that other entries remember with this collider stale; clearing `touching`
    // handles only the pairs kept here.
    ++c->serial;
    e.touching.clear();
    // Makes the next Sync place the entry again although its transform has not moved, provided the
    // transform's version is not 0. Until then the box and the proxy are still those of the old
    // shape.
    e.syncedVersion = 0;
}

Rigidbody2D* QueryShapes::BodyOf(const Collider2D* c) const {
    return c->queryIndex >= 0 ? entries[static_cast<size_t>(c->queryIndex)].body : nullptr;
}

std::vector<Collider2D*> QueryShapes::CollidersOf(const Rigidbody2D* body) const {
    std::vector<Collider2D*> out;
    // Goes by the stored body pointer, which is only compared and never followed.
    for (const Entry& e : entries)
        if (e.body == body) out.push_back(e.collider);
    return out;
}

bool QueryShapes::IsTrigger(const Collider2D* c) const {
    return c->queryIndex >= 0 && entries[static_cast<size_t>(c->queryIndex)].trigger;
}

// Refreshes the world transform and box but not the tree: the caller has to create or move the
// proxy afterwards.
void QueryShapes::Place(Entry& e) {
    const Transform* t = e.transform;
    Vector3 p = t->position();
    float turn = t->rotationZ();
    // Most query bodies never turn: their rotation is made once.
    if (turn != e.turn || e.proxy < 0) {
        e.turn = turn;
        e.xf.q.Set(turn * Mathf::Deg2Rad);
    }
    e.xf.p.Set(p.x, p.y);
    e.shape.shape->ComputeAABB(&e.box, e.xf, 0);
    e.syncedVersion = t->version();
}

void QueryShapes::Sync(std::vector<Collider2D*>* relayered) {
    for (Entry& e : entries) {
        Collider2D* c = e.collider;
        if (int layer = e.object->layer; layer != c->layerCache) {
            // The proxy id is valid only in the old layer's tree, so it is destroyed before
            // e.layer changes.
            trees[e.layer].DestroyProxy(e.proxy);
            --layerCount[e.layer];
            c->layerCache = layer;
            e.layer = layer & 31;
            ++layerCount[e.layer];
            Place(e);
            e.proxy = trees[e.layer].CreateProxy(e.box, c);
            e.touching.clear();
            ++c->serial;
            if (relayered) relayered->push_back(c);
            continue;
        }
        const Transform* t = e.transform;
        if (t->version() == e.syncedVersion) continue;
        ShapePlacement placement = c->PlacementIn(t);
        // The shape is in the collider's own frame, so plain movement needs no rebuild. Unlike
        // Rebuild, this path leaves serial and touching alone, so existing contacts go on.
        if (!placement.SameAs(e.placement)) {
            e.placement = placement;
            c->BuildShape(placement, e.shape);
            c->built = placement;
        }
        // Taken before Place overwrites the box: the tree uses the displacement to stretch the
        // proxy's box ahead of the motion, which saves reinsertions.
        b2Vec2 before = e.box.GetCenter();
        Place(e);
        trees[e.layer].MoveProxy(e.proxy, e.box, e.box.GetCenter() - before);
    }
}

const QueryShapes::Entry& QueryShapes::EntryOf(int layer, int proxy) const {
    return entries[static_cast<size_t>(static_cast<const Collider2D*>(trees[layer].GetUserData(proxy))->queryIndex)];
}

// A remembered contact no longer counts once the other collider is destroyed, has left physics or
// has a new serial.
bool QueryShapes::Stale(const Touch& t) {
    const Collider2D* o = t.other.get();
    return !o || !o->inPhysics() || o->serial != t.serial;
}

// Tests one pair and updates the entry's memory of it. A pair already known is only marked seen; a
// new or stale one is recorded as a begin. Triggers need just an overlap, solid pairs at least one
// manifold point.
void QueryShapes::Test(Entry& e, Collider2D* other, const b2Shape& shape, const b2Transform& xf, bool sensor,
                       ContactRecorder& out) {
    auto known =
        std::find_if(e.touching.begin(), e.touching.end(), [other](const Touch& t) { return t.other.get() == other; });
    bool fresh = known != e.touching.end() && !Stale(*known);
    const b2Shape& mine = *e.shape.shape;
    bool trigger = sensor || e.trigger;
    if (trigger) {
        if (!b2TestOverlap(&shape, 0, &mine, 0, xf, e.xf)) return;
    }
    // Box2D builds a polygon-and-circle manifold around the polygon.
    bool mineFirst = mine.GetType() != b2Shape::e_circle && shape.GetType() == b2Shape::e_circle;
    b2Manifold m;
    if (!trigger) {
        m = mineFirst ? Manifold(mine, e.xf, shape, xf) : Manifold(shape, xf, mine, e.xf);
        if (m.pointCount == 0) return;
    }
    if (fresh) {
        known->seen = true;
        return;
    }
    if (known != e.touching.end()) e.touching.erase(known);
    ContactEvent ev;
    ev.begin = true;
    ev.trigger = trigger;
    // Side A is the one the manifold was built around, and the world normal points from A to B, so
    // colliders, transforms and radii must all be swapped together.
    ev.colliderA = mineFirst ? e.collider : other;
    ev.colliderB = mineFirst ? other : e.collider;
    if (!trigger) {
        const b2Shape& a = mineFirst ? mine : shape;
        const b2Shape& b = mineFirst ? shape : mine;
        b2WorldManifold wm;
        wm.Initialize(&m, mineFirst ? e.xf : xf, a.m_radius, mineFirst ? xf : e.xf, b.m_radius);
        ev.pointCount = std::min(m.pointCount, 2);
        ev.normal = {wm.normal.x, wm.normal.y};
        for (int i = 0; i < ev.pointCount; ++i) {
            ev.points[i] = {wm.points[i].x, wm.points[i].y};
            ev.separations[i] = wm.separations[i];
        }
    }
    out.Record(ev);
    // Stored as seen, or the sweep at the end of Collide would end the contact at once.
    e.touching.push_back({Ref<Collider2D>(other), other->serial, true});
}

void QueryShapes::TestFixture(Entry& e, Collider2D* other, ContactRecorder& out) {
    const b2Fixture* f = other->fixture;
    Test(e, other, *f->GetShape(), f->GetBody()->GetTransform(), f->IsSensor(), out);
}

void QueryShapes::Collide(b2World& world, FixtureLayers& fixtures, const LayerCollisionMatrix& layers,
                          ContactRecorder& out) {
    FixturesNear everyLayer;
    std::vector<Collider2D*> onLayers;
    std::vector<int> near;
    ProxiesNear proxies(near);
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        Collider2D* self = e.collider;
        // Each test that still finds the contact sets this again; what stays false has ended.
        for (Touch& t : e.touching) t.seen = false;
        onLayers.clear();
        fixtures.Query(layers.Row(self->layerCache), e.box, onLayers, e.clear);
        if (onLayers.size() == 1) TestFixture(e, onLayers.front(), out);
        if (onLayers.size() > 1) {
            // Two shapes or more may begin touching it at once: they are tested in the order of
            // Box2D's tree, which decides whose callback comes first.
            everyLayer.found.clear();
            world.QueryAABB(&everyLayer, e.box);
            for (b2Fixture* f : everyLayer.found) {
                Collider2D* other = Collider2D::FromFixture(f);
                if (layers.Collides(self->layerCache, other->layerCache)) TestFixture(e, other, out);
            }
        }
        // Drops the layers below the entry's own, so each pair of query shapes is tested from one
        // side only. For layer 3, (1 << 3) - 1 is 7, and clearing those bits turns partners 1, 3
        // and 4 into 3 and 4.
        uint32_t partners = layers.Row(e.layer) & LayerBits() & ~((1u << e.layer) - 1u);
        for (int layer = e.layer; partners; ++layer) {
            if (!((partners >> layer) & 1u)) continue;
            partners &= ~(1u << layer);
            near.clear();
            trees[layer].Query(&proxies, e.box);
            for (int proxy : near) {
                // Within one layer the lower proxy id does the testing; this also skips the entry
                // itself.
                if (layer == e.layer && proxy <= e.proxy) continue;
                const Entry& o = EntryOf(layer, proxy);
                if (o.body == e.body) continue;
                Test(e, o.collider, *o.shape.shape, o.xf, o.trigger, out);
            }
        }
        for (auto t = e.touching.begin(); t != e.touching.end();) {
            if (t->seen) {
                ++t;
                continue;
            }
            // Stale contacts are forgotten without an end event. For the others the end names the
            // other collider as A, even where the begin had this one first.
            if (!Stale(*t)) {
                ContactEvent ev;
                ev.begin = false;
                ev.colliderA = t->other.get();
                ev.colliderB = self;
                ev.trigger = e.trigger || t->other->isTrigger();
                out.Record(ev);
            }
            t = e.touching.erase(t);
        }
    }
}

uint32_t QueryShapes::LayerBits() const {
    uint32_t bits = 0;
    for (int layer = 0; layer < 32; ++layer)
        if (layerCount[layer] > 0) bits |= 1u << layer;
    return bits;
}

std::optional<QueryShapes::RayHit> QueryShapes::RayCast(b2Vec2 p1, b2Vec2 p2, float maxFraction, uint32_t mask,
                                                        bool hitTriggers) const {
    struct Caster {
        const QueryShapes& shapes;
        b2Vec2 origin;
        uint32_t mask;
        bool triggers;
        std::optional<RayHit> best;
        // Proxy ids repeat between trees, so the callback has to know which tree is being
        // searched.
        int layer = 0;
        float RayCastCallback(const b2RayCastInput& in, int proxy) {
            const Entry& e = shapes.EntryOf(layer, proxy);
            // A negative result makes the tree ignore this proxy and go on with the ray uncut.
            if (!OnMask(mask, e.collider) || (!triggers && e.trigger)) return -1.f;
            if (e.shape.shape->TestPoint(e.xf, origin)) return -1.f;
            b2RayCastOutput out;
            if (!e.shape.shape->RayCast(&out, in, e.xf, 0)) return -1.f;
            b2Vec2 point = (1.f - out.fraction) * in.p1 + out.fraction * in.p2;
            best = RayHit{e.collider, out.fraction, {point.x, point.y}, {out.normal.x, out.normal.y}};
            // Cuts the ray here, so a later hit in this tree can only replace this one if it is no
            // farther away.
            return out.fraction;
        }
    } caster{*this, p1, mask, hitTriggers, std::nullopt};
    // Box2D's tree asserts that the ray has a length, so p1 and p2 must differ.
    b2RayCastInput in;
    in.p1 = p1;
    in.p2 = p2;
    in.maxFraction = maxFraction;
    uint32_t layersHit = mask & LayerBits();
    for (int layer = 0; layer < 32; ++layer) {
        if (!((layersHit >> layer) & 1u)) continue;
        caster.layer = layer;
        // Each tree only looks nearer than the best hit so far.
        if (caster.best) in.maxFraction = caster.best->fraction;
        trees[layer].RayCast(&caster, in);
    }
    return caster.best;
}

// Applies no layer, trigger or origin check; the caller has already chosen the collider.
bool QueryShapes::RayCastOne(const Collider2D* c, const b2RayCastInput& in, b2RayCastOutput& out) const {
    if (c->queryIndex < 0) return false;
    const Entry& e = entries[static_cast<size_t>(c->queryIndex)];
    return e.shape.shape->RayCast(&out, in, e.xf, 0);
}

// `box` must enclose `shape` at `at`, since shapes outside it are not tested. Results are appended
// to `out`, which may already hold colliders.
void QueryShapes::Overlap(const b2Shape& shape, const b2Transform& at, const b2AABB& box, uint32_t mask,
                          bool hitTriggers, std::vector<Collider2D*>& out) const {
    std::vector<int> near;
    ProxiesNear proxies(near);
    uint32_t layersHit = mask & LayerBits();
    for (int layer = 0; layer < 32; ++layer) {
        if (!((layersHit >> layer) & 1u)) continue;
        near.clear();
        trees[layer].Query(&proxies, box);
        for (int proxy : near) {
            const Entry& e = EntryOf(layer, proxy);
            if (!OnMask(mask, e.collider) || (!hitTriggers && e.trigger)) continue;
            if (!b2TestOverlap(&shape, 0, e.shape.shape, 0, at, e.xf)) continue;
            // Also keeps out colliders that the caller had put in the list before.
            if (std::find(out.begin(), out.end(), e.collider) == out.end()) out.push_back(e.collider);
        }
    }
}
