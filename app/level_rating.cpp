/*
 * Turns the outcome of bot runs into a difficulty table. A summary line is parsed into a result,
 * results are grouped by level, and each group is folded into one row. Rows are compared with each
 * other only after all of them are built, because the check needs the neighbours' finished win
 * rates and times.
 */
#include "app/level_rating.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

namespace {
// Works on its own copy, so sorting leaves the caller's list as it was. An even count averages the
// middle two: 10, 20, 30, 50 gives 25.
float Median(std::vector<float> values) {
    if (values.empty()) return 0.f;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.f;
}

LevelRating RateOne(int level, const std::vector<const BotRunResult*>& runs) {
    LevelRating row;
    row.level = level;
    std::vector<float> times, health;
    int stars = 0;
    for (const BotRunResult* run : runs) {
        ++row.runs;
        // A failed run stays in the run count, so it lowers both the win rate and the mean stars.
        if (!run->finished) {
            ++row.failures;
            continue;
        }
        // Added before the win test, so stars of a lost run count too: runs with 3 and 1 stars
        // plus a failed one average 4 / 3 = 1.33.
        stars += run->stars;
        if (!run->won) continue;
        ++row.wins;
        times.push_back(run->time);
        health.push_back(run->maxHealth > 0 ? std::clamp(run->health / run->maxHealth, 0.f, 1.f) : 0.f);
    }
    // Each list is sorted on its own, so the two medians can come from different runs.
    row.medianWinTime = Median(times);
    row.medianHealthShare = Median(health);
    row.meanStars = row.runs > 0 ? static_cast<float>(stars) / static_cast<float>(row.runs) : 0.f;
    return row;
}

// Compares each row with the mean of its neighbours (one neighbour at either end of the list).
void MarkOutOfLine(std::vector<LevelRating>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        LevelRating& row = rows[i];
        if (row.failures > 0) row.warnings.push_back(std::to_string(row.failures) + " runs failed");
        if (row.WinRate() < 0.5f) row.warnings.push_back("won in under half");
        // Neighbours are the adjacent rows, whose level numbers need not be consecutive. A lone
        // row has none and skips the comparison.
        std::vector<const LevelRating*> near;
        if (i > 0) near.push_back(&rows[i - 1]);
        if (i + 1 < rows.size()) near.push_back(&rows[i + 1]);
        if (near.empty()) continue;
        float rate = 0, time = 0;
        for (const LevelRating* n : near) {
            rate += n->WinRate();
            time += n->medianWinTime;
        }
        rate /= static_cast<float>(near.size());
        time /= static_cast<float>(near.size());
        // With neighbours at 0.9 and 0.7 the mean is 0.8, so a row at 0.4 is 0.4 off and gets
        // flagged.
        if (std::abs(row.WinRate() - rate) > LevelRatings::OutOfLineWinRate)
            row.warnings.push_back(row.WinRate() < rate ? "much harder than its neighbours"
                                                        : "much easier than its neighbours");
        // A median of 0 means no wins, which says nothing about length. With a neighbours' mean of
        // 50 s, medians above 90 s or below about 27.8 s are flagged.
        if (row.medianWinTime > 0 && time > 0) {
            if (row.medianWinTime > time * LevelRatings::OutOfLineTimeFactor)
                row.warnings.push_back("much longer than its neighbours");
            if (row.medianWinTime * LevelRatings::OutOfLineTimeFactor < time)
                row.warnings.push_back("much shorter than its neighbours");
        }
    }
}

std::string Format(const char* pattern, double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}
}  // namespace

std::optional<BotRunResult> BotRunResult::FromSummaryLine(int level, unsigned seed, const std::string& line) {
    // With exceptions off, unreadable text gives a discarded value, which fails the object test
    // below.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object() || !j.contains("state") || !j["state"].is_string()) return std::nullopt;
    BotRunResult run;
    run.level = level;
    run.seed = seed;
    run.finished = true;
    run.won = j["state"] == "Win";
    auto number = [&j](const char* key) { return j.contains(key) && j[key].is_number() ? j[key].get<float>() : 0.f; };
    run.time = number("time");
    run.health = number("health");
    run.maxHealth = number("maxHealth");
    run.stars = static_cast<int>(number("stars"));
    return run;
}

std::vector<LevelRating> LevelRatings::Rate(const std::vector<BotRunResult>& runs) {
    // The map's key order puts the rows in level order, which the neighbour comparison relies on.
    std::map<int, std::vector<const BotRunResult*>> byLevel;
    for (const BotRunResult& run : runs) byLevel[run.level].push_back(&run);
    std::vector<LevelRating> rows;
    for (const auto& [level, levelRuns] : byLevel) rows.push_back(RateOne(level, levelRuns));
    MarkOutOfLine(rows);
    return rows;
}

std::string LevelRatings::Table(const std::vector<LevelRating>& rows) {
    std::string out =
        "| Lv | Runs | Won | Median time to win (s) | Median health left | Mean stars | Notes |\n"
        "|---:|---:|---:|---:|---:|---:|---|\n";
    for (const LevelRating& row : rows) {
        std::string notes;
        for (const std::string& w : row.warnings) notes += (notes.empty() ? "" : "; ") + w;
        // Without wins the medians are only placeholders, so a dash is printed instead of 0.
        const bool anyWin = row.wins > 0;
        out += "| " + std::to_string(row.level) + " | " + std::to_string(row.runs) + " | " +
               Format("%.0f %%", 100.0 * row.WinRate()) + " | " + (anyWin ? Format("%.1f", row.medianWinTime) : "-") +
               " | " + (anyWin ? Format("%.0f %%", 100.0 * row.medianHealthShare) : "-") + " | " +
               Format("%.2f", row.meanStars) + " | " + notes + " |\n";
    }
    return out;
}
