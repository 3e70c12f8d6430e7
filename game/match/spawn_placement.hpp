#pragma once
// Where a tank that is switched on may appear: never on or right beside the player's tank. A wanted
// spot too close to the player moves to the nearest free spot of the navigation mesh that the
// tank could have driven to from there, at least Clearance from the player (tried on rings around
// the wanted spot, the side away from the player first). No random numbers are drawn.
#include <optional>

#include "engine/core/core.hpp"

class SpawnPlacement {
public:
    // Distance from the player's tank within which no tank appears.
    static constexpr float Clearance = 2.5f;
    // Farthest the search moves a tank from the wanted spot.
    static constexpr float Reach = 9.f;

    // The spot at which `tank` (with a body of `radius`) should appear instead of `wanted`, or none
    // when `wanted` is clear of `player` (or no free spot is found within Reach).
    static std::optional<Vector2> MoveAwayFrom(Vector2 wanted, Vector2 player, float radius, const GameObject* tank);
};
