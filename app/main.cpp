/*
 * Parses the arguments, lets requests that need no game finish first, and otherwise plays one run.
 */
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "app/program.hpp"

int main(int argc, char** argv) {
    CommandLine cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (std::optional<int> code = RunWithoutPlaying(cl)) return *code;
    return GameApp(cl).Run();
}
