/*
 * Follows a plain enemy tank from its first frame to its death: start values, waiting, choosing
 * destinations, aiming, firing, damage, effects and player level. The fixture builds each enemy
 * switched off, so a test can still place the player, add walls or hold the enemy before Activate
 * builds the mesh and starts it. Most timings rest on two steps: the enemy stands still for one
 * second, then its fire timer runs from attackSpeed - 1 up to attackSpeed. The first shot
 * therefore comes at about 2 s whatever the attack speed.
 */
#include "game/tanks/enemy_tank.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/arena/bounce.hpp"
#include "game/tanks/player_controller.hpp"
#include "tests/game/tanks/enemy_tank_fixture.hpp"

namespace {
// Cosine of the angle between the transform's up axis and the direction to the point: 1 means it
// faces it exactly, and 0.999 allows about 2.5 degrees.
float UpAlignment(Transform* t, Vector3 towards) {
    Vector2 d = Vector2(towards - t->position()).normalized();
    return Vector2::Dot(Vector2(t->up()), d);
}

using EnemyTankTest = EnemyTankFixture;

TEST_F(EnemyTankTest, BeforeItsFirstFrameItSetsUpAgentTargetTimersAndFirstDestination) {
    EnemyTank* enemy = MakeEnemy({-4, 0}, 1.5f, 2.f);
    // The fixture freezes rotation, which would hide the starting spin checked below.
    enemy->GetComponent<Rigidbody2D>()->SetFreezeRotation(false);
    player->transform()->SetPosition({3, 2, 0});
    Activate(enemy);
    engine.Step(1.f / 60.f);

    EXPECT_NEAR(enemy->GetComponent<Rigidbody2D>()->angularVelocity(), EnemyTank::StartAngularVelocity, 0.1f)
        << "one physics step of angular drag later";
    ASSERT_TRUE(enemy->agent);
    EXPECT_FLOAT_EQ(enemy->MoveSpeed(), 2.f) << "record 0's speed; nothing added at player level 1";
    EXPECT_FALSE(enemy->agent->updateRotation);
    EXPECT_FALSE(enemy->agent->updateUpAxis);
    EXPECT_EQ(enemy->Target.get(), player->transform());
    EXPECT_EQ(enemy->RandomPosition, Vector3(3, 2, 0)) << "the first destination is the player";
    EXPECT_EQ(enemy->agent->destination(), Vector3(3, 2, 0));
    // The timer is drawn from 3 s plus or minus 1.1 s, so 1.9 to 4.1, and may already have lost
    // one frame.
    EXPECT_GE(enemy->SleepTimer, 3.f - 1.1f - 1.f / 60.f);
    EXPECT_LE(enemy->SleepTimer, 3.f + 1.1f);
    EXPECT_FLOAT_EQ(enemy->timer, 0.5f) << "attackSpeed - 1; it does not count while waiting";
}

TEST_F(EnemyTankTest, ItNeitherMovesNorFiresInItsFirstSecondAndFirstFiresAfterAboutTwo) {
    EnemyTank* enemy = MakeEnemy({-2, 0}, 1.f);
    player->transform()->SetPosition({2, 0, 0});
    RecordShots(enemy);
    Activate(enemy);
    Vector3 start = enemy->transform()->position();

    // 59 frames, just short of the one-second wait.
    RunSeconds(0.98f);
    EXPECT_EQ(enemy->transform()->position(), start);
    EXPECT_TRUE(enemy->agent->isStopped);
    EXPECT_TRUE(shots.empty());

    // 119 frames in all. With an attack speed of 1 the fire timer started at 0 and has not quite
    // reached 1.
    RunSeconds(1.f);
    EXPECT_TRUE(shots.empty()) << "one more second of fire timer is needed";
    EXPECT_NE(enemy->transform()->position(), start);

    RunSeconds(0.1f);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_GT(shots[0].time, 2.f);
    EXPECT_EQ(BulletsInFlight().size(), 1u);
}

struct NoLineOfFire {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* why;
    Vector2 enemyAt, playerAt;
    bool wall;
};

class EnemyWithoutLineOfFire : public EnemyTankFixture, public ::testing::WithParamInterface<NoLineOfFire> {};

TEST_P(EnemyWithoutLineOfFire, NeverFiresButKeepsChasingAndAiming) {
    const NoLineOfFire& c = GetParam();
    // The wall spans y = -6 to 3, so on a floor 12 high the only way round is over its top. It has
    // to stand before Activate builds the mesh.
    if (c.wall) AddWall({0, -1.5f}, {0.6f, 9.f});
    EnemyTank* enemy = MakeEnemy(c.enemyAt, 0.5f, 1.f);
    player->transform()->SetPosition(c.playerAt);
    RecordShots(enemy);
    Activate(enemy);
    // Past the one-second wait, so the enemy is already driving when the two baselines are taken.
    RunSeconds(1.5f);
    float pathLeft = enemy->agent->remainingDistance();
    Vector3 before = enemy->transform()->position();

    RunSeconds(2.f);
    // After 3.5 s an enemy with a clear line would have fired, as its first shot is due at about 2
    // s.
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(enemy->agent->destination(), Vector3(c.playerAt));
    // Two seconds at speed 1 is 2 units of path; 1.5 leaves room for the bend round the wall.
    EXPECT_GT(Vector3::Distance(enemy->transform()->position(), before), 1.5f);
    EXPECT_LT(enemy->agent->remainingDistance(), pathLeft - 1.5f);
    EXPECT_GT(UpAlignment(enemy->Barrel->transform(), player->transform()->position()), 0.999f);

    player->transform()->SetPosition(Vector3(c.playerAt) + Vector3(0, 3, 0));
    engine.Step(1.f / 60.f);
    EXPECT_GT(UpAlignment(enemy->Barrel->transform(), player->transform()->position()), 0.999f)
        << "the turret follows the player at once";
}

INSTANTIATE_TEST_SUITE_P(Enemy, EnemyWithoutLineOfFire,
                         ::testing::Values(NoLineOfFire{"OutOfRange", {-8, 0}, {8, 0}, false},
                                           NoLineOfFire{"BehindAWall", {-1.5f, -2}, {1.5f, -2}, true}),
                         [](const auto& info) { return std::string(info.param.why); });
}  // namespace

