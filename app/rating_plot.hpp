#pragma once
// The difficulty curve as a picture drawn by the game's own renderer: the win rate of each level as
// bars, the median time to win as a line, and the three tiers of the player's tank shaded behind.
#include <string>
#include <vector>

#include "app/level_rating.hpp"

class RatingPlot {
public:
    static constexpr int Width = 1200;
    static constexpr int Height = 520;

    // Draws `rows` (in level order) off screen and saves the chart as a PNG; false, with `error`
    // saying why, when it cannot be drawn or written.
    static bool SavePng(const std::vector<LevelRating>& rows, const std::string& path, std::string* error);
};
