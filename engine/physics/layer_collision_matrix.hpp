#pragma once
// Which pairs of the 32 layers make contacts (all of them at first). Box2D asks it about every
// new pair of overlapping fixtures; the layer of a fixture is the one its collider last synced.
#include <array>
#include <cstdint>

#include <box2d/b2_world_callbacks.h>

class LayerCollisionMatrix : public b2ContactFilter {
public:
    LayerCollisionMatrix() { rows.fill(0xFFFFFFFFu); }

    // Symmetric; out-of-range layers are ignored.
    void SetCollision(int a, int b, bool collide);
    bool Collides(int a, int b) const;
    // The layers that `layer` meets, one bit each.
    uint32_t Row(int layer) const { return layer >= 0 && layer < 32 ? rows[layer] : 0u; }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    std::array<uint32_t, 32> rows;
};
