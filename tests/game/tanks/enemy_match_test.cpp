// Whole matches of a shipped level, run headless through the real content: the enemies against an
// idle player, and against a player who holds the fire button and keeps its distance.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "content/content.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/input/input_system.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"
#include "game/tanks/enemy_tank.hpp"
#include "tests/support/files.hpp"

namespace {
// Every test gets its own data folder and the same random seed, so saved progress elsewhere cannot
// change a match and its course can be repeated.
class EnemyMatchTest : public ::testing::Test {
protected:
    // 10800 frames of 1/60 s, or three minutes of game time; this ends a match that reaches no
    // result.
    static constexpr int FrameLimit = 60 * 180;

    void SetUp() override {
        folder = test_files::UseTempDataFolder("enemy-match");
        PlayerPrefs::Load(folder);
        Random::InitState(11);
        RegisterContent();
    }
    void TearDown() override { test_files::ReleaseDataFolder(folder); }

    std::string State() const { return MatchSummary()["state"].get<std::string>(); }
    bool Over() const { return State() == "Win" || State() == "Lose"; }
    // Needs a started match, since the controller's player is used without a check.
    Transform* Player() const { return GameController::Instance()->Player->transform(); }

    // The nearest live enemy to the player, or nullptr.
    EnemyTank* NearestEnemy() const {
        EnemyTank* best = nullptr;
        float bestDistance = 0;
        for (EnemyTank* e : FindObjectsOfType<EnemyTank>()) {
            float d = Vector3::Distance(e->transform()->position(), Player()->position());
            // The first enemy is taken whatever its distance; after that only a strictly nearer
            // one replaces it, so a tie keeps the earlier.
            if (!best || d < bestDistance) best = e, bestDistance = d;
        }
        return best;
    }

    Engine engine;
    std::filesystem::path folder;
};

TEST_F(EnemyMatchTest, EnemiesChaseAndShootAnIdlePlayerUntilTheMatchIsLost) {
    ASSERT_TRUE(StartDataLevel(1));
    float startHealth = MatchSummary()["health"].get<float>();
    float closest = 1e9f;
    int frame = 0;
    for (; frame < FrameLimit && !Over(); ++frame) {
        engine.Step(1.f / 60.f);
        if (EnemyTank* e = NearestEnemy())
            closest = std::min(closest, Vector3::Distance(e->transform()->position(), Player()->position()));
    }
    nlohmann::json summary = MatchSummary();
    EXPECT_EQ(summary["state"], "Lose") << summary.dump();
    // Shows that the loop ended on a result and not on the frame limit.
    EXPECT_LT(frame, FrameLimit);
    EXPECT_LE(summary["health"].get<float>(), 0.f);
    EXPECT_GT(startHealth, 0.f);
    EXPECT_EQ(summary["counter"], "4 / 4") << "an idle player kills nothing";
    EXPECT_LT(closest, EnemyTank::FireRange) << "they came within firing range";
}

TEST_F(EnemyMatchTest, APlayerWhoFiresAndKeepsItsDistanceClearsTheLevel) {
    ASSERT_TRUE(StartDataLevel(1));
    InputSystem& input = Engine::Current().System<InputSystem>();
    // Pressed once with no release injected, so the button counts as held for the whole match.
    input.InjectKey(KeyCode::Space, true);
    int frame = 0;
    for (; frame < FrameLimit && !Over(); ++frame) {
        // Back away from an enemy that closes in, along the x axis of the arena.
        EnemyTank* e = NearestEnemy();
        // With no enemy found the gap is huge and neither movement key is pressed.
        float gap = e ? Vector3::Distance(e->transform()->position(), Player()->position()) : 1e9f;
        bool retreat = e && gap < 3.f;
        // An enemy at x = 2 with the player at x = 0 is 2 away, under the limit of 3, so A is
        // pressed to back off to the left and D is released.
        bool left = e && e->transform()->position().x > Player()->position().x;
        // Sent every frame, with false as well, so that a key is let go once the enemy is far
        // enough away.
        input.InjectKey(KeyCode::A, retreat && left);
        input.InjectKey(KeyCode::D, retreat && !left);
        engine.Step(1.f / 60.f);
    }
    nlohmann::json summary = MatchSummary();
    EXPECT_EQ(summary["state"], "Win") << summary.dump();
    EXPECT_EQ(summary["counter"], "0 / 4");
    EXPECT_GT(summary["health"].get<float>(), 0.f);
}
}  // namespace
