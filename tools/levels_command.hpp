#pragma once
// "tank-battle levels ...": list, check and add data levels.
#include <ostream>
#include <string>
#include <vector>

// Runs the words after "levels"; returns the exit code (0 done, 1 problems found or nothing done,
// 2 the command line could not be understood). Never throws.
int RunLevelsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The usage text, for "tank-battle --help" and "tank-battle levels help".
std::string LevelsCommandHelp();
