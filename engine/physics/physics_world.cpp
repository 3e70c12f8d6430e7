/*
 * Keeps a Box2D world and the objects' transforms in step with each other and answers ray and
 * circle queries. A fixed step pushes changed transforms into bodies and shapes, collides the
 * query shapes, steps Box2D, writes moved bodies back and delivers contact callbacks last.
 * Colliders to be built wait in a dirty list, which BuildPending empties before steps and queries.
 * Kinematic bodies with full contacts have no Box2D body; their colliders live among the query
 * shapes, and both kinds of contact reach the dispatcher through one recorder.
 */
#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/physics/shape_buffer.hpp"

namespace {
constexpr float MinExtent = 0.001f;

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

b2Vec2 PlanePosition(const Transform* t) {
    Vector3 p = t->position();
    return {p.x, p.y};
}

float PlaneAngle(const Transform* t) { return t->rotationZ() * Mathf::Deg2Rad; }

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Finds the nearest accepted fixture although Box2D reports them in no fixed order. Returning -1
// passes over a fixture; returning its fraction cuts the ray there, so a later report can only be
// nearer. After a hit at 0.6, one at 0.3 replaces it and one at 0.8 is not reported.
class FirstHitQuery : public b2RayCastCallback {
public:
    FirstHitQuery(b2Vec2 origin, uint32_t mask, bool triggers) : origin(origin), mask(mask), triggers(triggers) {}

    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        const Collider2D* c = Collider2D::FromFixture(f);
        if (!((mask >> (c->gameObject()->layer & 31)) & 1u)) return -1.f;
        if (!triggers && f->IsSensor()) return -1.f;
        if (f->TestPoint(origin)) return -1.f;
        hit = f;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
        return fraction;
    }

    b2Vec2 origin;
    uint32_t mask;
    bool triggers;
    b2Fixture* hit = nullptr;
    b2Vec2 hitPoint, hitNormal;
    float hitFraction = 1.f;
};

// Gathers candidates only: Box2D tests its enlarged tree boxes here, so a fixture found may still
// miss the shape asked about.
class AabbQuery : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
    std::vector<b2Fixture*> found;
};
}  // namespace

PhysicsWorld::PhysicsWorld() : world(std::make_unique<b2World>(b2Vec2(0.f, 0.f))) {
    world->SetContactListener(&recorder);
    world->SetContactFilter(&layers);
    world->SetAllowSleeping(false);
}

// Cuts the links from colliders and bodies that may outlive the world. With the registry index at
// -1, a later RemoveCollider or RemoveBody returns before it touches anything.
PhysicsWorld::~PhysicsWorld() {
    for (Collider2D* c : colliders) {
        c->world = nullptr;
        c->fixture = nullptr;
        c->ownStaticBody = nullptr;
        c->registryIndex = -1;
    }
    for (Rigidbody2D* rb : bodies) {
        rb->world = nullptr;
        rb->body = nullptr;
        rb->registryIndex = -1;
    }
    for (Rigidbody2D* rb : queryBodies) {
        rb->world = nullptr;
        rb->queryBody = false;
        rb->registryIndex = -1;
    }
    for (Collider2D* c : colliders) c->queryIndex = -1;
    world->SetContactListener(nullptr);
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Current().System<PhysicsWorld>(); }

// NaN fails the comparison too, so it gives MinExtent just as zero and negative sizes do.
float PhysicsWorld::SafeExtent(float value) { return value >= MinExtent ? value : MinExtent; }

void PhysicsWorld::BeginFrame(float) { SyncTransforms(); }

void PhysicsWorld::FixedStep(float dt) {
    SyncTransforms();
    // A queued move becomes the velocity that covers the distance in one step: from x = 1 to x = 2
    // with dt = 0.02 it is 50. The body's own velocity is set aside and put back after the step.
    // This needs dt above zero.
    for (Rigidbody2D* rb : movers) {
        b2Vec2 v = rb->body->GetLinearVelocity();
        rb->velocityBeforeMove = {v.x, v.y};
        b2Vec2 p = rb->body->GetPosition();
        rb->body->SetLinearVelocity(b2Vec2((rb->moveTarget.x - p.x) / dt, (rb->moveTarget.y - p.y) / dt));
    }
    // Counted after SyncTransforms: pairs unconfirmed there carry the previous number, which makes
    // this step the one that has to find them touching again.
    ++stepCount;
    // The layer trees must hold the boxes as just synced before the query shapes search them.
    fixtureLayers.Refresh();
    queries.Collide(*world, fixtureLayers, layers, recorder);
    world->Step(dt, 8, 3);
    for (Rigidbody2D* rb : movers) {
        rb->body->SetLinearVelocity(b2Vec2(rb->velocityBeforeMove.x, rb->velocityBeforeMove.y));
        rb->hasMoveTarget = false;
    }
    movers.clear();
    MoveQueryBodies(dt);
    WriteBack();
    // Comes last because callbacks may destroy or move anything, and by now the loops over movers
    // and bodies are done. Take empties the recorder first, so what callbacks cause is kept for a
    // later delivery.
    dispatcher.Deliver(recorder.Take(), stepCount);
}

