#pragma once
// "tank-battle levels ...": list, check and add data levels.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// What the level tool and its further words exit with.
struct LevelsExitCode {
    static constexpr int Done = 0;
    // Problems found, or nothing done; the message says which.
    static constexpr int Failed = 1;
    // The command line could not be understood.
    static constexpr int Usage = 2;
};

// A further word of the level tool, served by a layer above it (the app's "rate"): `run` gets the
// words after its name.
struct LevelsSubcommand {
    std::string name;
    std::function<int(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)> run;
    std::string help;
};

// Runs the words after "levels"; returns a LevelsExitCode. Never throws.
int RunLevelsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::vector<LevelsSubcommand>& more = {});
// The usage text, for "tank-battle --help" and "tank-battle levels help".
std::string LevelsCommandHelp(const std::vector<LevelsSubcommand>& more = {});
