/*
 * Runs one text through both the game's reader and the level checker and keeps the two verdicts
 * for comparison.
 */
#include "fuzz/checked_level_file.hpp"

#include <algorithm>

#include "game/core/game_system.hpp"
#include "game/core/json_read_error.hpp"
#include "tools/level_checker.hpp"

CheckedLevelFile::CheckedLevelFile(std::string_view text) {
    try {
        levels = GameSystem::SceneListConverter().getObjectfromText(text);
        readable = true;
    } catch (const JsonReadError& e) {
        // Only a JsonReadError counts as a refusal; any other exception leaves the constructor.
        readError = e.what();
    }
    const std::vector<std::string> problems = LevelChecker::Check(text);
    // With no problems reported, all_of is true, so an empty report passes.
    checkerPasses = std::all_of(problems.begin(), problems.end(), LevelChecker::IsWarning);
}

std::string CheckedLevelFile::CheckerPassesUnreadable() const {
    return !readable && checkerPasses ? "the checker passes a level file the game cannot read: " + readError : "";
}