// Builds what is waiting, moves the bodies, then fits the colliders to them. The second
// BuildPending is for colliders that SyncColliders marked because their parent changed.
void PhysicsWorld::SyncTransforms() {
    BuildPending();
    for (Rigidbody2D* rb : bodies)
        if (rb->transform()->version() != rb->syncedVersion) SyncBodyToTransform(rb);
    SyncColliders();
    BuildPending();
    std::vector<Collider2D*> relayered;
    queries.Sync(&relayered);
    for (Collider2D* c : relayered) dispatcher.Unconfirm(c, stepCount);
}

void PhysicsWorld::SyncBodyToTransform(Rigidbody2D* rb) {
    const Transform* t = rb->transform();
    rb->body->SetTransform(PlanePosition(t), PlaneAngle(t));
    // WriteBack compares with these values by exact equality, so they are read back from the body
    // rather than taken from the transform.
    b2Vec2 p = rb->body->GetPosition();
    rb->writtenPosition = {p.x, p.y};
    rb->writtenAngle = rb->body->GetAngle();
    rb->syncedVersion = t->version();
}

void PhysicsWorld::SyncColliders() {
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider2D* c = colliders[i];
        if (!c->fixture) continue;
        const Transform* t = c->transform();
        // Checked before the version test, which would skip a collider that changed layer without
        // moving.
        if (int layer = c->gameObject()->layer; layer != c->layerCache) {
            c->layerCache = layer;
            Refilter(c->fixture);
        }
        uint64_t version = t->version();
        if (version == c->syncedVersion) continue;
        c->syncedVersion = version;
        // Under a new parent the collider may belong to another body, so it goes through the whole
        // choice in Build.
        if (t->parent() != c->builtParent) {
            MarkDirty(c);
            continue;
        }
        b2Body* body = c->fixture->GetBody();
        const Transform* frame = t;
        if (c->ownStaticBody) body->SetTransform(PlanePosition(t), PlaneAngle(t));
        else frame = Rigidbody2D::FromBody(body)->transform();
        ShapePlacement placement = c->PlacementIn(frame);
        // The placement is relative to the body's frame, so a shape that moved along with its body
        // keeps its fixture and its contacts.
        if (placement.SameAs(c->built)) continue;
        // The own static body is kept, because `body` may point to it and the new fixture goes on
        // it.
        DropFixture(c, true);
        CreateFixture(c, body, placement);
        dispatcher.Unconfirm(c, stepCount);
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* rb : bodies) {
        if (rb->type == RigidbodyType2D::Static) continue;
        b2Vec2 p = rb->body->GetPosition();
        float angle = rb->body->GetAngle();
        // A body that did not move leaves its transform alone, so no rounding creeps in and the
        // version does not change.
        if (p.x == rb->writtenPosition.x && p.y == rb->writtenPosition.y && angle == rb->writtenAngle) continue;
        Transform* t = rb->transform();
        t->SetPosition(Vector3(p.x, p.y, t->position().z));
        if (angle != rb->writtenAngle) t->SetRotationZ(angle * Mathf::Rad2Deg);
        rb->writtenPosition = {p.x, p.y};
        rb->writtenAngle = angle;
        // Read after the writes, or the next SyncTransforms would take them for a change by game
        // code and push them back into the body.
        rb->syncedVersion = t->version();
    }
}

void PhysicsWorld::AddCollider(Collider2D* c) {
    if (c->registryIndex >= 0) return;
    c->world = this;
    c->registryIndex = static_cast<int>(colliders.size());
    colliders.push_back(c);
    MarkDirty(c);
}

