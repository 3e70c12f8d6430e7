#pragma once
// The arena colours of the three tiers of the player's tank, as tints of the floor and the walls.
#include "engine/core/core.hpp"

struct ArenaLook {
    Color floor;
    Color walls;

    // The look of the tier `level` belongs to.
    static ArenaLook ForLevel(int level);
    // Tints the floor and border of the arena base `arena` (with its "Floor" and "Border" children).
    void Apply(GameObject* arena) const;
    void ApplyToWall(GameObject* wall) const;
};

namespace TierLooks {
// Levels 1-15: the cool steel of the training grounds.
inline constexpr ArenaLook Steel{{1, 1, 1, 1}, {1, 1, 1, 1}};
// Levels 16-23: a moss-green field base.
inline constexpr ArenaLook Field{{0.62f, 0.95f, 0.62f, 1}, {0.78f, 0.95f, 0.7f, 1}};
// Levels 24 on: rust and ember, where the bosses are.
inline constexpr ArenaLook Ember{{1.f, 0.6f, 0.45f, 1}, {1.f, 0.78f, 0.6f, 1}};
}  // namespace TierLooks
