#pragma once
// "tank-battle levels rate": plays every level with the autoplay bot over several seeds, each run a
// headless child process of the game, spread over the machine's cores, and prints the difficulty
// curve as a table (optionally also as a PNG chart).
#include <ostream>
#include <string>
#include <vector>

// Runs the words after "rate"; returns 0 when every run ended, 1 when some could not be played,
// 2 when the command line could not be understood.
int RunRateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
std::string RateCommandHelp();