void PhysicsWorld::RemoveCollider(Collider2D* c, bool notify) {
    if (c->registryIndex < 0) return;
    DropFixture(c, false);
    if (c->dirty) {
        // The flag is cleared as well as the list entry: a batch being built has already left the
        // list, and BuildPending tests the flag alone.
        c->dirty = false;
        std::erase(dirty, c);
    }
    Collider2D* last = colliders.back();
    colliders[static_cast<size_t>(c->registryIndex)] = last;
    last->registryIndex = c->registryIndex;
    colliders.pop_back();
    // Set after the swap, since the collider may itself be the last one and would get its old
    // index back.
    c->registryIndex = -1;
    c->world = nullptr;
    // Exits go out once the collider is fully unregistered, so a callback finds the lists in
    // order.
    if (notify) dispatcher.RemoveCollider(c);
    else dispatcher.Forget(c);
}

void PhysicsWorld::MarkDirty(Collider2D* c) {
    if (c->registryIndex < 0 || c->dirty) return;
    c->dirty = true;
    dirty.push_back(c);
}

void PhysicsWorld::BuildPending() {
    // Building can send exits, and their callbacks can mark more colliders. Those land in the
    // emptied list instead of the batch being walked, and the loop runs until none are left.
    while (!dirty.empty()) {
        std::vector<Collider2D*> batch;
        batch.swap(dirty);
        for (Collider2D* c : batch) {
            // Skips colliders that left physics while earlier ones were built.
            if (!c->dirty) continue;
            c->dirty = false;
            Build(c);
        }
    }
}

// Places a collider by the Rigidbody2D that GetComponentInParent finds: out of physics while that
// body is, a query shape for a query body, a fixture on a Box2D body, or with no Rigidbody2D a
// fixture on a static body of its own. Pairs are then ended or left to be confirmed, depending on
// whether the contact still counts as the same one.
void PhysicsWorld::Build(Collider2D* c) {
    Rigidbody2D* rb = c->GetComponentInParent<Rigidbody2D>();
    if (rb && !rb->body && !rb->queryBody) {
        // Its body is disabled (or not enabled yet): out of physics until the body comes back.
        if (c->inPhysics() || c->ownStaticBody) {
            DropFixture(c, false);
            dispatcher.RemoveCollider(c);
        }
        return;
    }
    if (rb && rb->queryBody) {
        BuildQueryShape(c, rb);
        return;
    }
    if (c->queryIndex >= 0) {
        // It moved from a query body to a Box2D one (or none): a different contact from here on.
        queries.Remove(c);
        dispatcher.RemoveCollider(c);
    }
    const Transform* frame = rb ? rb->transform() : c->transform();
    ShapePlacement placement = c->PlacementIn(frame);
    b2Body* target = rb ? rb->body : c->ownStaticBody;
    bool had = c->fixture != nullptr;
    bool triggerChanged = had && c->fixture->IsSensor() != c->isTrigger();
    // Same body, trigger flag and placement: only the parent and version are noted, so the fixture
    // and its contacts live on.
    if (had && target && c->fixture->GetBody() == target && !triggerChanged && placement.SameAs(c->built)) {
        c->builtParent = c->transform()->parent();
        c->syncedVersion = c->transform()->version();
        return;
    }
    // With a Rigidbody2D the collider's own static body goes too; without one it is kept for the
    // new fixture.
    DropFixture(c, !rb);
    if (!rb && !c->ownStaticBody) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = PlanePosition(c->transform());
        def.angle = PlaneAngle(c->transform());
        c->ownStaticBody = world->CreateBody(&def);
    }
    CreateFixture(c, rb ? rb->body : c->ownStaticBody, placement);
    // Without a fixture before, there are no pairs left to settle here.
    if (!had) return;
    // A trigger that turned solid (or back) is a different contact: exit now, enter on the next step.
    if (triggerChanged) dispatcher.RemoveCollider(c);
    else dispatcher.Unconfirm(c, stepCount);
}

void PhysicsWorld::CreateFixture(Collider2D* c, b2Body* target, const ShapePlacement& placement) {
    // The buffer may be local because Box2D copies the shape when it creates the fixture.
    ShapeBuffer shape;
    c->BuildShape(placement, shape);
    b2FixtureDef def;
    def.shape = shape.shape;
    def.density = 1.f;
    def.friction = 0.2f;
    def.isSensor = c->isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    // Set before the fixture is added to the layer trees, which file it by this value.
    c->layerCache = c->gameObject()->layer;
    c->fixture = target->CreateFixture(&def);
    fixtureLayers.Add(c);
    c->built = placement;
    c->builtParent = c->transform()->parent();
    c->syncedVersion = c->transform()->version();
    ++c->serial;
}

