#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine cl = ParseCommandLine(args);
    if (!cl.error.empty()) {
        std::cerr << "tank-battle: " << cl.error << "\n";
        return 2;
    }
    if (cl.help) {
        std::cout << CommandLineHelp();
        return 0;
    }
    std::cout << "tank-battle: nothing to play yet\n";
    return 0;
}
