/*
 * Adds the player's rules to the shared tank. A shot goes from ShootSuccess to the Burst
 * coroutine, which runs the base's ShootSuccess once per bullet, and that calls Shoot here. Damage
 * ends in SetHealth, which also decides the loss of the match. The working speed is kept in the
 * player controller, with the tank's own field as the fallback when there is none.
 */
#include "game/tanks/player_tank.hpp"

#include <algorithm>

#include "game/audio/sound_manager.hpp"
#include "game/core/i_match_events.hpp"
#include "game/tanks/bullet.hpp"
#include "game/tanks/health_bar_controller.hpp"
#include "game/tanks/player_controller.hpp"

void PlayerTank::Awake() {
    Tank::Awake();
    if (particleSystem) {
        // The authored size is saved before it is zeroed, since SetHealth scales from it later.
        psBaseSize = particleSystem->startSize;
        particleSystem->startSize = 0;
    }
}

void PlayerTank::Start() {
    Tank::Start();
    // Has to follow Tank::Start, which adds the level records' speeds through AddData; this
    // overwrites their sum.
    if (!data.empty()) SetMoveSpeed(data[0].moveSpeed);
}

void PlayerTank::SetLevel(int value) {
    // The inner max keeps the upper bound at 1 when there are no records; std::clamp is undefined
    // if the upper bound is below the lower.
    level = std::clamp(value, 1, std::max(1, static_cast<int>(TankLevels.size())));
    auto shown =
        std::find_if(TankLevels.begin(), TankLevels.end(), [this](const TankLevel& l) { return l.Level == level; });
    if (shown != TankLevels.end()) {
        if (BarrelImg) BarrelImg->sprite = shown->Barrel;
        if (BodyImg) BodyImg->sprite = shown->Body;
    }
    OnLevelUp.Invoke(level);
}

void PlayerTank::SetHealth(float value) {
    Tank::SetHealth(value);
    float most = HealthBar ? HealthBar->MaximumAmount() : 0.f;
    // With a maximum of 100, 60 health gives size 0, 50 gives the base size, 25 gives 1.25 times
    // it and 0 gives 1.5 times.
    if (particleSystem && most > 0)
        particleSystem->startSize = value <= 0.5f * most ? psBaseSize * (1.5f - Health() / most) : 0.f;
    // Only a living tank dies: a hit on a tank already down must not end the match again.
    if (Health() <= 0 && gameObject()->activeSelf()) {
        // Deactivating runs Tank::OnDisable, which leaves the death effect.
        gameObject()->SetActive(false);
        if (IMatchEvents* match = IMatchEvents::Instance()) match->SetGameState(GameState::Lose);
    }
}

float PlayerTank::MoveSpeed() const {
    PlayerController* controller = PlayerController::Instance();
    return controller ? controller->moveSpeed : moveSpeed;
}

void PlayerTank::SetMoveSpeed(float value) {
    moveSpeed = value;
    if (PlayerController* controller = PlayerController::Instance()) controller->moveSpeed = value;
}

float PlayerTank::MaximumHealth() const { return HealthBar ? HealthBar->MaximumAmount() : Health(); }

void PlayerTank::ReceiveDamage(float& amount) {
    // Subscribers change `amount` by reference, so it is subtracted only after they have run. They
    // are called even while IsBatTu is set.
    Tank::ReceiveDamage(amount);
    if (!IsBatTu) SetHealth(Health() - amount);
}

void PlayerTank::ShootSuccess(std::optional<Vector3>) { StartCoroutine(Burst()); }

Coroutine PlayerTank::Burst() {
    for (int i = 0; i < Level(); ++i) {
        // Each bullet resets the fire timer and notifies subscribers, so the wait for the next
        // burst counts from the last bullet: at level 3 they start about 0, 0.1 and 0.2 s in.
        Tank::ShootSuccess(Vector3{BarrelDirection.x, BarrelDirection.y, 0});
        co_await WaitForSeconds(BurstInterval);
    }
}

void PlayerTank::Shoot(std::optional<Vector3> secondTarget) {
    // Looked up quietly: a scene without sound still plays.
    if (auto* sound = FindObjectOfType<SoundManager>()) sound->Play(SoundManager::ESound::PlayerShoot, false, true);
    if (!BulletPool) return;
    GameObject* shot = BulletPool->Get();
    if (!shot) return;
    auto* component = shot->GetComponent<::Bullet>();
    if (!component) return;
    // A pooled bullet still has its last flight's owner, place and direction, so these are set
    // anew for each shot.
    component->Tank = gameObject();
    if (BulletSpawnPosition) shot->transform()->SetPosition(BulletSpawnPosition->position());
    component->SetTarget(secondTarget ? *secondTarget : Vector3{BarrelDirection.x, BarrelDirection.y, 0});
    ArmBullet(*component);
}

void PlayerTank::AddData(const TankStats& record) {
    health += record.health;
    damage += record.damage;
    attackSpeed += record.attackSpeed;
    SetMoveSpeed(MoveSpeed() + record.moveSpeed);
}