void PhysicsWorld::BuildQueryShape(Collider2D* c, Rigidbody2D* rb) {
    // The old state is read before DropFixture, which clears both the fixture and the query entry.
    bool had = c->inPhysics();
    bool triggerChanged = had && (c->fixture ? c->fixture->IsSensor() : queries.IsTrigger(c)) != c->isTrigger();
    bool sameBody = c->queryIndex >= 0 && queries.BodyOf(c) == rb;
    if (sameBody && !triggerChanged && c->PlacementIn(c->transform()).SameAs(c->built)) {
        c->builtParent = c->transform()->parent();
        c->syncedVersion = c->transform()->version();
        return;
    }
    DropFixture(c, false);
    queries.Add(c, rb);
    c->syncedVersion = c->transform()->version();
    if (!had) return;
    // Pairs carry over only within the same query body and with the same trigger flag; otherwise
    // they end now and a touch counts as a new enter.
    if (triggerChanged || !sameBody) dispatcher.RemoveCollider(c);
    else dispatcher.Unconfirm(c, stepCount);
}

void PhysicsWorld::DropFixture(Collider2D* c, bool keepOwnBody) {
    queries.Remove(c);
    // Box2D reports an end for touching contacts when a fixture is destroyed. Muting drops those
    // reports, since the callers settle the pairs with the dispatcher themselves; recorded as
    // well, they would end pairs that a rebuild means to keep.
    recorder.muted = true;
    if (c->fixture) {
        fixtureLayers.Remove(c);
        c->fixture->GetBody()->DestroyFixture(c->fixture);
        c->fixture = nullptr;
    }
    if (!keepOwnBody && c->ownStaticBody) {
        world->DestroyBody(c->ownStaticBody);
        c->ownStaticBody = nullptr;
    }
    recorder.muted = false;
}

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
    if (rb->registryIndex >= 0) return;
    if (rb->type == RigidbodyType2D::Kinematic && rb->fullKinematicContacts) {
        AddQueryBody(rb);
        return;
    }
    const Transform* t = rb->transform();
    b2BodyDef def;
    def.type = ToBox2D(rb->type);
    def.position = PlanePosition(t);
    def.angle = PlaneAngle(t);
    def.linearVelocity.Set(rb->storedVelocity.x, rb->storedVelocity.y);
    def.angularVelocity = rb->storedAngularVelocity * Mathf::Deg2Rad;
    def.gravityScale = rb->gravity;
    def.fixedRotation = rb->fixedRotation;
    def.linearDamping = rb->linearDamping;
    def.angularDamping = rb->angularDamping;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->world = this;
    rb->body = world->CreateBody(&def);
    // Starting from the pose the body was created with, WriteBack leaves the transform alone until
    // the body really moves.
    rb->writtenPosition = {def.position.x, def.position.y};
    rb->writtenAngle = def.angle;
    rb->syncedVersion = t->version();
    rb->registryIndex = static_cast<int>(bodies.size());
    bodies.push_back(rb);
    // Colliders at or below this object may have been static or out of physics until now; the next
    // build moves them onto this body.
    MarkSubtreeDirty(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rb, bool notify) {
    if (rb->registryIndex < 0) return;
    if (rb->queryBody) {
        RemoveQueryBody(rb, notify);
        return;
    }
    // Copied first, because dropping a fixture changes the list being walked.
    std::vector<Collider2D*> carried;
    for (b2Fixture* f = rb->body->GetFixtureList(); f; f = f->GetNext()) carried.push_back(Collider2D::FromFixture(f));
    for (Collider2D* c : carried) DropFixture(c, true);
    if (rb->hasMoveTarget) {
        rb->hasMoveTarget = false;
        // FixedStep uses the body of each mover, which is about to go.
        std::erase(movers, rb);
    }
    // A body added again starts at rest unless a new velocity is stored in between.
    rb->storedVelocity = {};
    rb->storedAngularVelocity = 0;
    recorder.muted = true;
    world->DestroyBody(rb->body);
    recorder.muted = false;
    rb->body = nullptr;
    Rigidbody2D* last = bodies.back();
    bodies[static_cast<size_t>(rb->registryIndex)] = last;
    last->registryIndex = rb->registryIndex;
    bodies.pop_back();
    rb->registryIndex = -1;
    rb->world = nullptr;
    // The colliders it carried find their new place (another body, static, or none) at the next build.
    for (Collider2D* c : carried) MarkDirty(c);
    // A second loop, so that all are marked before the first callback: a ray cast made there
    // builds what is pending and must find the whole set.
    for (Collider2D* c : carried) {
        if (notify) dispatcher.RemoveCollider(c);
        else dispatcher.Forget(c);
    }
}

