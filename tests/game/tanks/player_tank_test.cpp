/*
 * Checks the rules of the player's tank: level limits, burst timing, damage smoke, death,
 * invulnerability and the bullets it sends out. The tank comes from the shared arena with three
 * stat records and three level pictures. Most tests run one frame first and then call the tank
 * directly; the burst test goes through the input system and the controller. Bullets are read from
 * the pool's list in the order they were fired.
 */
#include <vector>

#include "engine/input/input_system.hpp"
#include "game/tanks/i_bounce_effect.hpp"
#include "tests/game/tanks/tank_fixture.hpp"

namespace {
using tank_fixture::TankFixture;
using tank_fixture::TestTank;

using PlayerTankTest = TankFixture;

// Stands in for a bounce power-up: a component the tank can find through the interface, with a
// remaining time the test sets by hand.
class FakeBounce : public Component, public IBounceEffect {
public:
    float left = 3;
    float BounceTimeLeft() const override { return left; }
};

TEST_F(PlayerTankTest, LevelIsClampedToTheLevelRecordsAndShowsTheirPictures) {
    PlayerTank* tank = MakePlayer();
    std::vector<int> raised;
    tank->OnLevelUp.AddListener([&](int lv) { raised.push_back(lv); });
    struct Case {
        int set, stored;
    };
    // With three level records, 5 is stored as 3, while 0 and -1 are both stored as 1. Listeners
    // get the stored level, and the second 1 in the list shows that they are called even when it
    // does not change.
    for (Case c : {Case{5, 3}, Case{0, 1}, Case{-1, 1}, Case{2, 2}}) {
        tank->SetLevel(c.set);
        EXPECT_EQ(tank->Level(), c.stored) << "set " << c.set;
        EXPECT_EQ(tank->BodyImg->sprite->name, "body" + std::to_string(c.stored));
        EXPECT_EQ(tank->BarrelImg->sprite->name, "barrel" + std::to_string(c.stored));
    }
    EXPECT_EQ(raised, (std::vector<int>{3, 1, 1, 2}));

    // With no level records left, the lower limit of 1 still holds.
    tank->TankLevels.clear();
    tank->SetLevel(2);
    EXPECT_EQ(tank->Level(), 1);
}

// The shots fall at about 0, 0.1, 1.1 and 1.2 seconds after the first, so 1.3 seconds hold exactly
// two bursts. The one-second wait runs from the second bullet of a burst, not from its first.
TEST_F(PlayerTankTest, ALevelTwoBurstFiresTwoBulletsThenWaitsForTheFireTimer) {
    PlayerTank* tank = MakePlayer();
    tank->data[0].attackSpeed = 1;
    tank->SetLevel(2);
    // Takes the second record's -0.2 out of the sum, which leaves the 1 set on the first record as
    // the expected wait.
    tank->data[1].attackSpeed = 0;
    std::vector<float> shots;
    tank->SubOnShootSuccess([&](Tank*) { shots.push_back(Time::time); });
    engine.Step();
    Engine::Current().System<InputSystem>().InjectKey(KeyCode::Space, true);
    RunSeconds(1.3f);
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_NEAR(shots[1] - shots[0], 0.1f, 0.02f);
    EXPECT_NEAR(shots[2] - shots[1], 1.0f, 0.04f);
    EXPECT_NEAR(shots[3] - shots[2], 0.1f, 0.02f);
    EXPECT_EQ(tank->BulletPool->list.size(), 4u);
}

TEST_F(PlayerTankTest, DamageParticlesGrowBelowHalfHealth) {
    PlayerTank* tank;
    ParticleSystem* smoke;
    {
        // This outer batch spans MakePlayer's own, so the smoke is attached before the batch
        // around the tank closes. The first frame can then store its size of 0.4 as the base and
        // set the visible size to 0.
        LifecycleBatch batch;
        tank = MakePlayer();
        smoke = GameObject::Create("Smoke", tank->transform())->AddComponent<ParticleSystem>();
        smoke->startSize = 0.4f;
        tank->particleSystem = smoke;
    }
    engine.Step();
    EXPECT_FLOAT_EQ(tank->psBaseSize, 0.4f);
    EXPECT_FLOAT_EQ(smoke->startSize, 0);
    struct Case {
        float health, size;
    };
    // Exactly half health already counts as damaged. From there the sizes fit base * (1.5 - health
    // / 100): 0.4 at 50, 0.5 at 25 and 0.6 at 0. The last case also kills the tank, which the
    // checks after the loop rely on.
    for (Case c : {Case{60, 0}, Case{50, 0.4f}, Case{25, 0.5f}, Case{0, 0.6f}}) {
        tank->SetHealth(c.health);
        EXPECT_FLOAT_EQ(smoke->startSize, c.size) << "at health " << c.health;
    }
    EXPECT_FALSE(tank->gameObject()->activeSelf());
    EXPECT_EQ(match->GetGameState(), GameState::Lose);
}

TEST_F(PlayerTankTest, DeathLosesTheMatchOnce) {
    PlayerTank* tank = MakePlayer();
    engine.Step();
    match->SetGameState(GameState::Start);
    // More than the 100 health of the base record, so one blow kills.
    float hit = 150;
    tank->ReceiveDamage(hit);
    EXPECT_EQ(match->GetGameState(), GameState::Lose);
    // A later blow (a blast, a laser) on the wreck must not run the losing entry again.
    match->SetGameState(GameState::Start);
    float again = 10;
    tank->ReceiveDamage(again);
    EXPECT_EQ(match->GetGameState(), GameState::Start);
}

TEST_F(PlayerTankTest, WhileInvulnerableHitsCostNothingButSubscribersStillRun) {
    PlayerTank* tank = MakePlayer();
    engine.Step();
    int calls = 0;
    tank->SubOnReceiveDamage([&](float&) { ++calls; });
    tank->IsBatTu = true;
    float hit = 40;
    tank->ReceiveDamage(hit);
    EXPECT_FLOAT_EQ(tank->Health(), 100);
    // The subscriber runs although the 40 points are not taken off.
    EXPECT_EQ(calls, 1);
}

TEST_F(PlayerTankTest, ABounceEffectSetsTheBulletsFlagWhileItLasts) {
    PlayerTank* tank = MakePlayer();
    engine.Step();
    tank->Shoot(Vector3{0, 1, 0});
    Bullet* plain = tank->BulletPool->list[0]->GetComponent<Bullet>();
    EXPECT_FALSE(plain->IsBounce());

    // Added after the tank has started and with no frame before the next shot, so that shot must
    // already notice it.
    auto* bounce = tank->gameObject()->AddComponent<FakeBounce>();
    tank->Shoot(Vector3{0, 1, 0});
    EXPECT_TRUE(tank->BulletPool->list[1]->GetComponent<Bullet>()->IsBounce());
    bounce->left = 0;
    tank->Shoot(Vector3{0, 1, 0});
    EXPECT_FALSE(tank->BulletPool->list[2]->GetComponent<Bullet>()->IsBounce());
}

TEST_F(PlayerTankTest, ShotsLeaveTheMuzzleAlongTheGivenDirectionOrTheBarrel) {
    PlayerTank* tank = MakePlayer({1, 1});
    engine.Step();
    // No frame runs between this and the shots, so the controller cannot overwrite the direction.
    tank->BarrelDirection = {1, 0};
    tank->Shoot(std::nullopt);
    tank->Shoot(Vector3{0, -1, 0});
    Bullet* along = tank->BulletPool->list[0]->GetComponent<Bullet>();
    Bullet* given = tank->BulletPool->list[1]->GetComponent<Bullet>();
    // The target is a direction, not a point: the tank stands at (1, 1), yet its position is not
    // added in.
    EXPECT_EQ(along->target, (Vector3{1, 0, 0}));
    EXPECT_EQ(given->target, (Vector3{0, -1, 0}));
    EXPECT_EQ(along->transform()->position(), tank->BulletSpawnPosition->position());
    EXPECT_EQ(along->Tank.get(), tank->gameObject());
}
}  // namespace
