#pragma once
// The level file as the game and the level tool read it: the reader, the checker and the summary
// never fail on any text, and what the reader takes is written back to a text that reads the same.
#include <string>
#include <string_view>

std::string FuzzLevelFile(std::string_view input);
