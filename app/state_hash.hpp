#pragma once
// A fingerprint of the match for the headless result line: the match state, its clock and counters,
// and every tank's place, heading, health and liveness. Two runs that print the same hash played
// the same match, not just to the same outcome.
#include <string>

// 16 hex digits; the same for the same state in any run of the same build.
std::string StateHash();
