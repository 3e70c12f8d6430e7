#pragma once
// An enemy tank's bullet (tagged "E Bullet"): damages the player's tank.
#include "game/tanks/bullet.hpp"

class EnemyBullet : public Bullet {
public:
    // After the wall rule: the "Ally Tank" takes the damage and the bullet goes back to its pool.
    void OnCollisionEnter2D(const Collision2D& collision) override;
};
