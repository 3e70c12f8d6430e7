#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "app/rate_command.hpp"
#include "engine/core/printable_text.hpp"
#include "tools/levels_command.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::vector<LevelsSubcommand> appLevelCommands{{"rate", RunRateCommand, RateCommandHelp()}};
    CommandLine cl = ParseCommandLine(args);
    if (!cl.error.empty()) {
        std::cerr << "tank-battle: " << PrintableText(cl.error) << "\n";
        return 2;
    }
    if (cl.help) {
        std::cout << CommandLineHelp() << "\n" << LevelsCommandHelp(appLevelCommands);
        return 0;
    }
    if (cl.levelsCommand) return RunLevelsCommand(*cl.levelsCommand, std::cout, std::cerr, appLevelCommands);
    return GameApp(cl).Run();
}
