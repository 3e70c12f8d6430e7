#pragma once
// The level builder on the first levels of any level file the game reads: each is built (or refused
// by the builder with a message) and played for a few frames without a fault, and every level the
// checker passes is built.
#include <string>
#include <string_view>

std::string FuzzLevelBuilder(std::string_view input);
