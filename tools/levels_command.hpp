#pragma once
// "tank-battle levels ...": list, check and add data levels.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// A further word of the level tool, served by a layer above it (the app's "rate"): `run` gets the
// words after its name.
struct LevelsSubcommand {
    std::string name;
    std::function<int(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)> run;
    std::string help;
};

// Runs the words after "levels"; returns the exit code (0 done, 1 problems found or nothing done,
// 2 the command line could not be understood). Never throws.
int RunLevelsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::vector<LevelsSubcommand>& more = {});
// The usage text, for "tank-battle --help" and "tank-battle levels help".
std::string LevelsCommandHelp(const std::vector<LevelsSubcommand>& more = {});
