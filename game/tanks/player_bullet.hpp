#pragma once
// The player's bullet: damages enemy tanks and cancels enemy bullets it meets.
#include "game/tanks/bullet.hpp"

class PlayerBullet : public Bullet {
public:
    // After the wall rule: an "Enemy Tank" takes the damage; an "E Bullet" and this one both go back
    // to their pools.
    void OnCollisionEnter2D(const Collision2D& collision) override;
};
