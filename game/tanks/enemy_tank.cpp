/*
 * Runs an enemy tank from its first destination to its death. Update passes the Active and waiting
 * gates, then picks destinations, runs the base step, aims and fires, and turns the body along its
 * path. PlayerFound links the two halves: the aiming of one frame decides where a later
 * ChangePosition heads. Damage goes from ReceiveDamage into SetHealth, which switches the tank off
 * at zero.
 */
#include "game/tanks/enemy_tank.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/i_match_events.hpp"
#include "game/core/object_names.hpp"
#include "game/core/tags.hpp"
#include "game/tanks/bullet.hpp"
#include "game/tanks/health_bar_controller.hpp"

namespace {
// The rotation (degrees about z) whose local up axis points along `direction`.
float UpTowards(Vector2 direction) { return std::atan2(-direction.x, direction.y) * Mathf::Rad2Deg; }
}  // namespace

void EnemyTank::SetHealth(float value) {
    Tank::SetHealth(value);
    // Reads the stored health back rather than value, because the base setter may have capped it.
    if (Health() > 0) return;
    gameObject()->SetActive(false);
    isDead = true;
    // Comes last so that the tank is already inactive and marked dead when the match recounts.
    if (IMatchEvents* match = IMatchEvents::Instance()) match->CheckMonsterLeft();
}

float EnemyTank::MoveSpeed() const { return agent ? agent->speed : moveSpeed; }

void EnemyTank::SetMoveSpeed(float value) {
    moveSpeed = value;
    if (agent) agent->speed = value;
}

void EnemyTank::ReceiveDamage(float& amount) {
    // The amount is passed by reference, so a change made during the base step counts in the loss
    // below.
    Tank::ReceiveDamage(amount);
    SetHealth(Health() - amount);
}

void EnemyTank::AddData(const TankStats& record) {
    health += record.health;
    damage += record.damage;
    // A shot needs timer to exceed attackSpeed, so a positive value here slows the fire and a
    // negative one quickens it.
    attackSpeed += record.attackSpeed;
    SetMoveSpeed(MoveSpeed() + record.moveSpeed);
    Debug::Log(gameObject()->name + " " + record.name);
}

void EnemyTank::Shoot(std::optional<Vector3> secondTarget) {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play(SoundManager::ESound::EnemyShoot, false, true);
    GameObject* shot = BulletPool ? BulletPool->Get() : nullptr;
    if (!shot) return;
    auto* bulletComponent = shot->GetComponent<::Bullet>();
    if (bulletComponent) bulletComponent->Tank = gameObject();
    Vector3 d = secondTarget ? *secondTarget : Vector3(BarrelDirection.x, BarrelDirection.y, 0);
    // UpTowards gives 0 for (0, 1) and -90 for (1, 0), matching a sprite drawn facing up.
    shot->transform()->SetRotationZ(UpTowards(d));
    shot->transform()->SetPosition(BulletSpawnPosition ? BulletSpawnPosition->position() : transform()->position());
    if (!bulletComponent) return;
    bulletComponent->SetTarget(d);
    ArmBullet(*bulletComponent);
}

void EnemyTank::ChangePosition() {
    if (Target && !PlayerFound) {
        RandomPosition = Target->position();
    } else if (Target) {
        // One draw after the other, y first: the two draws written as the arguments of one call
        // were taken in whichever order the compiler chose, and the browser build chose the other.
        const auto dy = static_cast<float>(Random::Range(WanderMin, WanderMax));
        const auto dx = static_cast<float>(Random::Range(WanderMin, WanderMax));
        RandomPosition = transform()->position() + Vector3(dx, dy, 0);
    }
    // Without a Target, RandomPosition keeps its last value and is sent again.
    if (agent) agent->SetDestination(RandomPosition);
}

void EnemyTank::OnDrag(const PointerEventData&) {
    if (GameObject* enemies = GameObject::Find(ObjectNames::Enemies))
        transform()->SetParent(enemies->transform(), true);
}

void EnemyTank::ResetSleepTimer() {
    // With the default 3 s this draws between 1.9 and 4.1 s.
    SleepTimer = Random::Range(SleepDuration - SleepVariation, SleepDuration + SleepVariation);
}

