#pragma once
// The game's version. A replay records it and plays back only under the same one: raise it whenever
// the game plays differently for the same input (rules, tuning, physics, levels built in code).
inline constexpr const char* kGameVersion = "1.0";
