#include "app/program.hpp"

#include <iostream>

#include "tools/levels_command.hpp"

std::optional<int> RunWithoutPlaying(const CommandLine& cl) {
    if (!cl.error.empty()) {
        std::cerr << "tank-battle: " << PrintableText(cl.error) << "\n";
        return 2;
    }
    if (cl.help) {
        std::cout << CommandLineHelp() << "\n" << LevelsCommandHelp();
        return 0;
    }
    if (cl.levelsCommand) return RunLevelsCommand(*cl.levelsCommand, std::cout, std::cerr);
    return std::nullopt;
}