void PhysicsWorld::AddQueryBody(Rigidbody2D* rb) {
    rb->world = this;
    // The body pointer stays null for a query body; this flag is what keeps Build from taking it
    // for a disabled one.
    rb->queryBody = true;
    rb->registryIndex = static_cast<int>(queryBodies.size());
    queryBodies.push_back(rb);
    MarkSubtreeDirty(rb);
}

void PhysicsWorld::RemoveQueryBody(Rigidbody2D* rb, bool notify) {
    // Fetched before the removals, after which the query shapes no longer know whose they were.
    std::vector<Collider2D*> carried = queries.CollidersOf(rb);
    for (Collider2D* c : carried) queries.Remove(c);
    rb->storedVelocity = {};
    rb->storedAngularVelocity = 0;
    Rigidbody2D* last = queryBodies.back();
    queryBodies[static_cast<size_t>(rb->registryIndex)] = last;
    last->registryIndex = rb->registryIndex;
    queryBodies.pop_back();
    rb->registryIndex = -1;
    rb->queryBody = false;
    rb->world = nullptr;
    for (Collider2D* c : carried) MarkDirty(c);
    for (Collider2D* c : carried) {
        if (notify) dispatcher.RemoveCollider(c);
        else dispatcher.Forget(c);
    }
}

void PhysicsWorld::MoveQueryBodies(float dt) {
    bool moved = false;
    for (Rigidbody2D* rb : queryBodies) {
        if (rb->storedVelocity == Vector2::zero() && rb->storedAngularVelocity == 0) continue;
        moved = true;
        Transform* t = rb->transform();
        Vector3 p = t->position();
        // Query bodies are moved through their transforms, as Box2D does not know them. Angular
        // velocity is in degrees here: 90 per second with dt = 0.02 turns the object by 1.8.
        t->SetPosition({p.x + rb->storedVelocity.x * dt, p.y + rb->storedVelocity.y * dt, p.z});
        if (rb->storedAngularVelocity != 0 && !rb->fixedRotation)
            t->SetRotationZ(t->rotationZ() + rb->storedAngularVelocity * dt);
    }
    // Queries after the step see them where they went, as they see Box2D bodies.
    if (moved) queries.Sync();
}

void PhysicsWorld::ChangeBodyType(Rigidbody2D* rb) {
    bool query = rb->type == RigidbodyType2D::Kinematic && rb->fullKinematicContacts;
    if (query != rb->queryBody) {
        // Between Box2D and the query shapes: out of physics and back in.
        RemoveBody(rb);
        AddBody(rb);
        return;
    }
    if (!rb->body) return;
    // Changing the type destroys the body's contacts. Their ends are not recorded; the pairs are
    // unconfirmed below instead, so one that still touches after the next step gets no exit and
    // enter.
    recorder.muted = true;
    rb->body->SetType(ToBox2D(rb->type));
    recorder.muted = false;
    // As after a refilter: have Box2D pair the body again at the start of the next step.
    rb->body->SetTransform(rb->body->GetPosition(), rb->body->GetAngle());
    for (b2Fixture* f = rb->body->GetFixtureList(); f; f = f->GetNext())
        dispatcher.Unconfirm(Collider2D::FromFixture(f), stepCount);
}

// A body should be queued once per step: a second entry would save the move's own velocity as the
// one to restore.
void PhysicsWorld::QueueMove(Rigidbody2D* rb) { movers.push_back(rb); }

void PhysicsWorld::MarkSubtreeDirty(Rigidbody2D* rb) {
    for (Collider2D* c : rb->gameObject()->GetComponentsInChildren<Collider2D>()) MarkDirty(c);
}

void PhysicsWorld::RefilterAll() {
    for (Collider2D* c : colliders)
        if (c->fixture) Refilter(c->fixture);
}

void PhysicsWorld::Refilter(b2Fixture* fixture) {
    // Flags the fixture's contacts, so the next step asks the layer matrix about them again.
    fixture->Refilter();
    // Re-placing the body where it is makes Box2D look for new pairs at the start of the next step
    // rather than at its end, so a pair allowed again meets in that step.
    b2Body* body = fixture->GetBody();
    body->SetTransform(body->GetPosition(), body->GetAngle());
}

