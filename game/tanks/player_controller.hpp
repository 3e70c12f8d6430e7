#pragma once
// Drives the player's tank: the movement stick moves and turns the body, the turret turns towards
// the detector's target at a limited rate (the aim marker shows on it), and the fire button or the
// Space key starts a shot whenever the tank's fire timer allows.
#include <cstdint>

#include "engine/core/core.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/on_screen_fire_button.hpp"
#include "engine/ui/on_screen_stick.hpp"
#include "game/tanks/tank.hpp"

class DetectEnemyCollider;

class PlayerController : public Component {
public:
    // Length of the line-of-sight rays.
    static constexpr float RayLength = 1000.f;

    // The on-screen controls; without them the controls kit of the input system is read directly.
    Ref<OnScreenStick> MoveButton;
    Ref<OnScreenFireButton> ShootButton;
    // The last movement direction (unit length, or zero).
    Vector2 cachedInput;
    // True: on release the tank glides to a halt; false: it stops at once.
    bool lerpStopping = false;
    // The player's effective speed in world units per second (PlayerTank.MoveSpeed is this value).
    float moveSpeed = 0;
    Ref<Rigidbody2D> rgb;
    Ref<GameObject> Barrel;
    // Working value of the aim: target minus tank position.
    Vector2 BarrelDirection;
    Ref<::Tank> tank;
    Ref<DetectEnemyCollider> detectEnemyCollider;
    // Layers the line-of-sight rays stop at.
    uint32_t DetectLayer = 0;
    // The turret's turn rate.
    float maxDegreesPerSecond = 1440.f;
    // A finger is on the stick (the wall sparks read it).
    bool isMoving = false;
    // The body's rotation (degrees) at the end of the last active frame.
    float previousFrameRotation = 0;
    // False freezes the tank (the end of a match).
    bool Active = true;

    // The live player controller, or nullptr.
    static PlayerController* Instance() { return instance.get(); }
    ::Tank* Tank() const { return tank.get(); }

    // Becomes the live controller, or destroys its own object when one is already live.
    void Awake() override;
    // Finds the body and, when not set, the scene's target detector.
    void Start() override;
    void Update() override;

private:
    bool StickHeld() const;
    Vector3 StickDirection() const;
    bool FireHeld() const;
    void Move();
    void Aim();
    void Fire();
    // Turns the body so its local up axis points along `direction`.
    void Face(Vector2 direction);
    // Turns the turret towards `goal` degrees by at most this frame's share of maxDegreesPerSecond.
    void TurnTurretTowards(float goal);

    static inline Ref<PlayerController> instance;
};
