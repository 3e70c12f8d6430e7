#pragma once
// Instant healing, capped by the tank at its maximum health, with a short effect that rides along
// on the tank. The effect component it leaves on the tank only counts down.
#include "game/arena/projectile.hpp"

class Healing : public Projectile {
public:
    float HealingAmount = 0.f;
    Ref<GameObject> HealingEffect;
    Ref<GameObject> EffectGO;

    // Seconds the healing effect shows on the tank.
    static constexpr float EffectTime = 1.5f;

    void Effect(Tank* target) override;
};
