#pragma once
// An enemy whose every shot is a spread of three: +SpreadAngle, -SpreadAngle, then straight.
#include "game/tanks/enemy_tank.hpp"

class BossEnemyTank : public EnemyTank {
public:
    // Degrees between the straight bullet and each side bullet.
    static constexpr float SpreadAngle = 10.f;

    // The plain enemy's set-up, then the side bullets hooked to its own shot notification, so they
    // leave before the straight one.
    void Start() override;

private:
    // Two bullets along BarrelDirection turned by +angle and -angle degrees (counter-clockwise first).
    void TripleShoot(float angle);
};
