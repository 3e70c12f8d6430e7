#pragma once
// The state of a match. The numbers are fixed: they are what other code stores and compares.
enum class GameState { Lose = 0, Win = 1, Start = 2, PreStart = 3 };

// "Lose", "Win", "Start" or "PreStart".
const char* GameStateName(GameState state);
