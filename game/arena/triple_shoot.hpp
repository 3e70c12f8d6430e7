#pragma once
// Timed triple shot: while it runs, each time the tank fires it first puts out two extra bullets
// turned 10 degrees either side of the barrel, then its own shot follows.
#include "game/arena/projectile.hpp"

class TripleShoot : public Projectile {
public:
    // Degrees between the barrel direction and each extra bullet.
    static constexpr float SpreadAngle = 10.f;

    // Hooks the tank's triple shot to its shot notification (exactly once) and ends the pickup.
    void Effect(Tank* target) override;
    // On a tank: a fresh or restarted effect runs its full MaxDuration.
    void OnEnable() override;
    // On a tank: the extra bullets stop.
    void OnDisable() override;

    // The two extra bullets: along the barrel direction turned by +10 degrees, then by -10.
    void TripleBulletShoot(Tank* tank);

private:
    void Hook(Tank* tank);
    // The tank's shot subscription of this component; 0 when there is none.
    int shotId = 0;
};
