// New waves show before they fight: each tank a stage switches on opens a warning ring and fades in
// while it waits to move, and no tank appears on or right beside the player's tank.
#include "engine/navigation/navigation_system.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_time_scale.hpp"
#include "game/core/layers.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"
#include "game/match/spawn_placement.hpp"
#include "game/match/spawn_warning.hpp"
#include "game/tanks/enemy_tank.hpp"
#include "tests/game/levels/shipped_game_fixture.hpp"

namespace {
using SpawnShowTest = ShippedGameTest;

// Reads the alpha of the sprite on the tank's "Body" child, so a tank template has to keep a child
// of that name with a SpriteRenderer on it. 0 is invisible and 1 is solid.
float HullOpacity(GameObject* tank) {
    return tank->transform()->Find("Body")->gameObject()->GetComponent<SpriteRenderer>()->color.a;
}
// activeSelf reads the ring's own switch and takes no account of its parents.
bool RingOpen(GameObject* tank) { return tank->transform()->Find("Spawn Warning")->gameObject()->activeSelf(); }

TEST_F(SpawnShowTest, EachNewTankShowsItsWarningRingUntilItIsLive) {
    ASSERT_TRUE(StartDataLevel(3));
    Frames(1);
    // A reference into the running stage, not a copy, so the loops below look at the same tanks as
    // the frames go by.
    const std::vector<Ref<GameObject>>& wave = GameController::Instance()->CurrentStage()->monsters;
    ASSERT_FALSE(wave.empty());
    // Positions from the first frame, compared again once the tanks go live.
    std::vector<Vector3> spots;
    for (const Ref<GameObject>& tank : wave) {
        EXPECT_TRUE(RingOpen(tank.get()));
        EXPECT_LT(HullOpacity(tank.get()), 0.5f) << "a faint ghost at first";
        spots.push_back(tank->transform()->position());
    }

    // With the frame already run this is 41 frames, about 0.68 s: past the half-way point of the
    // fade but still inside the wait.
    Frames(40);
    for (const Ref<GameObject>& tank : wave) {
        EXPECT_TRUE(RingOpen(tank.get())) << "still warning while the tank waits";
        EXPECT_GT(HullOpacity(tank.get()), 0.5f) << "fading in";
    }
    while (wave.front()->GetComponent<EnemyTank>()->WaitBeforeUpdate > 0) Frames(1);
    // The loop above watches the first tank alone, so these checks also require the rest of the
    // wave to go live by that same frame.
    for (size_t i = 0; i < wave.size(); ++i) {
        EXPECT_FALSE(RingOpen(wave[i].get())) << "gone once the tank is live";
        EXPECT_FLOAT_EQ(HullOpacity(wave[i].get()), 1);
        EXPECT_EQ(wave[i]->transform()->position(), spots[i]) << "the warning holds nothing back";
    }
}

// Freezing before the first frame means the warning starts at time scale 0. The ring has to open
// on its own there, while the hull, which fades with game time, stays faint.
TEST_F(SpawnShowTest, AWaveThatWaitsFrozenWaitsInOpenRings) {
    ASSERT_TRUE(StartDataLevel(3));
    // As behind the tap-to-start overlay of a window, or the pause menu.
    GameTimeScale::Freeze(FreezeReason::PauseMenu);
    Frames(20);
    ASSERT_EQ(Time::timeScale, 0);
    const std::vector<Ref<GameObject>>& wave = GameController::Instance()->CurrentStage()->monsters;
    // The local x scale stands for the ring's size.
    auto ringSize = [](const Ref<GameObject>& tank) {
        return tank->transform()->Find("Spawn Warning")->localScale().x;
    };
    std::vector<float> frozen;
    for (const Ref<GameObject>& tank : wave) {
        EXPECT_TRUE(RingOpen(tank.get()));
        EXPECT_LT(HullOpacity(tank.get()), 0.5f) << "still a ghost: no game time has passed";
        frozen.push_back(ringSize(tank));
    }
    GameTimeScale::Release(FreezeReason::PauseMenu);
    Frames(15);
    // The tolerance is 15% of the running size: a ring at 1.0 now must have been between 0.85 and
    // 1.15 while frozen.
    for (size_t i = 0; i < wave.size(); ++i)
        EXPECT_NEAR(frozen[i], ringSize(wave[i]), ringSize(wave[i]) * 0.15f) << "as open as once play runs";
    // 65 running frames, about 1.08 s, have passed by now. The 20 frozen ones do not shorten the
    // warning.
    Frames(50);
    for (const Ref<GameObject>& tank : wave) EXPECT_FALSE(RingOpen(tank.get()));
}

TEST_F(SpawnShowTest, ATankDueOnThePlayersSpotAppearsClearOfItAndTheRestWhereTheyWerePut) {
    ASSERT_TRUE(StartDataLevel(3));
    Frames(1);
    GameController* match = GameController::Instance();
    ASSERT_GE(match->stage.size(), 2u);
    // The second stage's tanks are still switched off here, so these are the places they were put,
    // before placement can shift them.
    const std::vector<Ref<GameObject>>& next = match->stage[1].monsters;
    std::vector<Vector3> spots;
    for (const Ref<GameObject>& tank : next) spots.push_back(tank->transform()->position());
    GameObject* player = match->Player.get();
    // The player is set 0.4 units beside the first tank's spot, which makes that tank the one due
    // too close.
    player->transform()->SetPosition(spots.front() + Vector3(0.4f, 0, 0));

    // A tank that is switched off counts as beaten, so this clears the wave and lets the match
    // move on to the next stage.
    for (const Ref<GameObject>& tank : match->CurrentStage()->monsters) tank->SetActive(false);
    while (match->CurrentStage() != &match->stage[1]) Frames(1);

    const Vector2 playerAt(player->transform()->position());
    const NavMesh2D& mesh = engine.System<NavigationSystem>().Mesh();
    for (size_t i = 0; i < next.size(); ++i) {
        const Vector2 at(next[i]->transform()->position());
        SCOPED_TRACE("tank " + std::to_string(i) + " at " + std::to_string(at.x) + ", " + std::to_string(at.y));
        EXPECT_GE(Vector2::Distance(at, playerAt), SpawnPlacement::Clearance);
        Vector2 onMesh;
        // The nearest walkable point must lie within 0.06 units, which means the tank stands on
        // the navigation mesh and can drive off from there.
        ASSERT_TRUE(mesh.FindNearestPoint(at, onMesh));
        EXPECT_LT(Vector2::Distance(onMesh, at), 0.06f);
        EXPECT_FALSE(Physics2D::OverlapCircle(at, 0.36f, Layers::Bit(Layers::Wall))) << "clear of walls and crates";
        // The old spot decides the rule: one already clear of the player must be kept exactly, one
        // too near may move by less than Reach.
        if (Vector2::Distance(Vector2(spots[i]), playerAt) >= SpawnPlacement::Clearance)
            EXPECT_EQ(Vector2(spots[i]), at) << "a tank that was clear of the player stays put";
        else EXPECT_LT(Vector2::Distance(Vector2(spots[i]), at), SpawnPlacement::Reach);
        EXPECT_TRUE(next[i]->GetComponent<SpawnWarning>()->isWarning());
    }
}
}  // namespace
