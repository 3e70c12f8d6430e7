/*
 * Compares how the enemy kinds fire: how many bullets a firing puts out, in which directions and
 * how far apart in time. Each test activates an enemy near the player and waits a little over 2 s,
 * which is one second of standing still plus one second of fire timer. Bullets are then counted in
 * the enemy's own pool, whose size is the number made, as spent ones are reused.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/arena/triple_shoot.hpp"
#include "game/tanks/boss_enemy_tank.hpp"
#include "game/tanks/elite_enemy_tank.hpp"
#include "game/tanks/minion_enemy_tank.hpp"
#include "tests/game/tanks/enemy_tank_fixture.hpp"

namespace {
using EnemyKindsTest = EnemyTankFixture;

float AngleBetween(Vector2 from, Vector2 to) { return Vector2::SignedAngle(from, to); }

TEST_F(EnemyKindsTest, EachKindPutsOutItsOwnNumberOfBulletsPerFiring) {
    struct Case {
        const char* kind;
        // A function, so that each enemy is created only when its case runs.
        std::function<EnemyTank*()> make;
        size_t bullets;
    };
    Vector2 at{-2, 0};
    for (const Case& c : {Case{"plain", [&] { return MakeEnemy<EnemyTank>(at, 5.f, 0.1f); }, 1},
                          Case{"minion", [&] { return MakeEnemy<MinionEnemyTank>(at + Vector2(0, 3), 5.f, 0.1f); }, 1},
                          Case{"elite", [&] { return MakeEnemy<EliteEnemyTank>(at + Vector2(0, -3), 5.f, 0.1f); }, 2},
                          Case{"boss", [&] { return MakeEnemy<BossEnemyTank>(at + Vector2(-2, 0), 5.f, 0.1f); }, 3}}) {
        SCOPED_TRACE(c.kind);
        EnemyTank* enemy = c.make();
        Activate(enemy);
        // The first firing comes at about 2 s and the next 5 s later, so the pool holds the
        // bullets of exactly one firing.
        RunSeconds(2.2f);
        ASSERT_TRUE(enemy->BulletPool);
        EXPECT_EQ(enemy->BulletPool->list.size(), c.bullets);
        enemy->gameObject()->SetActive(false);
    }
}

TEST_F(EnemyKindsTest, AnEliteFiresPairsAFifthOfATenthApartAndPairsItsAttackSpeedApart) {
    EliteEnemyTank* elite = MakeEnemy<EliteEnemyTank>({-2, 0}, 2.f, 0.2f);
    player->transform()->SetPosition({2, 0, 0});
    RecordShots(elite);
    Activate(elite);
    // Pairs start at roughly 2, 4 and 6 s, which makes six shots.
    RunSeconds(6.5f);

    ASSERT_EQ(shots.size(), 6u);
    for (size_t pair = 0; pair < 3; ++pair) {
        float gap = shots[2 * pair + 1].time - shots[2 * pair].time;
        EXPECT_GE(gap, EliteEnemyTank::DoubleShotGap - 1e-4f);
        // Shots fall on frames, so a gap can overrun by up to one frame of 1/60 s.
        EXPECT_LE(gap, EliteEnemyTank::DoubleShotGap + 1.f / 60.f + 1e-4f);
        if (pair == 0) continue;
        // Measured from the second shot of one pair to the first of the next.
        float between = shots[2 * pair].time - shots[2 * pair - 1].time;
        EXPECT_GE(between, 2.f);
        EXPECT_LE(between, 2.f + 2.f / 60.f);
    }
    EXPECT_EQ(elite->BulletPool->list.size(), 2u) << "bullets back from the player are reused";
}

TEST_F(EnemyKindsTest, ABossFiresTenDegreesLeftThenRightThenStraight) {
    BossEnemyTank* boss = MakeEnemy<BossEnemyTank>({-2, 0}, 5.f, 0.1f);
    player->transform()->SetPosition({2, 1, 0});
    Activate(boss);
    RunSeconds(2.1f);

    ASSERT_EQ(boss->BulletPool->list.size(), 3u);
    Vector2 barrel = boss->BarrelDirection;
    // Positive angles are counter-clockwise, so 10 is left of the barrel. The pool lists bullets
    // in the order they were made.
    const float expected[] = {10.f, -10.f, 0.f};
    for (size_t i = 0; i < 3; ++i) {
        auto* bullet = boss->BulletPool->list[i]->GetComponent<Bullet>();
        // The half degree covers the turret's turning since the shot.
        EXPECT_NEAR(AngleBetween(barrel, Vector2(bullet->target)), expected[i], 0.5f) << "bullet " << i;
        EXPECT_NEAR(AngleBetween(Vector2(bullet->transform()->up()), Vector2(bullet->target)), 0.f, 0.01f)
            << "an enemy bullet is turned to its direction";
        EXPECT_EQ(bullet->Tank.get(), boss->gameObject());
    }
}

TEST_F(EnemyKindsTest, ABossWithTheTripleShotEffectPutsOutFiveBulletsPerShot) {
    BossEnemyTank* boss = MakeEnemy<BossEnemyTank>({-2, 0}, 5.f, 0.1f);
    player->transform()->SetPosition({2, 0, 0});
    Activate(boss);
    engine.Step(1.f / 60.f);
    GameObject* pickup = GameObject::Create("Triple Shot");
    pickup->tag = "Projectile";
    pickup->AddComponent<TripleShoot>()->Effect(boss);
    ASSERT_TRUE(boss->GetComponent<TripleShoot>());
    RunSeconds(2.1f);
    // The effect adds two bullets to the boss's three; it does not triple each of them, which
    // would give nine.
    EXPECT_EQ(boss->BulletPool->list.size(), 5u);
    EXPECT_EQ(BulletsInFlight().size(), 5u);
}
}  // namespace