namespace {
TEST_F(EnemyTankTest, WanderOffsetsAreWholeUnitsFromMinusFiveToFourNeverFive) {
    EnemyTank* enemy = MakeEnemy({0, 0});
    Activate(enemy);
    engine.Step(1.f / 60.f);
    // Switches ChangePosition from heading for the player to drawing a random offset around the
    // tank.
    enemy->PlayerFound = true;
    std::set<int> xs, ys;
    for (int i = 0; i < 2000; ++i) {
        enemy->ChangePosition();
        // No frame runs inside the loop, so every offset is measured from the same spot.
        Vector3 offset = enemy->RandomPosition - enemy->transform()->position();
        ASSERT_EQ(offset.x, std::round(offset.x));
        ASSERT_EQ(offset.y, std::round(offset.y));
        xs.insert(static_cast<int>(offset.x));
        ys.insert(static_cast<int>(offset.y));
    }
    for (const std::set<int>& drawn : {xs, ys}) {
        EXPECT_EQ(*drawn.begin(), -5);
        EXPECT_EQ(*drawn.rbegin(), 4);
        // From -5 to 4 there are ten whole numbers. With 2000 draws a missing value is practically
        // ruled out, and the fixture's fixed seed makes the run repeatable.
        EXPECT_EQ(drawn.size(), 10u);
    }
}

TEST_F(EnemyTankTest, WithoutAPlayerItKeepsItsLastDestination) {
    match->Player = nullptr;
    EnemyTank* enemy = MakeEnemy({0, 0});
    // Set before activation, so any start-up code that overwrote it without a player would show.
    enemy->RandomPosition = {2, 3, 0};
    Activate(enemy);
    RunSeconds(1.5f);
    EXPECT_FALSE(enemy->Target);
    EXPECT_EQ(enemy->RandomPosition, Vector3(2, 3, 0));
    EXPECT_EQ(enemy->agent->destination(), Vector3(2, 3, 0));
    // After the wait, 0.5 s at speed 2 is 1 unit towards (2, 3), of which about 0.55 is along x.
    EXPECT_GT(enemy->transform()->position().x, 0.5f) << "it still drives to its last destination";
}

TEST_F(EnemyTankTest, ItPicksANewDestinationOnlyWhenItsSleepTimerRunsOut) {
    EnemyTank* enemy = MakeEnemy({-6, 0}, 100.f, 0.5f);
    player->transform()->SetPosition({6, 0, 0});
    Activate(enemy);
    RunSeconds(1.05f);
    // The player moves while the sleep timer still runs; the old destination must hold until it is
    // over.
    player->transform()->SetPosition({6, 4, 0});
    // Stops two frames early, so the loop does not step across the change it rules out.
    while (enemy->SleepTimer > 2.f / 60.f) {
        engine.Step(1.f / 60.f);
        ASSERT_EQ(enemy->agent->destination(), Vector3(6, 0, 0));
    }
    RunSeconds(3.f / 60.f);
    EXPECT_EQ(enemy->agent->destination(), Vector3(6, 4, 0));
    // The new draw is again 1.9 to 4.1 s, less up to two frames that have already counted down.
    EXPECT_GE(enemy->SleepTimer, 3.f - 1.1f - 2.f / 60.f);
    EXPECT_LE(enemy->SleepTimer, 3.f + 1.1f);
}

TEST_F(EnemyTankTest, HeldItStandsStillAndItsFireTimerDoesNotRun) {
    EnemyTank* enemy = MakeEnemy({-2, 0});
    player->transform()->SetPosition({2, 0, 0});
    enemy->Active = false;
    RecordShots(enemy);
    Activate(enemy);
    // Twice the time a released enemy needs for its first shot.
    RunSeconds(4.f);
    EXPECT_EQ(enemy->transform()->position(), Vector3(-2, 0, 0));
    EXPECT_TRUE(enemy->agent->isStopped);
    EXPECT_TRUE(shots.empty());
    // attackSpeed - 1 with an attack speed of 1, so the timer still has its starting value.
    EXPECT_FLOAT_EQ(enemy->timer, 0.f);
    EXPECT_FLOAT_EQ(enemy->WaitBeforeUpdate, 1.f) << "the wait starts only once it is released";
}

TEST_F(EnemyTankTest, TheBodyFacesTheNextPathCornerWhileTheTurretStaysOnThePlayer) {
    AddWall({0, -1.5f}, {0.6f, 9.f});
    EnemyTank* enemy = MakeEnemy({-1.5f, -2}, 100.f, 1.f);
    player->transform()->SetPosition({1.5f, -2, 0});
    Activate(enemy);
    RunSeconds(1.5f);
    std::vector<Vector3> corners = enemy->agent->GetCorners();
    // Three corners mean at least one bend. Only then do the way ahead and the straight line to
    // the player differ, so body and turret can be told apart.
    ASSERT_GE(corners.size(), 3u) << "the path goes round the wall";
    EXPECT_GT(UpAlignment(enemy->transform(), corners[1]), 0.99f);
    EXPECT_GT(UpAlignment(enemy->Barrel->transform(), player->transform()->position()), 0.999f);
    Transform* bar = enemy->HealthBar->transform();
    EXPECT_FLOAT_EQ(bar->rotationZ(), 0.f) << "the bar stays upright";
    // The bar is a child of the turned body, yet it must sit straight above it in world space.
    EXPECT_NEAR(bar->position().y, enemy->transform()->position().y + HealthBarController::Height, 1e-4f);
}

TEST_F(EnemyTankTest, DamageGoesThroughSubscribersAndDeathSwitchesItOffAndRecounts) {
    EnemyTank* first = MakeEnemy({-3, 3});
    EnemyTank* second = MakeEnemy({-3, -3});
    Stage st;
    st.StageNumber = 1;
    st.monsters = {first->gameObject(), second->gameObject()};
    match->stage = {st};
    // Activate is not used here, because Init starts the stage with its enemies; the mesh must be
    // ready before that.
    navmesh->BuildNavMesh();
    match->Init();
    engine.Step(1.f / 60.f);
    ASSERT_EQ(match->numberOfMonsterLeft->text, "2 / 2");

    float amount = 4;
    first->ReceiveDamage(amount);
    EXPECT_FLOAT_EQ(first->Health(), 6.f);

    int shieldId = first->SubOnReceiveDamage([](float& a) { a = 0; });
    // ReceiveDamage takes a reference that subscribers may rewrite, so the amount is set afresh
    // before each call.
    amount = 4;
    first->ReceiveDamage(amount);
    EXPECT_FLOAT_EQ(first->Health(), 6.f) << "a zero-amount shield costs no health";
    // Left in place, the shield would also cancel the lethal hit below.
    first->UnsubOnReceiveDamage(shieldId);

    first->SetHealth(50);
    EXPECT_FLOAT_EQ(first->Health(), 10.f) << "capped at the bar's maximum";

    int calls = 0;
    first->SubOnReceiveDamage([&](float&) { ++calls; });
    // Health is 10 after the cap, so this hit brings it to exactly 0, which already counts as
    // dead.
    amount = 10;
    first->ReceiveDamage(amount);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(first->IsDead());
    EXPECT_EQ(match->numberOfMonsterLeft->text, "1 / 2");

    amount = 3;
    first->ReceiveDamage(amount);
    EXPECT_EQ(calls, 1) << "a dead tank calls no subscriber";
    EXPECT_FLOAT_EQ(first->Health(), -3.f) << "but still loses the health";
    // The second hit must not count the same death twice.
    EXPECT_EQ(match->numberOfMonsterLeft->text, "1 / 2");
}

TEST_F(EnemyTankTest, ItsBulletsBounceOnlyWhileItsBounceEffectLasts) {
    EnemyTank* enemy = MakeEnemy({-2, 0}, 0.5f, 0.1f);
    player->transform()->SetPosition({2, 0, 0});
    Activate(enemy);
    engine.Step(1.f / 60.f);
    GameObject* pickup = GameObject::Create("Bounce");
    pickup->tag = "Projectile";
    pickup->AddComponent<Bounce>()->Effect(enemy);
    // The first shot is about 0.1 s old and the next is due 0.5 s after it, so exactly one bullet
    // is in flight.
    RunSeconds(2.1f);
    ASSERT_EQ(BulletsInFlight().size(), 1u);
    EXPECT_TRUE(BulletsInFlight()[0]->IsBounce());

    // A duration of zero ends the effect without waiting for it to run out.
    enemy->GetComponent<Bounce>()->SetDuration(0);
    // The bouncing bullet needs under 0.7 s for the 4 units to the player, so the bullets now in
    // flight were all fired after the effect ended.
    RunSeconds(1.4f);
    ASSERT_FALSE(BulletsInFlight().empty());
    for (EnemyBullet* b : BulletsInFlight()) EXPECT_FALSE(b->IsBounce());
}

// Regression: the pickup set the flag on the bullet template every enemy kind shares, so one
// enemy's bounce made every enemy's bullets bounce for the rest of the level.
TEST_F(EnemyTankTest, OneEnemysBounceLeavesTheOthersBulletsAlone) {
    EnemyTank* bouncer = MakeEnemy({-2, 1}, 0.5f, 0.1f, "Bouncer");
    EnemyTank* other = MakeEnemy({-2, -1}, 0.5f, 0.1f, "Other");
    player->transform()->SetPosition({2, 0, 0});
    Activate(bouncer);
    Activate(other);
    engine.Step(1.f / 60.f);
    GameObject* pickup = GameObject::Create("Bounce");
    pickup->tag = "Projectile";
    pickup->AddComponent<Bounce>()->Effect(bouncer);
    RunSeconds(2.1f);
    int fromOther = 0;
    for (EnemyBullet* b : BulletsInFlight()) {
        // Ownership is read from the bullet, as both tanks have bullets in flight at once.
        bool ownBounce = b->Tank.get() == bouncer->gameObject();
        EXPECT_EQ(b->IsBounce(), ownBounce) << b->Tank->name;
        fromOther += ownBounce ? 0 : 1;
    }
    // Without this the loop could pass with no bullet of the other enemy checked.
    EXPECT_GT(fromOther, 0) << "the other enemy fired";
    EXPECT_FALSE(bulletTemplate->GetComponent<EnemyBullet>()->IsBounce());
}

TEST_F(EnemyTankTest, DraggingItFilesItUnderEnemiesWhereItStands) {
    EnemyTank* enemy = MakeEnemy({2, 1});
    Activate(enemy);
    enemy->OnDrag(PointerEventData{});
    EXPECT_EQ(enemy->transform()->parent(), nullptr) << "no \"Enemies\" object: nothing changes";

    GameObject* enemies = GameObject::Create("Enemies");
    // Away from the origin on purpose: a tank that kept its local position under this parent would
    // jump from (2, 1) to (7, 6).
    enemies->transform()->SetPosition({5, 5, 0});
    enemy->OnDrag(PointerEventData{});
    EXPECT_EQ(enemy->transform()->parent(), enemies->transform());
    EXPECT_EQ(enemy->transform()->position(), Vector3(2, 1, 0));
    EXPECT_TRUE(enemy->Active);
}
}  // namespace

