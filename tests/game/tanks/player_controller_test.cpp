/*
 * These tests drive a player's tank through injected keys and check how the body, turret, target
 * search and firing respond. Each test builds the tank with MakePlayer, some add a detector,
 * enemies or walls, and then frames are run so the controller can react before its state is read.
 * Angles are degrees with 0 facing up, so right is -90 and left is 90. Input stays pressed until a
 * test releases it, and changes show once the engine has run a frame.
 */
#include <cmath>
#include <string>

#include "engine/input/input_system.hpp"
#include "tests/game/tanks/tank_fixture.hpp"

namespace {
using tank_fixture::TankFixture;
using tank_fixture::TestTank;

// Adds to the shared arena what the controller needs to aim: a detection area with its marker and
// bare enemy bodies that hold still.
class PlayerControllerTest : public TankFixture {
protected:
    InputSystem& Input() { return Engine::Current().System<InputSystem>(); }

    // A detector around the origin with an aim marker, and an enemy tank body (no tank logic).
    DetectEnemyCollider* MakeDetector() {
        // The batch stays open until the return, so the marker is created, assigned and hidden
        // inside its scope.
        LifecycleBatch batch;
        GameObject* g = GameObject::Create("Detector");
        g->layer = 2;
        auto* area = g->AddComponent<BoxCollider2D>();
        // The size is the full width and height, so the area reaches 15 units to either side and 9
        // up and down, which takes in the enemies placed below.
        area->SetSize({30, 18});
        area->SetIsTrigger(true);
        detector = g->AddComponent<DetectEnemyCollider>();
        detector->Aim = GameObject::Create("Aim", g->transform());
        detector->Aim->SetActive(false);
        return detector;
    }
    GameObject* Enemy(const std::string& name, Vector2 at) {
        GameObject* e = GameObject::Create(name);
        e->tag = "Enemy Tank";
        e->transform()->SetPosition({at.x, at.y, 0});
        // Without gravity the enemy stays where it was put, so a target can be compared with its
        // position exactly.
        e->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        e->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        return e;
    }
    // Folds the angle into a signed range, so a turret facing right reads as -90 and not 270.
    float Turret() const { return Mathf::WrapAngle(controller->Barrel->transform()->rotationZ()); }
    // Holds W and A for ten frames, then lets go for one.
    void DriveNorthWestThenRelease() {
        engine.Step();
        Input().InjectKey(KeyCode::W, true);
        Input().InjectKey(KeyCode::A, true);
        engine.RunFrames(10);
        Input().InjectKey(KeyCode::W, false);
        Input().InjectKey(KeyCode::A, false);
        // The release needs a frame of its own: callers read the velocity and heading as they
        // stand just after the keys went up.
        engine.Step();
    }