Vector2 PhysicsWorld::Gravity() const {
    b2Vec2 g = world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vector2 value) { world->SetGravity(b2Vec2(value.x, value.y)); }

std::optional<PhysicsWorld::RayHit> PhysicsWorld::RayCastFirst(Vector2 origin, Vector2 direction, float distance,
                                                               uint32_t layerMask, bool hitTriggers) {
    BuildPending();
    if (!Finite(origin) || !Finite(direction) || std::isnan(distance) || !(distance > 0.f)) return std::nullopt;
    Vector2 dir = direction.normalized();
    if (dir == Vector2::zero()) return std::nullopt;
    // An infinite distance is allowed and is cut here, which keeps the end point finite.
    float length = std::min(distance, MaxRayDistance);
    b2Vec2 p1(origin.x, origin.y);
    FirstHitQuery query(p1, layerMask, hitTriggers);
    b2Vec2 p2 = p1 + length * b2Vec2(dir.x, dir.y);
    world->RayCast(&query, p1, p2);
    RayHit hit;
    if (query.hit) {
        hit.collider = Collider2D::FromFixture(query.hit);
        hit.distance = query.hitFraction * length;
        hit.point = {query.hitPoint.x, query.hitPoint.y};
        hit.normal = {query.hitNormal.x, query.hitNormal.y};
    }
    if (layerMask & queries.LayerBits()) {
        // The Box2D hit's fraction goes in as the limit, or 1 for the full ray, so a query shape
        // has to be nearer to take its place.
        if (auto nearer = queries.RayCast(p1, p2, query.hit ? query.hitFraction : 1.f, layerMask, hitTriggers)) {
            hit.collider = nearer->collider;
            hit.distance = nearer->fraction * length;
            hit.point = nearer->point;
            hit.normal = nearer->normal;
        }
    }
    if (!hit.collider) return std::nullopt;
    // Over a long ray Box2D's float sums lose the shape's size; cast again from just before the hit.
    if (length > 100.f) {
        // The second cast runs from one unit before the hit to one after. For a hit near 500 that
        // is 499 to 501, and a fraction of 0.5 gives 499 + 0.5 * 2 = 500. If it misses, the first
        // result stands.
        float from = std::max(0.f, hit.distance - 1.f);
        float to = hit.distance + 1.f;
        b2RayCastInput in;
        in.p1 = p1 + from * b2Vec2(dir.x, dir.y);
        in.p2 = p1 + to * b2Vec2(dir.x, dir.y);
        in.maxFraction = 1.f;
        b2RayCastOutput out;
        bool again = hit.collider->fixture ? hit.collider->fixture->RayCast(&out, in, 0)
                                           : queries.RayCastOne(hit.collider, in, out);
        if (again) {
            hit.distance = from + out.fraction * (to - from);
            b2Vec2 p = in.p1 + out.fraction * (in.p2 - in.p1);
            hit.point = {p.x, p.y};
            hit.normal = {out.normal.x, out.normal.y};
        }
    }
    // Taken from the final distance, over the cut length rather than the one asked for.
    hit.fraction = hit.distance / length;
    return hit;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vector2 center, float radius, uint32_t layerMask,
                                                     bool hitTriggers) {
    BuildPending();
    std::vector<Collider2D*> out;
    // The negated test also turns away NaN. A radius of 0 is allowed and is raised to MinExtent
    // below.
    if (!Finite(center) || !(radius >= 0.f) || !std::isfinite(radius)) return out;
    b2CircleShape circle;
    circle.m_radius = std::max(radius, MinExtent);
    b2Transform at(b2Vec2(center.x, center.y), b2Rot(0.f));
    b2AABB box;
    box.lowerBound.Set(center.x - circle.m_radius, center.y - circle.m_radius);
    box.upperBound.Set(center.x + circle.m_radius, center.y + circle.m_radius);
    AabbQuery query;
    world->QueryAABB(&query, box);
    for (b2Fixture* f : query.found) {
        Collider2D* c = Collider2D::FromFixture(f);
        if (!((layerMask >> (c->gameObject()->layer & 31)) & 1u)) continue;
        if (!hitTriggers && f->IsSensor()) continue;
        // The box query is only rough; this tests the real shapes, so a circle near a box's corner
        // may still miss.
        if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())) continue;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    if (layerMask & queries.LayerBits()) queries.Overlap(circle, at, box, layerMask, hitTriggers, out);
    return out;
}