namespace {
// The player's tank at a chosen level, as far as the enemies can tell.
class StubPlayerTank : public Tank {
public:
    // Left empty, as the stub never fires; it is there to supply a level.
    void Shoot(std::optional<Vector3>) override {}

protected:
    void AddData(const TankStats&) override {}
};

TEST_F(EnemyTankTest, AtPlayerLevelThreeItAddsRecordsOneAndTwoLoggingEachAndSpeedsItsAgent) {
    auto* stub = player->AddComponent<StubPlayerTank>();
    // Three records, so that level 3 has one of its own.
    stub->data = {TankStats{}, TankStats{}, TankStats{}};
    stub->SetLevel(3);
    player->AddComponent<PlayerController>();
    EnemyTank* enemy = MakeEnemy({-3, 0}, 1.f, 2.f, "Grunt");
    // Must exist before the enemy starts, because the lines are logged as its records are added.
    LogCapture log;
    Activate(enemy);
    engine.Step(1.f / 60.f);

    EXPECT_EQ(log.Count("Grunt Level 2"), 1);
    EXPECT_EQ(log.Count("Grunt Level 3"), 1);
    // Record 0 gives 10 and the two level records 5 each. Damage adds up likewise as 1 + 1 + 1 and
    // speed as 2 + 0.5 + 0.5.
    EXPECT_FLOAT_EQ(enemy->Health(), 20.f);
    EXPECT_FLOAT_EQ(enemy->HealthBar->MaximumAmount(), 20.f);
    EXPECT_FLOAT_EQ(enemy->Damage(), 3.f);
    EXPECT_FLOAT_EQ(enemy->MoveSpeed(), 3.f);
    // The agent keeps its own speed, so the raised value has to reach it too or the enemy would
    // still drive at 2.
    EXPECT_FLOAT_EQ(enemy->agent->speed, 3.f);
}
}  // namespace
