#pragma once
// Checks a level file as the game would read and build it, and lists every problem with its place:
// syntax errors by line and column, everything else by JSON path ("$[0].LevelData.Grid[3]").
// Errors are what cannot be played or built; warnings ("$[0].Map: warning: ...") what is legal but
// surely a mistake. With an engine running, each level that has no error is also built (its arena
// base and grid, in a scene of its own) to test where its tanks and pickups stand.
#include <string>
#include <string_view>
#include <vector>

class LevelChecker {
public:
    // Empty when the file is clean.
    static std::vector<std::string> Check(std::string_view text);
    static bool IsWarning(const std::string& problem);
};
