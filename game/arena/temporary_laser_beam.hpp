#pragma once
// A fixed laser beam on a clock: every `lifeTime` seconds it switches its picture, its trigger and
// its navigation obstacle on or off together. Its object stays active, so the clock keeps running
// while the beam is off; a tank inside the beam when it comes back on is hit as the trigger returns.
#include "engine/core/core.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/arena/laser_beam.hpp"

class TemporaryLaserBeam : public LaserBeam {
public:
    // Seconds of each on and off phase.
    float lifeTime = 5.f;
    bool isActive = false;
    // Seconds left in the current phase.
    float timer = 0.f;
    // Draws the beam.
    Ref<SpriteRenderer> LaserBeam;

    // Plays "Start Laser" and counts the beam on when its object is active.
    void Start() override;
    void Update() override;
    // Switches the obstacle, the picture and the collider of this object on (`Active` true) or off,
    // playing "Start Laser" either way.
    void FakeDisable(bool Active);
};