    DetectEnemyCollider* detector = nullptr;
};

// D gives the input (1, 0), and the speed of 2 is the base record's moveSpeed. The body has
// reached -90 after two frames, while the turret at 24 degrees a frame can have covered 48 at
// most.
TEST_F(PlayerControllerTest, TheStickMovesAndTurnsTheBodyButNotTheTurret) {
    PlayerTank* tank = MakePlayer();
    engine.Step();
    Input().InjectKey(KeyCode::D, true);
    engine.RunFrames(2);
    EXPECT_TRUE(controller->isMoving);
    EXPECT_EQ(controller->cachedInput, (Vector2{1, 0}));
    EXPECT_NEAR(controller->rgb->velocity().x, 2, 1e-4f);
    EXPECT_NEAR(Mathf::WrapAngle(tank->transform()->rotationZ()), -90, 1e-3f);
    // The turret has only begun to swing after the body.
    EXPECT_GT(Turret(), -90);
}

// W and A together point halfway between up (0) and left (90), hence 45. Letting go must keep that
// heading instead of turning back to 0, and ten further frames prove that no drift is left.
TEST_F(PlayerControllerTest, ReleasingTheStickStopsAtOnceFacingTheLastDirection) {
    PlayerTank* tank = MakePlayer();
    DriveNorthWestThenRelease();
    EXPECT_FALSE(controller->isMoving);
    EXPECT_NEAR(Mathf::WrapAngle(tank->transform()->rotationZ()), 45, 1e-3f);
    EXPECT_EQ(controller->rgb->velocity(), Vector2::zero());
    Vector3 stopped = tank->transform()->position();
    engine.RunFrames(10);
    EXPECT_EQ(tank->transform()->position(), stopped);
}

// With lerpStopping on, more than 1.5 of the speed must survive the release frame, which sets it
// apart from the immediate stop. The 240 frames are four seconds at 60 a second.
TEST_F(PlayerControllerTest, WithGlidingStopsTheTankSlowsToAHalt) {
    PlayerTank* tank = MakePlayer();
    controller->lerpStopping = true;
    DriveNorthWestThenRelease();
    EXPECT_NEAR(Mathf::WrapAngle(tank->transform()->rotationZ()), 45, 1e-3f);
    EXPECT_GT(controller->rgb->velocity().magnitude(), 1.5f);
    engine.RunFrames(240);
    EXPECT_LT(controller->rgb->velocity().magnitude(), 0.01f);
}

// At 60 frames a second, 1440 degrees a second is 24 a frame: 90 becomes 66, two more frames give
// 18, and the last step covers the remaining 18 and ends on 0 without overshooting to -6.
TEST_F(PlayerControllerTest, WithoutATargetTheTurretSwingsBackAt1440DegreesASecond) {
    PlayerTank* tank = MakePlayer();
    engine.Step();
    tank->Barrel->transform()->SetRotationZ(90);
    engine.Step();
    EXPECT_NEAR(Turret(), 66, 1e-3f);
    engine.RunFrames(2);
    EXPECT_NEAR(Turret(), 18, 1e-3f);
    engine.Step();
    EXPECT_NEAR(Turret(), 0, 1e-3f);
}

TEST_F(PlayerControllerTest, TheTurretTurnsTowardsAVisibleTargetAndTheMarkerShows) {
    MakePlayer();
    MakeDetector();
    GameObject* enemy = Enemy("Enemy", {3, 0});
    engine.RunFrames(2);
    // Stops the test here if there is no target, because the next line dereferences it.
    ASSERT_TRUE(detector->Target());
    EXPECT_EQ(*detector->Target(), enemy->transform()->position());
    engine.RunFrames(10);
    EXPECT_NEAR(Turret(), -90, 1e-3f);
    EXPECT_TRUE(detector->Aim->activeSelf());
    EXPECT_EQ(detector->Aim->transform()->position(), enemy->transform()->position());
    // The direction is the offset from tank to enemy and keeps its length of 3; it is not
    // normalised.
    EXPECT_EQ(controller->BarrelDirection, (Vector2{3, 0}));
}

TEST_F(PlayerControllerTest, TargetIsTheNearestEnemyInLineOfSight) {
    MakePlayer();
    MakeDetector();
    // The wall covers x from 1.25 to 1.75 and y from -1.5 to 1.5, so it cuts the line from the
    // origin to the enemy at (2.5, 0). The open enemy is picked although it is farther off, at 4.
    Wall({1.5f, 0}, {0.5f, 3});
    Enemy("Behind the wall", {2.5f, 0});
    GameObject* open = Enemy("In the open", {0, 4});
    engine.RunFrames(2);
    ASSERT_TRUE(detector->Target());
    EXPECT_EQ(*detector->Target(), open->transform()->position());

    // At distance 2 and with nothing in between, this one must take over from the target already
    // held at distance 4.
    GameObject* nearer = Enemy("Nearer", {-2, 0});
    engine.RunFrames(2);
    EXPECT_EQ(*detector->Target(), nearer->transform()->position());

    // Deactivated enemies leave the area; with none left there is no target.
    for (const char* name : {"Behind the wall", "In the open", "Nearer"}) FindActive(name)->SetActive(false);
    engine.RunFrames(2);
    EXPECT_EQ(detector->enemies.Count(), 0);
    EXPECT_FALSE(detector->Target());
    EXPECT_FALSE(detector->foundEnemy);
    EXPECT_FALSE(detector->Aim->activeSelf());
}

TEST_F(PlayerControllerTest, SpaceOrTheFireButtonFiresWhereTheTurretPoints) {
    PlayerTank* tank = MakePlayer();
    engine.RunFrames(5);
    EXPECT_TRUE(tank->BulletPool->list.empty());

    // The body still faces 0, so the firing frame itself swings the turret 24 degrees back, from
    // -90 to -66. The muzzle sits 0.4 from the centre, which makes the expected direction about
    // (0.365, 0.163).
    tank->Barrel->transform()->SetRotationZ(-90);
    Input().InjectKey(KeyCode::Space, true);
    engine.Step();
    Input().InjectKey(KeyCode::Space, false);
    ASSERT_EQ(tank->BulletPool->list.size(), 1u);
    // Along the turret as it stands after this frame's swing back towards the body, not at a target.
    Bullet* b = tank->BulletPool->list[0]->GetComponent<Bullet>();
    Vector3 barrel = tank->BulletSpawnPosition->position() - tank->transform()->position();
    EXPECT_NEAR(b->target.x, barrel.x, 1e-4f);
    EXPECT_NEAR(b->target.y, barrel.y, 1e-4f);
    EXPECT_NEAR(Turret(), -66, 1e-3f);

    // Waits out the base record's one second between shots, so that the gamepad button alone
    // decides whether a second bullet appears.
    RunSeconds(1.1f);
    Input().InjectGamepadButton(GamepadButton::A, true);
    engine.Step();
    EXPECT_EQ(tank->BulletPool->list.size(), 2u);
}

// Movement and fire keys are both held, so clearing Active has to block driving, turning and
// shooting alike.
TEST_F(PlayerControllerTest, AFrozenTankNeitherMovesNorFires) {
    PlayerTank* tank = MakePlayer();
    engine.Step();
    controller->Active = false;
    Input().InjectKey(KeyCode::D, true);
    Input().InjectKey(KeyCode::Space, true);
    engine.RunFrames(5);
    EXPECT_EQ(tank->transform()->position(), Vector3::zero());
    EXPECT_FLOAT_EQ(tank->transform()->rotationZ(), 0);
    EXPECT_TRUE(tank->BulletPool->list.empty());
}

// The later controller takes its whole object with it, and the instance registered first stays in
// place.
TEST_F(PlayerControllerTest, ASecondControllerRemovesItself) {
    MakePlayer();
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<PlayerController>();
    engine.Step();
    EXPECT_EQ(PlayerController::Instance(), controller);
    EXPECT_EQ(FindActive("Other"), nullptr);
}
}  // namespace
