/*
 * Adds two angled bullets to every shot notification. They go straight through Shoot rather than
 * ShootSuccess.
 */
#include "game/tanks/boss_enemy_tank.hpp"

#include <cmath>

namespace {
// Positive degrees turn counter-clockwise: (0, 1) by 10 gives about (-0.17, 0.98).
Vector3 RotatedAboutZ(Vector3 d, float degrees) {
    float c = std::cos(degrees * Mathf::Deg2Rad), s = std::sin(degrees * Mathf::Deg2Rad);
    return {d.x * c - d.y * s, d.x * s + d.y * c, 0};
}
}  // namespace

void BossEnemyTank::Start() {
    EnemyTank::Start();
    SubOnShootSuccess([this](Tank*) { TripleShoot(SpreadAngle); });
}

void BossEnemyTank::TripleShoot(float angle) {
    Vector3 d(BarrelDirection.x, BarrelDirection.y, 0);
    Shoot(RotatedAboutZ(d, angle));
    Shoot(RotatedAboutZ(d, -angle));
}
