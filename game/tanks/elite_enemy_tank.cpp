/*
 * Turns one permitted shot into a pair by running the base shot twice from a coroutine.
 */
#include "game/tanks/elite_enemy_tank.hpp"

void EliteEnemyTank::ShootSuccess(std::optional<Vector3>) {
    if (timer < attackSpeed) return;
    StartCoroutine(DoubleShoot(DoubleShotGap, [this] { Tank::ShootSuccess(); }));
}

Coroutine EliteEnemyTank::DoubleShoot(float time, ShootSuccesss shot) {
    shot();
    co_await WaitForSeconds(time);
    shot();
}
