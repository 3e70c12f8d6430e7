/*
 * Holds the layer pairs that may touch as one row of bits per layer and answers Box2D's contact
 * filter from it.
 */
#include "engine/physics/layer_collision_matrix.hpp"

#include <box2d/b2_fixture.h>

#include "engine/physics/collider_2d.hpp"

void LayerCollisionMatrix::SetCollision(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (collide) {
        // Both rows are written, so Collides gives the same answer in either order.
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    } else {
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    }
}

bool LayerCollisionMatrix::Collides(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (rows[a] >> b) & 1u;
}

bool LayerCollisionMatrix::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return Collides(Collider2D::FromFixture(a)->physicsLayer(), Collider2D::FromFixture(b)->physicsLayer());
}
