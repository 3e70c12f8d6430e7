#pragma once
// Timed bouncing bullets. While the effect component on a tank has Duration left, that tank's
// shots bounce off walls; the tank reads it at every shot. Bullet templates are left as they are:
// enemy kinds share one, and one enemy's pickup must not make every enemy's bullets bounce.
#include "game/arena/projectile.hpp"
#include "game/tanks/i_bounce_effect.hpp"

class Bounce : public Projectile, public IBounceEffect {
public:
    // Gives the tank the effect component (or restarts it) and ends the pickup.
    void Effect(Tank* target) override;
    // On a tank: a fresh or restarted effect runs its full MaxDuration.
    void OnEnable() override;

    float BounceTimeLeft() const override { return Duration(); }
};
