/*
 * Runs an active frame in a fixed order: the body moves, the turret gets its earlier angle back,
 * then come aiming, firing and the health bar. Aiming only turns the turret; the shot's direction
 * is read afterwards from where the muzzle is, so a shot leaves along the turret even while it is
 * still turning. The live instance is claimed in Awake because the tanks' Start reads the player's
 * level and speed through it.
 */
#include "game/tanks/player_controller.hpp"

#include <cmath>

#include "engine/input/input_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "game/core/tags.hpp"
#include "game/tanks/detect_enemy_collider.hpp"
#include "game/tanks/health_bar_controller.hpp"
#include "game/tanks/tank.hpp"

namespace {
// Degrees that turn an object whose picture faces +y so that it faces `direction`.
float HeadingOf(Vector2 direction) { return std::atan2(direction.y, direction.x) * Mathf::Rad2Deg - 90.f; }
}  // namespace

void PlayerController::Awake() {
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    tank = GetComponent<::Tank>();
}

void PlayerController::Start() {
    rgb = GetComponent<Rigidbody2D>();
    if (!detectEnemyCollider) detectEnemyCollider = FindObjectOfType<DetectEnemyCollider>();
}

void PlayerController::Update() {
    if (!Active) {
        if (rgb) rgb->SetVelocity(Vector2::zero());
        // Rewritten on each frozen frame, so a turn the body picks up from a collision does not
        // last.
        transform()->SetRotationZ(previousFrameRotation);
        return;
    }
    // Turning the body carries a child turret along. Saving and restoring the angle leaves the
    // turning to Aim: if the body swings from 0 to 90 degrees, a turret at 30 is still at 30 when
    // Aim starts.
    float turret = Barrel ? Barrel->transform()->rotationZ() : 0.f;
    Move();
    if (Barrel) Barrel->transform()->SetRotationZ(turret);
    Aim();
    Fire();
    if (tank && tank->HealthBar) tank->HealthBar->UpdateTransform();
    previousFrameRotation = transform()->rotationZ();
}

bool PlayerController::StickHeld() const {
    if (MoveButton) return MoveButton->IsFingerDown();
    return Engine::Current().System<InputSystem>().Stick().IsFingerDown();
}

Vector3 PlayerController::StickDirection() const {
    if (MoveButton) return MoveButton->Direction();
    return Engine::Current().System<InputSystem>().Stick().Direction();
}

bool PlayerController::FireHeld() const {
    InputSystem& input = Engine::Current().System<InputSystem>();
    bool button = ShootButton ? ShootButton->IsFingerDown() : input.Fire().IsFingerDown();
    return button || input.GetKey(KeyCode::Space);
}

void PlayerController::Move() {
    if (StickHeld()) {
        isMoving = true;
        Vector3 d = StickDirection();
        // Only the stick's direction counts, not how far it is pushed: (0.3, 0.4) becomes (0.6,
        // 0.8). A tiny vector becomes zero, which stops the tank but keeps its heading.
        d = d.magnitude() > 1e-5f ? d.normalized() : Vector3::zero();
        cachedInput = {d.x, d.y};
        if (rgb) rgb->SetVelocity(cachedInput * moveSpeed);
        Face(cachedInput);
        return;
    }
    isMoving = false;
    // At moveSpeed 5 and a 0.02 s frame the factor is 0.1, so a tenth of the velocity goes in that
    // frame. The clamp keeps a long frame from overshooting into reverse.
    if (lerpStopping) {
        // The body's own velocity glides to zero; a lerp from the cached direction would never stop.
        if (rgb)
            rgb->SetVelocity(
                Vector2::Lerp(rgb->velocity(), Vector2::zero(), Mathf::Clamp01(moveSpeed * Time::deltaTime)));
        return;
    }
    if (rgb) rgb->SetVelocity(Vector2::zero());
    Face(cachedInput);
}

void PlayerController::Face(Vector2 direction) {
    // Zero has no heading: atan2(0, 0) is 0, which would snap the body to -90 degrees.
    if (direction.sqrMagnitude() <= 0) return;
    transform()->SetRotationZ(HeadingOf(direction));
}

void PlayerController::Aim() {
    DetectEnemyCollider* detector = detectEnemyCollider.get();
    float body = transform()->rotationZ();
    if (!detector || !detector->foundEnemy || !detector->Target()) {
        if (detector) detector->ShowAim(false);
        TurnTurretTowards(body);
        return;
    }
    Vector3 goal = *detector->Target();
    Vector2 from = transform()->position();
    Vector2 toGoal = Vector2(goal) - from;
    // The first collider on DetectLayer decides. Any enemy tag counts, even on an enemy other than
    // the target; anything else, or no hit, sends the turret back to the body's heading.
    RaycastHit2D hit = Physics2D::Raycast(from, toGoal, RayLength, DetectLayer);
    if (hit && hit.collider->tag().find(Tags::AnyEnemy) != std::string::npos) {
        detector->ShowAim(true);
        BarrelDirection = toGoal;
        TurnTurretTowards(HeadingOf(BarrelDirection));
    } else {
        detector->ShowAim(false);
        TurnTurretTowards(body);
    }
}

void PlayerController::TurnTurretTowards(float goal) {
    if (!Barrel) return;
    Transform* turret = Barrel->transform();
    // At 1440 degrees per second a 1/60 s frame allows 24 degrees.
    float step = maxDegreesPerSecond * Time::deltaTime;
    turret->SetRotationZ(Mathf::MoveTowardsAngle(turret->rotationZ(), goal, step));
}

void PlayerController::Fire() {
    if (!tank || !FireHeld() || tank->timer <= tank->AttackSpeed()) return;
    Vector2 centre = transform()->position();
    Vector2 muzzle = tank->BulletSpawnPosition ? Vector2(tank->BulletSpawnPosition->position()) : centre;
    // Set before ShootSuccess because the burst reads it for each of its bullets.
    tank->BarrelDirection = muzzle - centre;
    tank->ShootSuccess();
}
