/*
 * Passes game code's queries and settings on to the current engine's PhysicsWorld, which holds all
 * the state. The world is looked up on each call, so no pointer to it is kept here. Ray and circle
 * queries use the trigger setting as it stands at the moment of the call.
 */
#include "engine/physics/physics_2d.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    RaycastHit2D result;
    auto hit = world.RayCastFirst(origin, direction, distance, layerMask, world.queriesHitTriggers);
    // A result left at its defaults is what tests false.
    if (!hit) return result;
    Collider2D* c = hit->collider;
    result.point = hit->point;
    result.normal = hit->normal;
    result.distance = hit->distance;
    result.fraction = hit->fraction;
    result.collider = c;
    result.rigidbody = c->attachedRigidbody();
    result.transform = c->transform();
    return result;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    return world.OverlapCircle(point, radius, layerMask, world.queriesHitTriggers);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, uint32_t layerMask) {
    // The front is the first one found, not the nearest: Box2D's fixtures are listed before the
    // query shapes.
    auto all = OverlapCircleAll(point, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

void Physics2D::SetLayerCollision(int a, int b, bool collide) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Layers().SetCollision(a, b, collide);
    // Box2D keeps the contacts it already has without asking the matrix again, so the fixtures
    // must be refiltered for the change to reach them.
    world.RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !PhysicsWorld::Get().Layers().Collides(a, b); }

bool Physics2D::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }

void Physics2D::SetQueriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers = value; }

Vector2 Physics2D::gravity() { return PhysicsWorld::Get().Gravity(); }

void Physics2D::SetGravity(Vector2 value) { PhysicsWorld::Get().SetGravity(value); }

void Physics2D::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }
