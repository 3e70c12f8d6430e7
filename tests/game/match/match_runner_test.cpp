/*
 * Starts levels directly from the level file and compares what MatchSummary and the live objects
 * report with the data they were built from. No test plays a match through: a few frames are run
 * after the start, and then the results are read.
 */
#include "game/match/match_runner.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/content.hpp"
#include "game/core/game_system.hpp"
#include "game/match/game_controller.hpp"
#include "game/tanks/player_tank.hpp"
#include "tests/game/match/match_fixture.hpp"
#include "tests/support/files.hpp"

namespace {
class MatchRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test_files::UseTempDataFolder("match-runner");
        PlayerPrefs::Load(folder);
        RegisterContent();
    }
    void TearDown() override { test_files::ReleaseDataFolder(folder); }
    Engine engine;
    std::filesystem::path folder;
};

TEST_F(MatchRunnerTest, EveryShippedLevelBuildsCleanlyAndStartsItsMatch) {
    GameSystem::LoadData();
    ASSERT_TRUE(GameSystem::SceneDatas);
    // Keeps the loop below from passing over an empty or nearly empty file.
    ASSERT_GE(GameSystem::SceneDatas->size(), 5u);
    for (const SceneData& level : *GameSystem::SceneDatas) {
        // A new capture for each level, opened before the build, so the counts belong to that
        // level alone.
        LogCapture log;
        ASSERT_TRUE(StartDataLevel(level.Level)) << "level " << level.Level;
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << "level " << level.Level;
        EXPECT_EQ(log.Count("Laser not found"), 0) << "level " << level.Level;
        int enemies = 0;
        // The counter covers all stages together: stages of 3 and 4 monsters must give "7 / 7",
        // with both halves equal because nothing has been killed yet.
        for (const StageData& sd : *level.StageData) enemies += static_cast<int>(sd.monsters->size());
        engine.RunFrames(3);
        nlohmann::json summary = MatchSummary();
        EXPECT_EQ(summary["level"], level.Level);
        EXPECT_EQ(summary["state"], "Start");
        std::string all = std::to_string(enemies);
        EXPECT_EQ(summary["counter"], all + " / " + all) << "level " << level.Level;
        EXPECT_EQ(GameObject::Find("Cannon")->transform()->position(), level.PlayerTankPosition->toVector3());
        EXPECT_EQ(GameController::Instance()->Player.get(), GameObject::Find("Cannon"));
    }
}

TEST_F(MatchRunnerTest, AnUnknownLevelIsRefusedWithAnError) {
    LogCapture log;
    EXPECT_FALSE(StartDataLevel(9999));
    EXPECT_EQ(log.Count("Level 9999 is not in the level file"), 1);
    // A refused level leaves no match behind, and the summary then gives a null state.
    EXPECT_TRUE(MatchSummary()["state"].is_null());
}
// Regression: a last hit larger than the health left was reported as negative health (-4, -16).
TEST_F(MatchRunnerTest, TheResultLineReportsHealthNoLowerThanZero) {
    GameSystem::LoadData();
    ASSERT_TRUE(StartDataLevel(1));
    engine.RunFrames(2);
    auto* tank = FindObjectOfType<PlayerTank>(true);
    ASSERT_NE(tank, nullptr);
    // Sets the health below zero directly, as an oversized last hit would; the summary has to
    // report 0 and not -16.
    tank->SetHealth(-16.f);
    EXPECT_EQ(MatchSummary()["health"].get<float>(), 0.f);
}
}  // namespace