void EnemyTank::Start() {
    if (auto* body = GetComponent<Rigidbody2D>()) body->SetAngularVelocity(StartAngularVelocity);
    agent = GetComponent<NavMeshAgent>();
    // Must precede Tank::Start: once the agent is known, MoveSpeed reads its speed, and AddData
    // adds to that.
    if (agent && !data.empty()) agent->speed = data[0].moveSpeed;
    Tank::Start();
    if (agent) {
        // The agent would otherwise turn the tank itself and tilt it to the mesh's up axis;
        // FacePath does the turning, about z only.
        agent->updateRotation = false;
        agent->updateUpAxis = false;
        // Held until the per-frame step lets it go, whichever of the two steps runs first.
        agent->isStopped = true;
    }
    IMatchEvents* match = IMatchEvents::Instance();
    if (match && match->PlayerObject()) Target = match->PlayerObject()->transform();
    ResetSleepTimer();
    // Needs agent and Target set above; PlayerFound is still false, so a known player is the first
    // destination.
    ChangePosition();
    // With attackSpeed 3 the timer starts at 2. The wait in Update comes on top, because
    // Tank::Update is not reached until it ends.
    timer = attackSpeed - 1;
    // The bar sits upright above the tank from the first frame, also while the level waits frozen.
    if (HealthBar) HealthBar->UpdateTransform();
}

void EnemyTank::Update() {
    if (!Active) {
        if (agent) agent->isStopped = true;
        return;
    }
    // Counts down only while Active, so a tank held by a zone still waits its full time once
    // released.
    WaitBeforeUpdate -= Time::deltaTime;
    if (WaitBeforeUpdate > 0) {
        if (agent) agent->isStopped = true;
        return;
    }
    if (agent) agent->isStopped = false;
    SleepTimer -= Time::deltaTime;
    if (SleepTimer <= 0) {
        ChangePosition();
        ResetSleepTimer();
    }
    Tank::Update();
    if (!Target) return;
    AimAndFire();
    // Follows AimAndFire because it saves and restores the turret angle set there; the bar comes
    // last, since turning the body would tilt it.
    FacePath();
    if (HealthBar) HealthBar->UpdateTransform();
}

void EnemyTank::AimAndFire() {
    Vector3 here = transform()->position();
    Vector3 player = Target->position();
    if (Barrel) Barrel->transform()->SetRotationZ(UpTowards(player - here));
    Vector3 muzzle = BulletSpawnPosition ? BulletSpawnPosition->position() : here;
    // The line of fire matters only to a loaded gun with the target in reach: no ray otherwise.
    bool ready = timer > attackSpeed && InReach(muzzle);
    // When not ready, hit is cleared and the else branch drops PlayerFound, even if the player is
    // in plain view.
    hit = ready ? Physics2D::Raycast(muzzle, Vector2(player - muzzle), FireRange, layer) : RaycastHit2D{};
    if (hit && hit.collider->gameObject()->CompareTag(Tags::AllyTank)) {
        PlayerFound = true;
        ShootSuccess();
    } else {
        PlayerFound = false;
    }
    // A shot given no direction of its own flies along this line, from the tank's centre through
    // the muzzle.
    BarrelDirection = Vector2(muzzle - here);
}

bool EnemyTank::InReach(Vector3 muzzle) const {
    Vector2 from(muzzle);
    for (Collider2D* body : Target->gameObject()->GetComponents<Collider2D>()) {
        Bounds box = body->bounds();
        Vector2 lo(box.min()), hi(box.max());
        // Clamping the muzzle into the box gives the box's nearest point. From (0, 0) to a box
        // spanning x 6 to 7 and y -1 to 1 that is (6, 0), and 36 is within 6.4 squared, 40.96. The
        // box encloses the collider, so this can accept a target the ray then misses but does not
        // reject one it could reach.
        Vector2 nearest{std::clamp(from.x, lo.x, hi.x), std::clamp(from.y, lo.y, hi.y)};
        if ((nearest - from).sqrMagnitude() <= FireRange * FireRange) return true;
    }
    return false;
}

void EnemyTank::FacePath() {
    if (!agent) return;
    std::vector<Vector3> corners = agent->GetCorners();
    // The path starts at corner 0, so corner 1 is the next point to face; a shorter path gives no
    // heading.
    if (corners.size() < 2) return;
    Vector3 here = transform()->position();
    // The turret keeps facing the player while the body turns under it.
    float turret = Barrel ? Barrel->transform()->rotationZ() : 0;
    transform()->SetRotationZ(UpTowards(corners[1] - here));
    if (Barrel) Barrel->transform()->SetRotationZ(turret);
}
