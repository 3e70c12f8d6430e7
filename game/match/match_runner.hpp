#pragma once
// Starting a data level without the loading screen (headless runs, the window until the curtain
// exists), and the one-line summary of the match a headless run prints at its end.
#include <nlohmann/json_fwd.hpp>

struct SceneData;

// The level's record, reading the level file first when the registry is empty; nullptr, with an
// error line, when the file cannot be read or has no such level.
const SceneData* FindLevelRecord(int level);

// Loads the arena scene "test" now and builds `level` from the level file into it; false, with an
// error line, when the level file cannot be read, the level has no record or the scene is missing.
// Call between frames, with the content registered.
bool StartDataLevel(int level);

// {"level", "state", "time", "frames", "counter"} of the running match, plus "health" and
// "maxHealth" once the player's tank exists (also when it is dead and inactive).
nlohmann::json MatchSummary();
