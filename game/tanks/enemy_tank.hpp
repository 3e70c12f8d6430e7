#pragma once
// A computer-driven tank: after a short wait it drives over the navigation mesh towards the
// player's tank, choosing a new destination every few seconds; its turret always faces the player
// and it fires when a short ray from its muzzle reaches the player and its fire timer allows. At
// zero health it switches itself off and has the match recount the enemies left.
#include <cstdint>
#include <optional>

#include "engine/core/core.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/raycast_hit_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/event_handlers.hpp"
#include "game/tanks/tank.hpp"

class EnemyTank : public Tank, public IDragHandler {
public:
    // Reach of the line-of-fire ray from the muzzle.
    static constexpr float FireRange = 6.4f;
    // Spread of the time between destination changes around SleepDuration.
    static constexpr float SleepVariation = 1.1f;
    // Destination offsets when not chasing are whole units in [-5, 5).
    static constexpr int WanderMin = -5;
    static constexpr int WanderMax = 5;
    // Turn rate given to the body before the first frame, degrees per second.
    static constexpr float StartAngularVelocity = 20.f;

    // The player's tank, taken from the match before the first frame.
    Ref<Transform> Target;
    Ref<NavMeshAgent> agent;
    // True only on a frame in which this tank fired at the player.
    bool PlayerFound = false;
    // Seconds until the next change of destination.
    float SleepTimer = 0;
    // The last line-of-fire ray.
    RaycastHit2D hit;
    // Mean seconds between destination changes.
    float SleepDuration = 3.f;
    // Seconds after activation before the tank moves or fires.
    float WaitBeforeUpdate = 1.f;
    // False holds the tank still and idle (an activation zone does this).
    bool Active = true;
    Vector3 RandomPosition;
    // Layers the line-of-fire ray stops at.
    uint32_t layer = 0;

    float Health() const override { return health; }
    // The capped base setter; at zero or below the tank is switched off, marked dead and reported.
    void SetHealth(float value) override;
    // The agent's speed (the field until the agent is known).
    float MoveSpeed() const override;
    void SetMoveSpeed(float value) override;
    // Damage subscribers first, then the health loss, also once dead.
    void ReceiveDamage(float& amount) override;
    // One bullet from the muzzle, turned to and flying along `secondTarget` or BarrelDirection.
    void Shoot(std::optional<Vector3> secondTarget) override;

    // Heads for the player, or for a nearby spot after a frame in which this tank fired.
    void ChangePosition();
    // Dragging an enemy files it under the scene's "Enemies" object; nothing else changes.
    void OnDrag(const PointerEventData& e) override;

    // The agent gets record 0's speed before the base step grows it; the first shot waits over 1 s.
    void Start() override;
    // Held, then waiting, then moving: re-targeting, the fire timer, aim and fire, facing the path.
    void Update() override;

protected:
    // Adds the record to the stats (the agent speeds up too) and logs "<object> <record>".
    void AddData(const TankStats& record) override;

private:
    void ResetSleepTimer();
    void AimAndFire();
    // Whether a collider of the target lies within FireRange of the muzzle (else no ray can reach it).
    bool InReach(Vector3 muzzle) const;
    void FacePath();
};
