#pragma once
// A timed boost of a tank's damage and move speed, by percentages of the values it had unboosted.
// A repeat pickup first lifts the running boost, so a boost is never applied on top of another.
#include "game/arena/projectile.hpp"

class Enhance : public Projectile {
public:
    float baseDmg = 0.f;
    float baseSpeed = 0.f;
    float BonusAttackPercentage = 0.f;
    float BonusMoveSpeedPercentage = 0.f;

    float BaseDmg() const { return baseDmg; }
    float BaseSpeed() const { return baseSpeed; }

    // Remembers the tank's unboosted stats (logging the move speed), boosts them, ends the pickup.
    void Effect(Tank* target) override;
    // On a tank: puts its damage and move speed back to the remembered values.
    void OnDisable() override;

protected:
    void DataSave() override;
};
