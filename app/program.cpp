/*
 * Handles a bad command line, a help request or a level command, checked in that order, and
 * returns its exit code.
 */
#include "app/program.hpp"

#include <iostream>
#include <vector>

#include "app/rate_command.hpp"
#include "engine/core/printable_text.hpp"
#include "tools/levels_command.hpp"

std::optional<int> RunWithoutPlaying(const CommandLine& cl) {
    // Feeds both the help text and the dispatch, so a command added here reaches both.
    const std::vector<LevelsSubcommand> appLevelCommands{{"rate", RunRateCommand, RateCommandHelp()}};
    if (!cl.error.empty()) {
        std::cerr << "tank-battle: " << PrintableText(cl.error) << "\n";
        return 2;
    }
    if (cl.help) {
        std::cout << CommandLineHelp() << "\n" << LevelsCommandHelp(appLevelCommands);
        return 0;
    }
    if (cl.levelsCommand) return RunLevelsCommand(*cl.levelsCommand, std::cout, std::cerr, appLevelCommands);
    return std::nullopt;
}
