#pragma once
// The number of playable levels, as the level picker and the menus count them: the game system's
// NumberOfLevel, or the level registry's size when no game system is in play.
#include "game/core/game_system.hpp"

inline int PlayableLevelCount() {
    if (auto* system = FindObjectOfType<GameSystem>(true)) return system->NumberOfLevel;
    return GameSystem::SceneDatas ? static_cast<int>(GameSystem::SceneDatas->size()) : 0;
}
