/*
 * Runs the game from the command line and checks its result line on stdout: the same seed repeats
 * it, autoplay changes it, and an unknown level leaves it out. A last test checks that a
 * screenshot is written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/game_run.hpp"

namespace {
using test_files::GameRun;
using test_files::RunGame;

TEST(HeadlessRunTest, TheSameSeedGivesTheSameLine) {
    GameRun a = RunGame("--autoplay --level 1 --seed 7 --frames 900");
    GameRun b = RunGame("--autoplay --level 1 --seed 7 --frames 900");
    ASSERT_EQ(a.exitCode, 0);
    // The whole text is compared, stateHash included, so a difference in any printed field fails
    // the test.
    EXPECT_EQ(a.out, b.out);
    auto j = nlohmann::json::parse(a.out);
    for (const char* key : {"level", "state", "time", "frames", "counter", "health", "maxHealth", "enemiesKilled",
                            "shotsFired", "stars", "stateHash"})
        EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_EQ(j["frames"], 900);
}

TEST(HeadlessRunTest, TheBotFightsBackAndAnIdlePlayerDoesNot) {
    // Level, seed and frame count match in both runs, which leaves --autoplay as the only
    // difference.
    auto bot = nlohmann::json::parse(RunGame("--autoplay --level 1 --seed 1 --frames 1200").out);
    auto idle = nlohmann::json::parse(RunGame("--level 1 --seed 1 --frames 1200").out);
    EXPECT_GT(bot["shotsFired"].get<int>(), 0);
    EXPECT_GT(bot["enemiesKilled"].get<int>(), 0);
    EXPECT_EQ(idle["shotsFired"], 0);
}

TEST(HeadlessRunTest, AnUnknownLevelIsAnError) {
    GameRun r = RunGame("--level 999");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.empty());
}

TEST(HeadlessRunTest, HeadlessScreenshotIsWritten) {
    // The process id in the name keeps test processes running at the same time from sharing a
    // file.
    auto file = std::filesystem::temp_directory_path() / ("tb-shot-" + std::to_string(::getpid()) + ".png");
    GameRun r = RunGame("--level 1 --frames 30 --screenshot " + file.string());
    EXPECT_EQ(r.exitCode, 0);
    // The size check catches an empty or barely started file; it says nothing about the picture
    // itself.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    std::filesystem::remove(file);
}
}  // namespace
