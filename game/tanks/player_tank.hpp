#pragma once
// The player's tank. Its level (1 to the number of level records) picks its pictures and, through
// the tank base, the stats of every tank in the match. It fires bursts of Level bullets 0.1 s
// apart, shows growing damage particles below half health, and loses the match at 0 health.
#include <vector>

#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/tanks/i_player_tank.hpp"
#include "game/tanks/tank.hpp"
#include "game/tanks/tank_level.hpp"

class PlayerTank : public Tank, public IPlayerTank {
public:
    // Game seconds between the bullets of a burst.
    static constexpr float BurstInterval = 0.1f;

    Ref<ParticleSystem> particleSystem;
    // While true hits cost no health (the end of a match).
    bool IsBatTu = false;
    Ref<SpriteRenderer> BarrelImg;
    Ref<SpriteRenderer> BodyImg;
    std::vector<TankLevel> TankLevels;
    ListenerList<int> OnLevelUp;
    // The damage particles' start size as set on the template.
    float psBaseSize = 0;

    // Clamped to 1..the number of level records; shows that level's pictures and raises OnLevelUp.
    void SetLevel(int value) override;
    // Caps at the bar's maximum, sizes the damage particles, and at 0 deactivates the tank and
    // loses the match.
    void SetHealth(float value) override;
    // The player controller's speed.
    float MoveSpeed() const override;
    void SetMoveSpeed(float value) override;
    // Subscribers first; then, unless IsBatTu, the amount comes off the health.
    void ReceiveDamage(float& amount) override;
    // Starts a burst; the direction argument is not used.
    void ShootSuccess(std::optional<Vector3> secondTarget = std::nullopt) override;
    void Shoot(std::optional<Vector3> secondTarget) override;

    void Awake() override;
    // The speed is record 0's whatever the level.
    void Start() override;

    void SetTankLevel(int value) override { SetLevel(value); }
    float CurrentHealth() const override { return Health(); }
    float MaximumHealth() const override;

protected:
    void AddData(const TankStats& record) override;

private:
    Coroutine Burst();
};
