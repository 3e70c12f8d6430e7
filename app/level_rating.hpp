#pragma once
// The difficulty curve measured by the autoplay bot: each level played over several seeds, and a
// row per level of how it went (win rate, median time and health left of the wins, mean stars).
#include <optional>
#include <string>
#include <vector>

// One headless run of one level with the bot.
struct BotRunResult {
    int level = 0;
    unsigned seed = 0;
    // The run ended with a summary line; false when the game failed or printed nothing readable.
    bool finished = false;
    bool won = false;
    float time = 0;
    float health = 0;
    float maxHealth = 0;
    int stars = 0;

    // Reads the summary line a headless run prints at its end; absent when it is not one.
    static std::optional<BotRunResult> FromSummaryLine(int level, unsigned seed, const std::string& line);
};

// One level's row of the curve.
struct LevelRating {
    int level = 0;
    int runs = 0;
    int wins = 0;
    // Runs that printed no summary (the game failed): counted as losses.
    int failures = 0;
    // Game seconds and health left (as a share of the full health) of the median win; 0 without wins.
    float medianWinTime = 0;
    float medianHealthShare = 0;
    float meanStars = 0;
    // Why the row stands out: won in under half of the runs, or far off its neighbours.
    std::vector<std::string> warnings;

    float WinRate() const { return runs > 0 ? static_cast<float>(wins) / static_cast<float>(runs) : 0.f; }
};

class LevelRatings {
public:
    // A win rate this far from the mean of the two neighbours' marks a level as out of line.
    static constexpr float OutOfLineWinRate = 0.3f;
    // So does a median win time this many times longer or shorter than the neighbours' mean.
    static constexpr float OutOfLineTimeFactor = 1.8f;

    // One row per level found in `runs`, in level order, with the warnings filled in.
    static std::vector<LevelRating> Rate(const std::vector<BotRunResult>& runs);
    // The rows as a Markdown table (readable as plain text too).
    static std::string Table(const std::vector<LevelRating>& rows);
};
