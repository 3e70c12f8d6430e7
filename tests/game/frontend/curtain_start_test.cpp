// A level opened through the loading curtain plays the very match of one built at once, with
// nobody to tap: every tank with its level's stats, play beginning on the same frame of the match,
// and every tank where the other run has it, frame for frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/scenes/game_wide_objects.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/core/random.hpp"
#include "game/frontend/loading_screen_controller.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"
#include "game/tanks/player_tank.hpp"
#include "game/tanks/tank.hpp"
#include "tests/support/files.hpp"

namespace {
struct TankSeen {
    std::string name;
    float x, y, heading, health;
    bool active;
    bool operator==(const TankSeen&) const = default;
};

void PrintTo(const TankSeen& t, std::ostream* os) {
    *os << t.name << " at (" << t.x << ", " << t.y << ") heading " << t.heading << " health " << t.health
        << (t.active ? "" : " inactive");
}

struct MatchSeen {
    std::vector<TankSeen> tanks;
    float playerHealth = 0;
    // The player's tank's health had it taken its stats from the level's tank level.
    float playerHealthOfItsLevel = 0;
};

class CurtainStartTest : public ::testing::Test {
protected:
    void SetUp() override { folder = test_files::UseTempDataFolder("curtain-start"); }
    void TearDown() override { test_files::ReleaseDataFolder(folder); }

    // Plays `level` in an engine of its own, headless, until its match clock reads `seconds`.
    MatchSeen Play(int level, bool throughCurtain, float seconds) {
        Engine engine;
        PlayerPrefs::Load(folder);
        PlayerPrefs::DeleteAll();
        Random::InitState(7);
        RegisterContent();
        CreateGameWideObjects();
        engine.Step(0.f);
        if (throughCurtain) EXPECT_TRUE(LoadingScreenController::Instance()->LoadLevel(level));
        else EXPECT_TRUE(StartDataLevel(level));
        for (int frame = 0; frame < 20 * 60; ++frame) {
            GameController* match = GameController::Instance();
            if (match && match->time >= seconds) break;
            engine.Step();
        }
        MatchSeen seen;
        for (Tank* tank : FindObjectsOfType<Tank>(true)) {
            const Vector3 at = tank->transform()->position();
            seen.tanks.push_back({tank->gameObject()->name, at.x, at.y, tank->transform()->eulerAngles().z,
                                  tank->Health(), tank->gameObject()->activeSelf()});
        }
        if (auto* player = FindObjectOfType<PlayerTank>(true)) {
            seen.playerHealth = player->MaximumHealth();
            for (int i = 0; i < player->Level() && i < static_cast<int>(player->Data().size()); ++i)
                seen.playerHealthOfItsLevel += player->Data()[static_cast<size_t>(i)].health;
        }
        return seen;
    }

    std::filesystem::path folder;
};

// Regression: the curtain built the level a frame after the arena scene was switched in, when its
// player's tank had already taken the stats of tank level 1 (from level 16 on the enemies were
// stronger than the tank the player drove), and play began a frame later than in a level built at once.
TEST_F(CurtainStartTest, ADataLevelThroughTheCurtainPlaysTheMatchOfOneBuiltAtOnce) {
    for (int level : {2, 19, 31}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const MatchSeen atOnce = Play(level, false, 6.f);
        const MatchSeen throughCurtain = Play(level, true, 6.f);
        ASSERT_FALSE(atOnce.tanks.empty());
        EXPECT_EQ(throughCurtain.playerHealth, throughCurtain.playerHealthOfItsLevel);
        EXPECT_EQ(throughCurtain.tanks, atOnce.tanks);
    }
}

TEST_F(CurtainStartTest, AHandBuiltLevelsTanksTakeTheStatsOfItsTankLevel) {
    const MatchSeen boss = Play(24, true, 0.5f);
    EXPECT_GT(boss.playerHealthOfItsLevel, Play(2, true, 0.5f).playerHealthOfItsLevel);
    EXPECT_EQ(boss.playerHealth, boss.playerHealthOfItsLevel);
}
}  // namespace
