#pragma once
// Timed bouncing bullets. The pickup sets the bounce flag of the tank's bullet template; while the
// effect component's Duration is above 0 the tank's shots bounce off walls, and once it runs out
// they no longer do, although the template keeps its flag for the rest of the level (the flags
// are put back when the next scene loads, so the effect never outlives its level).
#include "game/arena/projectile.hpp"
#include "game/tanks/i_bounce_effect.hpp"

class Bounce : public Projectile, public IBounceEffect {
public:
    // Sets the flag on the tank's bullet template and ends the pickup.
    void Effect(Tank* target) override;
    // On a tank: a fresh or restarted effect runs its full MaxDuration.
    void OnEnable() override;

    float BounceTimeLeft() const override { return Duration(); }
};
