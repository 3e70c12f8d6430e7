#pragma once
// The level builder on every level the checker passes: it builds the arena and plays a few frames
// without a fault.
#include <string>
#include <string_view>

std::string FuzzLevelBuilder(std::string_view input);
