// A kill shows: the tank's explosion, a charred wreck of its hull that stays a while, a camera kick.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/content.hpp"
#include "engine/core/app_paths.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/render/camera_shaker.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_system.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"
#include "game/tanks/enemy_tank.hpp"

namespace {
TEST(KillShowTest, ADeadTankLeavesAWreckForAWhileAndKicksTheCamera) {
    char pattern[] = "/tmp/kill-show-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    AppPaths::SetDataFolder(folder);
    PlayerPrefs::Load(folder);
    {
        Engine engine;
        RegisterContent();
        GameSystem::LoadData();
        ASSERT_TRUE(StartDataLevel(1));
        engine.Step(1.f / 60.f);
        GameObject* victim = GameController::Instance()->CurrentStage()->monsters.front().get();
        ASSERT_TRUE(victim && victim->activeSelf());
        const Vector3 at = victim->transform()->position();
        victim->GetComponent<EnemyTank>()->SetHealth(0);
        engine.Step(1.f / 60.f);

        GameObject* wreck = GameObject::Find("Wreck");
        ASSERT_TRUE(wreck);
        EXPECT_LT(Vector2::Distance(wreck->transform()->position(), at), 1e-3f);
        auto* hull = wreck->transform()->Find("Hull")->gameObject()->GetComponent<SpriteRenderer>();
        EXPECT_LT(hull->color.r, 0.3f) << "charred";
        EXPECT_TRUE(wreck->transform()->Find("Scorch"));
        EXPECT_TRUE(CameraShaker::Instance() && CameraShaker::Instance()->isShaking());

        for (int i = 0; i < 60 * 4; ++i) engine.Step(1.f / 60.f);
        EXPECT_TRUE(GameObject::Find("Wreck")) << "still there after four seconds";
        for (int i = 0; i < 60 * 5; ++i) engine.Step(1.f / 60.f);
        EXPECT_FALSE(GameObject::Find("Wreck")) << "cleared after eight";
    }
    AppPaths::SetDataFolder({});
    std::filesystem::remove_all(folder);
}
}  // namespace
