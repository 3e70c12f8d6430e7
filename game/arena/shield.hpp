#pragma once
// A timed shield: while it runs every damage amount that reaches the tank becomes 0, whatever its
// source. Each pickup also puts a bubble around the tank that breaks when that pickup's time is up.
#include "game/arena/projectile.hpp"

class Shield : public Projectile {
public:
    Ref<GameObject> VFX;
    Ref<GameObject> EffectGO;

    // Subscribes the tank's shield to its damage notification (once), makes the bubble, ends the pickup.
    void Effect(Tank* target) override;
    // On a tank: the shield no longer absorbs its damage.
    void OnDisable() override;

    void AbsorbDamage(float& amount) { amount = 0.f; }

private:
    void Absorb(Tank* tank);
    // The tank's damage subscription of this component; 0 when there is none.
    int absorbId = 0;
};
