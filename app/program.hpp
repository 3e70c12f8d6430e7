#pragma once
// What a command line asks besides playing: its errors, the help text and the level file commands.
#include <optional>

#include "app/command_line.hpp"

// The exit code when the command line is handled without playing, else nothing (play a game).
std::optional<int> RunWithoutPlaying(const CommandLine& cl);
