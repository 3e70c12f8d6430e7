#pragma once
// A trigger area that holds its enemies still until the player's tank ("Ally Tank") first enters
// it; nothing else entering it counts, and it releases them only once.
#include <vector>

#include "engine/core/core.hpp"
#include "game/tanks/enemy_tank.hpp"

class ActiveZone : public Component {
public:
    std::vector<Ref<EnemyTank>> EnemyList;
    bool Triggered = false;

    // Holds every listed enemy.
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
