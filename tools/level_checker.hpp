#pragma once
// Checks a level file as the game would read and build it, and lists every problem with its place:
// syntax errors by line and column, everything else by JSON path ("$[0].LevelData.Grid[3]").
#include <string>
#include <string_view>
#include <vector>

class LevelChecker {
public:
    // Empty when the file is clean.
    static std::vector<std::string> Check(std::string_view text);
};
