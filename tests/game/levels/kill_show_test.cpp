// A kill shows: the tank's explosion, a charred wreck of its hull that stays a while, a camera kick.
#include "engine/render/camera_shaker.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"
#include "game/tanks/enemy_tank.hpp"
#include "tests/game/levels/shipped_game_fixture.hpp"

namespace {
using KillShowTest = ShippedGameTest;

TEST_F(KillShowTest, ADeadTankLeavesAWreckForAWhileAndKicksTheCamera) {
    ASSERT_TRUE(StartDataLevel(1));
    Frames(1);
    GameObject* victim = GameController::Instance()->CurrentStage()->monsters.front().get();
    ASSERT_TRUE(victim && victim->activeSelf());
    // The position is copied before the kill, so the later comparison does not depend on the
    // victim still existing.
    const Vector3 at = victim->transform()->position();
    victim->GetComponent<EnemyTank>()->SetHealth(0);
    Frames(1);

    GameObject* wreck = GameObject::Find("Wreck");
    ASSERT_TRUE(wreck);
    // Vector2 leaves out the depth, so the wreck may be drawn on another layer than the tank.
    EXPECT_LT(Vector2::Distance(wreck->transform()->position(), at), 1e-3f);
    auto* hull = wreck->transform()->Find("Hull")->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_LT(hull->color.r, 0.3f) << "charred";
    EXPECT_TRUE(wreck->transform()->Find("Scorch"));
    EXPECT_TRUE(CameraShaker::Instance() && CameraShaker::Instance()->isShaking());

    Frames(60 * 4);
    EXPECT_TRUE(GameObject::Find("Wreck")) << "still there after four seconds";
    // Counted from the kill this makes 1 + 240 + 300 = 541 frames, about nine seconds at 60 frames
    // a second, which leaves a second of margin after the eight named in the message.
    Frames(60 * 5);
    EXPECT_FALSE(GameObject::Find("Wreck")) << "cleared after eight";
}
}  // namespace
