#pragma once
// The game's command line: options shared by every run, and the "levels" tool's words.
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct CommandLine {
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    bool mute = false;
    bool offline = false;
    std::optional<int> frames;
    std::optional<int> level;
    // Play levels 1..N in order through the menus with the bot.
    std::optional<int> campaign;
    std::optional<unsigned> seed;
    // Width and height of the screen (the window, or the headless surface); absent: 1280 x 720.
    std::optional<std::pair<int, int>> size;
    std::string dataDir;
    std::string levelsFile;
    std::string logFile;
    std::string screenshot;
    // Write the run's replay to this file, or play the replay in it back.
    std::string recordFile;
    std::string replayFile;
    // Words after "levels", when the level tool was asked for.
    std::optional<std::vector<std::string>> levelsCommand;
    // Set when the command line could not be read; says why.
    std::string error;
};

// Reads argv (without the program name).
CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineHelp();
