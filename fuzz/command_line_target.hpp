#pragma once
// The command line, one word per NUL-separated piece of the input: it is read or refused with a
// reason, never half-read, and an option's value is never another option.
#include <string>
#include <string_view>

std::string FuzzCommandLine(std::string_view input);
