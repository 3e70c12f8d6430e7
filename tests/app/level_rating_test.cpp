/*
 * Checks how single bot runs become a balance table. A run comes in as a summary line parsed by
 * FromSummaryLine, or is built by hand with Played and Failed; LevelRatings::Rate groups the runs
 * into one row per level, and LevelRatings::Table prints the rows. The expected numbers are small
 * enough to work out by hand from the runs listed in each test.
 */
#include "app/level_rating.hpp"

#include <gtest/gtest.h>

namespace {
BotRunResult Played(int level, bool won, float time, float health, int stars, float maxHealth = 100) {
    BotRunResult r;
    r.level = level;
    r.finished = true;
    r.won = won;
    r.time = time;
    r.health = health;
    r.maxHealth = maxHealth;
    r.stars = stars;
    return r;
}

// Only the level is set, so the other fields keep their defaults; Rate must count such a run as a
// failure.
BotRunResult Failed(int level) {
    BotRunResult r;
    r.level = level;
    return r;
}

TEST(LevelRatingTest, ReadsTheSummaryLineOfAHeadlessRun) {
    auto win = BotRunResult::FromSummaryLine(
        3, 7, R"({"counter":"0 / 4","health":84.0,"level":3,"maxHealth":100.0,"stars":3,"state":"Win","time":18.5})");
    ASSERT_TRUE(win);
    EXPECT_TRUE(win->finished);
    EXPECT_TRUE(win->won);
    EXPECT_EQ(win->level, 3);
    EXPECT_EQ(win->seed, 7u);
    EXPECT_FLOAT_EQ(win->time, 18.5f);
    EXPECT_FLOAT_EQ(win->health, 84.f);
    EXPECT_EQ(win->stars, 3);

    // The line has neither "stars" nor "level", and health below zero is accepted, as a tank can
    // end a run under 0.
    auto loss = BotRunResult::FromSummaryLine(3, 1, R"({"health":-4.0,"maxHealth":100.0,"state":"Lose","time":40})");
    ASSERT_TRUE(loss);
    EXPECT_FALSE(loss->won);
    EXPECT_EQ(loss->stars, 0) << "a loss line carries no stars";

    // Empty text, plain text, JSON that is not an object, and an object whose state is not a
    // string each give no result.
    for (const char* notASummary : {"", "tank-battle: level 9 cannot be played", "[1, 2]", R"({"state":3})"})
        EXPECT_FALSE(BotRunResult::FromSummaryLine(3, 1, notASummary)) << notASummary;
}

TEST(LevelRatingTest, MediansComeFromTheWinsAndStarsFromEveryRun) {
    const std::vector<BotRunResult> runs{Played(2, true, 30, 50, 2), Played(2, true, 10, 100, 3),
                                         Played(2, false, 99, -5, 0), Played(2, true, 20, 80, 2),
                                         Played(2, true, 40, 20, 1)};
    const std::vector<LevelRating> rows = LevelRatings::Rate(runs);
    ASSERT_EQ(rows.size(), 1u);
    const LevelRating& row = rows[0];
    EXPECT_EQ(row.runs, 5);
    EXPECT_EQ(row.wins, 4);
    EXPECT_FLOAT_EQ(row.WinRate(), 0.8f);
    // The winning times sort to 10, 20, 30, 40, so the median is (20 + 30) / 2 = 25; the lost
    // run's 99 stays out.
    EXPECT_FLOAT_EQ(row.medianWinTime, 25.f) << "an even number of wins takes the middle two";
    EXPECT_FLOAT_EQ(row.medianHealthShare, 0.65f);
    // Stars are averaged over the lost run too: (2 + 3 + 0 + 2 + 1) / 5 = 1.6.
    EXPECT_FLOAT_EQ(row.meanStars, 8.f / 5.f);
}

TEST(LevelRatingTest, HealthIsAShareOfEachRunsFullHealth) {
    const std::vector<LevelRating> rows = LevelRatings::Rate(
        {Played(24, true, 60, 100, 2, 200), Played(24, true, 70, 150, 3, 200), Played(24, true, 80, 20, 1, 200)});
    // The shares are 100/200, 150/200 and 20/200, so the middle one is 0.5.
    EXPECT_FLOAT_EQ(rows[0].medianHealthShare, 0.5f);
}

TEST(LevelRatingTest, RunsThatFailedCountAsLossesAndAreReported) {
    const std::vector<LevelRating> rows = LevelRatings::Rate({Played(1, true, 10, 90, 3), Failed(1)});
    EXPECT_EQ(rows[0].runs, 2);
    EXPECT_EQ(rows[0].failures, 1);
    EXPECT_FLOAT_EQ(rows[0].WinRate(), 0.5f);
    // The failed run adds no stars but still divides: (3 + 0) / 2.
    EXPECT_FLOAT_EQ(rows[0].meanStars, 1.5f);
    EXPECT_EQ(rows[0].warnings.front(), "1 runs failed");
}

TEST(LevelRatingTest, RowsAreInLevelOrderAndALevelWithoutWinsHasNoMedians) {
    // The runs are given with level 9 first, so the order of the rows must come from Rate.
    const std::vector<LevelRating> rows = LevelRatings::Rate({Played(9, false, 50, 0, 0), Played(4, true, 12, 100, 3)});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].level, 4);
    EXPECT_EQ(rows[1].level, 9);
    // The row holds 0 when there is no win to take a median from, and the table prints that as a
    // dash.
    EXPECT_EQ(rows[1].medianWinTime, 0.f);
    const std::string table = LevelRatings::Table(rows);
    EXPECT_NE(table.find("| 4 | 1 | 100 % | 12.0 | 100 % | 3.00 |"), std::string::npos) << table;
    EXPECT_NE(table.find("| 9 | 1 | 0 % | - | - | 0.00 | won in under half"), std::string::npos) << table;
}

TEST(LevelRatingTest, ALevelFarFromItsNeighboursIsMarked) {
    // Levels 1-5 won every time in about 30 s, except level 3 (won once in four) and level 5 (slow).
    std::vector<BotRunResult> runs;
    for (int level = 1; level <= 5; ++level)
        for (int seed = 0; seed < 4; ++seed) {
            // Level 3 is won with seed 0 only, a win rate of 0.25 against 1.0 for the other
            // levels.
            const bool won = level != 3 || seed == 0;
            runs.push_back(Played(level, won, level == 5 ? 90.f : 30.f, 80, won ? 3 : 0));
        }
    const std::vector<LevelRating> rows = LevelRatings::Rate(runs);
    // Joins a level's warnings in order, each ended by a semicolon. Indexing by level - 1 works
    // because levels 1 to 5 all have runs and the rows are sorted.
    auto notes = [&](int level) {
        std::string all;
        for (const std::string& w : rows[static_cast<size_t>(level - 1)].warnings) all += w + ";";
        return all;
    };
    EXPECT_EQ(notes(1), "");
    EXPECT_EQ(notes(2), "much easier than its neighbours;") << "its neighbour 3 pulls the mean down";
    EXPECT_EQ(notes(3), "won in under half;much harder than its neighbours;");
    // Level 5 is won every time, so only its 90 s against the others' 30 s marks it.
    EXPECT_EQ(notes(5), "much longer than its neighbours;");
}
}  // namespace
