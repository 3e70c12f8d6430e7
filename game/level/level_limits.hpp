#pragma once
// What one level can hold. A record beyond these limits is refused by the level builder and by
// the level tool: thousands of bodies, or hundreds stacked on one point, keep the physics step
// from ever finishing a frame.
#include <cstddef>
#include <optional>
#include <string>

#include "game/core/scene_data.hpp"

class LevelLimits {
public:
    // Pickups, grid pieces and the enemy tanks of every stage, together.
    static constexpr size_t MaxObjects = 500;
    // Placed objects whose positions fall in one square of SpotSize units.
    static constexpr size_t MaxOnOneSpot = 16;
    static constexpr float SpotSize = 0.1f;

    struct Excess {
        // Where in the record, after the level's own place ("" or ".LevelData").
        std::string at;
        std::string what;
    };
    // The first limit the record goes beyond; nothing when it fits.
    static std::optional<Excess> Exceeded(const SceneData& level);
};
