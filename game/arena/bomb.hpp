#pragma once
// A bomb: the first tank to touch it sets it off. It gives no buff and leaves no effect component;
// it switches on its blast (the ExplodeRange child), which hurts the tanks in range and then
// removes the bomb.
#include "game/arena/projectile.hpp"

class Bomb : public Projectile {
public:
    // Taken by every tank inside the blast when it goes off.
    float Damage = 0.f;
    // Inactive child holding the blast.
    Ref<GameObject> ExplodeRange;

    void Effect(Tank* target) override;
};
