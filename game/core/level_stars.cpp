/*
 * Builds a level's settings key, so level 7 gives "Level 7 Star".
 */
#include "game/core/level_stars.hpp"

std::string LevelStars::StoredKey(int level) { return "Level " + std::to_string(level) + " Star"; }
