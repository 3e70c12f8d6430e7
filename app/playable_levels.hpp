#pragma once
// The level numbers a player can play: every record of the level file and every hand-built level.
#include <optional>
#include <string>
#include <vector>

// In ascending order, each once. `levelsFile` empty means the game's own level file. Absent, with
// `error` saying why, when the level file cannot be read.
std::optional<std::vector<int>> PlayableLevels(const std::string& levelsFile, std::string* error);
