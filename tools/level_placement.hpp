#pragma once
// Where a level puts the player's tank, its enemies and its pickups, checked on the level's own
// arena: its base and its grid are built as the level builder builds them, in a scene of their
// own (the current scene is replaced and left empty), and each place is tested against the floor,
// the walls and the navigation mesh. Breakable crates count as gone: a tank can shoot its way
// through them.
#include <string>
#include <vector>

#include "game/core/scene_data.hpp"

class LevelPlacement {
public:
    struct Finding {
        // After the level's own place, e.g. ".LevelData.Enemies[2]".
        std::string at;
        bool error;
        std::string what;
    };
    // The game's content must be registered and an engine running.
    static std::vector<Finding> Check(const SceneData& level);
};
