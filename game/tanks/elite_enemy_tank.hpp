#pragma once
// An enemy that fires its shots in pairs, DoubleShotGap seconds apart.
#include <functional>
#include <optional>

#include "game/tanks/enemy_tank.hpp"

class EliteEnemyTank : public EnemyTank {
public:
    using ShootSuccesss = std::function<void()>;

    // Game seconds between the two shots of a pair.
    static constexpr float DoubleShotGap = 0.05f;

    // When the fire timer allows, two full shots (timer reset, notification, bullet, recoil) along
    // the barrel direction of each moment; otherwise nothing.
    void ShootSuccess(std::optional<Vector3> secondTarget = std::nullopt) override;

private:
    // Ends early when the tank is switched off between the shots.
    Coroutine DoubleShoot(float time, ShootSuccesss shot);
};
