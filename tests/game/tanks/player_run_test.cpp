// A shipped level played headless with a scripted player: drive, then fire at what the turret finds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/content.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/input/input_system.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"
#include "game/tanks/bullet.hpp"
#include "game/tanks/player_tank.hpp"
#include "tests/support/files.hpp"

namespace {
// Runs on an engine of its own with the registered game content, not on the small arena of the
// other tank tests.
class PlayerRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Preferences are loaded from a temporary folder, which TearDown releases, so no saved
        // settings leak in. The fixed seed makes the random numbers repeatable.
        folder = test_files::UseTempDataFolder("player-run");
        PlayerPrefs::Load(folder);
        Random::InitState(7);
        RegisterContent();
    }
    void TearDown() override { test_files::ReleaseDataFolder(folder); }
    InputSystem& Input() { return engine.System<InputSystem>(); }
    // Rounds to the nearest frame at 60 a second, so 0.5 gives 30.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    Engine engine;
    std::filesystem::path folder;
};

TEST_F(PlayerRunTest, DrivingAndFiringOnLevelOneSendsBulletsFromTheMuzzleAndBringsTheCounterDown) {
    ASSERT_TRUE(StartDataLevel(1));
    GameController* match = GameController::Instance();
    ASSERT_NE(match, nullptr);
    // Past the tap-to-start overlay, which holds the game still until a key or a touch.
    Input().InjectKey(KeyCode::Return, true);
    engine.Step();
    Input().InjectKey(KeyCode::Return, false);
    RunSeconds(0.5f);
    // A time scale above zero shows that the overlay has let go; otherwise the driving below would
    // go nowhere.
    ASSERT_GT(Time::timeScale, 0);
    std::string before = match->numberOfMonsterLeft->text;
    auto* tank = GameObject::Find("Cannon")->GetComponent<PlayerTank>();
    ASSERT_NE(tank, nullptr);
    Vector3 start = tank->transform()->position();

    std::vector<Vector3> shotsFrom;
    // Notes the muzzle position at the moment of each shot, since the muzzle can move afterwards.
    tank->SubOnShootSuccess([&](Tank* t) { shotsFrom.push_back(t->BulletSpawnPosition->position()); });
    Input().InjectKey(KeyCode::D, true);
    RunSeconds(1.0f);
    Input().InjectKey(KeyCode::D, false);
    EXPECT_GT(tank->transform()->position().x, start.x + 1.5f);

    Input().InjectKey(KeyCode::Space, true);
    // Stops on the frame of the first shot, or after 60 frames. Running on would let the bullet
    // fly past the one-frame distance checked below.
    for (int frame = 0; frame < 60 && shotsFrom.empty(); ++frame) engine.Step();
    ASSERT_FALSE(shotsFrom.empty());
    ASSERT_FALSE(tank->BulletPool->list.empty());
    Bullet* first = tank->BulletPool->list[0]->GetComponent<Bullet>();
    // Out of the muzzle, at most one frame's flight away from it.
    EXPECT_LE(Vector3::Distance(first->transform()->position(), shotsFrom[0]), first->BulletSpeed / 60.f + 1e-4f);

    // Space is still held. The loop gives the tank up to 40 half-second rounds, 20 seconds, and
    // ends as soon as a monster is gone.
    for (int i = 0; i < 40 && match->NumberOfMonsterLeft() == match->MaximumNumberOfMonster(); ++i) RunSeconds(0.5f);
    EXPECT_EQ(before, "4 / 4");
    EXPECT_LT(match->NumberOfMonsterLeft(), match->MaximumNumberOfMonster());
    // Bringing the counter down must not have cost the player the match.
    EXPECT_GT(tank->Health(), 0);
    EXPECT_EQ(match->GetGameState(), GameState::Start);
}
}  // namespace
