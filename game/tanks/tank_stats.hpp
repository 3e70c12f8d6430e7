#pragma once
// One level's stats of a tank kind. Record 0 of a tank's list is its base; record i (i >= 1) is
// added on top once the player's tank is at level i + 1 or higher.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

struct TankStats {
    float health = 0;
    float damage = 0;
    // Seconds between shots; larger fires more slowly.
    float attackSpeed = 0;
    // Carried with the record for the editor; nothing reads it.
    Ref<GameObject> bullet{};
    // World units per second.
    float moveSpeed = 0;
    // The record's own name, as an editor asset has one (enemies log it when they grow).
    std::string name{};
};
