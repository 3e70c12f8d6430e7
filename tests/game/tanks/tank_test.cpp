/*
 * Puts tanks in a scene through the fixture, lets them start, then drives their health, damage,
 * shots and death and checks the numbers that come out. A tank takes its stats when it starts, so
 * the tests set levels or stat lists first, run engine.Step() and only then act on the tank. Later
 * frames, run with RunSeconds or RunFrames, let timed things such as flashes, recoil and the death
 * effect play out. Bullets and muzzle flashes come from pools, so several tests count what a pool
 * holds to tell a reused object from a new one.
 */
#include <vector>

#include "tests/game/tanks/tank_fixture.hpp"

namespace {
using tank_fixture::TankFixture;
using tank_fixture::TestTank;

using TankTest = TankFixture;

TEST_F(TankTest, EveryTankGrowsWithThePlayersLevelAtItsStart) {
    PlayerTank* player = MakePlayer();
    // The level is read when a tank starts, so it must be set before the Step that starts the
    // tank. The player and Enemy A both start at level 3.
    player->SetLevel(3);
    TestTank* atThree = MakeTank<TestTank>("Enemy A", {3, 0});
    engine.Step();
    // Lowering the level now reaches only Enemy B, which has not started yet. The player is
    // checked after this line and still has its level 3 stats, so a started tank keeps what it
    // got.
    player->SetLevel(1);
    TestTank* atOne = MakeTank<TestTank>("Enemy B", {-3, 0});
    engine.Step();

    struct Case {
        Tank* tank;
        float health, damage, attackSpeed;
    };
    for (Case c : {Case{player, 150, 22, 0.5f}, Case{atThree, 150, 22, 0.5f}, Case{atOne, 100, 10, 1.0f}}) {
        EXPECT_FLOAT_EQ(c.tank->Health(), c.health) << c.tank->name();
        EXPECT_FLOAT_EQ(c.tank->Damage(), c.damage) << c.tank->name();
        EXPECT_FLOAT_EQ(c.tank->AttackSpeed(), c.attackSpeed) << c.tank->name();
        EXPECT_FLOAT_EQ(c.tank->HealthBar->MaximumAmount(), c.health) << c.tank->name();
        EXPECT_FLOAT_EQ(c.tank->HealthBar->Amount(), c.health) << c.tank->name();
    }
    // Record 0 is the base and each level above 1 adds one more record, so level 3 adds records 1
    // and 2 while level 1 adds none.
    EXPECT_EQ(atThree->recordsAdded, 2);
    EXPECT_EQ(atOne->recordsAdded, 0);
    // The player's speed stays record 0's whatever the level.
    EXPECT_FLOAT_EQ(player->MoveSpeed(), 2);
    EXPECT_FLOAT_EQ(controller->moveSpeed, 2);
}

TEST_F(TankTest, HealthIsCappedAtTheBarsMaximum) {
    TestTank* tank = MakeTank<TestTank>("Enemy", {0, 0});
    engine.Step();
    // Health is first brought below the maximum, so the 100 that follows comes from setting 150
    // and is not just the starting value left untouched.
    tank->SetHealth(40);
    tank->SetHealth(150);
    EXPECT_FLOAT_EQ(tank->Health(), 100);
    EXPECT_FLOAT_EQ(tank->HealthBar->Amount(), 100);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(tank->HealthBar->HealthBar->fillAmount(), 1);
    // This is how a heal would go over the top: 100 + 25 = 125, which is cut back to 100.
    tank->SetHealth(tank->Health() + 25);
    EXPECT_FLOAT_EQ(tank->Health(), 100);
}

TEST_F(TankTest, DamageSubscribersRunInOrderAndMayChangeTheAmount) {
    PlayerTank* tank = MakePlayer();
    engine.Step();
    std::vector<float> seen;
    // The first subscriber sees 30 and halves it through the reference. The second then sees 15,
    // and that is what comes off the health: 100 - 15 = 85.
    tank->SubOnReceiveDamage([&](float& amount) {
        seen.push_back(amount);
        amount /= 2;
    });
    int second = tank->SubOnReceiveDamage([&](float& amount) { seen.push_back(amount); });
    float hit = 30;
    tank->ReceiveDamage(hit);
    EXPECT_EQ(seen, (std::vector<float>{30, 15}));
    EXPECT_FLOAT_EQ(tank->Health(), 85);

    // The halving subscriber stays on. The hit of 50 is recorded as the third entry and halved to
    // 25, then the shield, which subscribed later, makes it 0 and the health stays at 85.
    tank->UnsubOnReceiveDamage(second);
    int shield = tank->SubOnReceiveDamage([](float& amount) { amount = 0; });
    float blocked = 50;
    tank->ReceiveDamage(blocked);
    EXPECT_FLOAT_EQ(tank->Health(), 85);
    EXPECT_EQ(seen.size(), 3u);
    tank->UnsubOnReceiveDamage(shield);
}

TEST_F(TankTest, ADeadTankCallsNoSubscriber) {
    TestTank* tank = MakeTank<TestTank>("Enemy", {0, 0});
    engine.Step();
    int calls = 0;
    tank->SubOnReceiveDamage([&](float&) { ++calls; });
    // The subscriber is in place before the tank is marked dead, so a count of 0 can only come
    // from the dead state.
    tank->SetIsDead(true);
    float hit = 10;
    tank->ReceiveDamage(hit);
    EXPECT_EQ(calls, 0);
}

// Regression: a bullet's damage was set only when the pool made it, so a reused bullet missed a
// boost and a bullet made during one kept it for the rest of the level.
TEST_F(TankTest, EveryShotCarriesTheDamageTheTankHasAtThatShot) {
    PlayerTank* tank = MakePlayer();
    engine.Step();
    auto& pool = *tank->BulletPool;
    // Looks a bullet up by its place in the pool's list, so 0 is the first one made. at() throws
    // when that bullet does not exist.
    auto damage = [&](size_t i) { return pool.list.at(i)->GetComponent<Bullet>()->Damage; };
    // Hands the bullets back so that the next shots reuse them before the pool makes new ones. It
    // is called only when the listed bullets are all in use.
    auto releaseAll = [&] {
        for (const Ref<GameObject>& shot : pool.list) pool.Release(shot.get());
    };
    tank->Shoot(Vector3{0, 1, 0});
    EXPECT_FLOAT_EQ(damage(0), 10);
    releaseAll();

    tank->SetDamage(15);
    tank->Shoot(Vector3{0, 1, 0});
    tank->Shoot(Vector3{0, 1, 0});
    // Two shots with one free bullet: the first reuses bullet 0 and the second has to make bullet
    // 1, which gives one of each kind to compare.
    ASSERT_EQ(pool.list.size(), 2u);
    EXPECT_FLOAT_EQ(damage(0), 15) << "a reused bullet takes the boost";
    EXPECT_FLOAT_EQ(damage(1), 15) << "and so does one made during it";
    releaseAll();

    tank->SetDamage(10);
    tank->Shoot(Vector3{0, 1, 0});
    tank->Shoot(Vector3{0, 1, 0});
    // Still two bullets, so both shots were served by reuse, including the one made while the
    // damage was 15.
    ASSERT_EQ(pool.list.size(), 2u);
    EXPECT_FLOAT_EQ(damage(0), 10);
    EXPECT_FLOAT_EQ(damage(1), 10) << "the bullet made during the boost no longer carries it";
}

TEST_F(TankTest, AShotNotifiesBeforeItsBulletAndRecoils) {
    TestTank* tank = MakeTank<TestTank>("Enemy", {0, 0});
    engine.Step();
    // -1 tells a subscriber that never ran from one that ran while the pool was still empty.
    int bulletsWhenNotified = -1;
    tank->SubOnShootSuccess([&](Tank* who) {
        EXPECT_EQ(who, tank);
        bulletsWhenNotified = static_cast<int>(tank->BulletPool->list.size());
    });
    tank->ShootSuccess(Vector3{1, 0, 0});
    EXPECT_EQ(bulletsWhenNotified, 0);
    EXPECT_FLOAT_EQ(tank->timer, 0);
    EXPECT_EQ(tank->BulletPool->list.size(), 1u);

    // The recoil is read in local space: the shot goes along x, yet the barrel picture moves along
    // its own y. It is near -0.5 after 0.15 s and back at exactly 0 by 0.35 s.
    Transform* picture = tank->BarrelSprite->transform();
    RunSeconds(0.15f);
    EXPECT_NEAR(picture->localPosition().y, -0.5f, 0.02f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(picture->localPosition().y, 0);
}

TEST_F(TankTest, TanksOfOneClassShowFlashesFromTheFirstTanksTemplate) {
    GameObject* otherFlash = Templates::Create("Test/OtherFlash");
    TestTank* first = MakeTank<TestTank>("Enemy A", {0, 0});
    // The second tank is given another flash, but the pool is shared under the class's name and
    // was filled from the first tank's template, so this one is not used.
    TestTank* second = MakeTank<TestTank>("Enemy B", {3, 0}, "Enemy Tank", otherFlash);
    engine.Step();
    first->ShootSuccess(Vector3{0, 1, 0});
    second->ShootSuccess(Vector3{0, 1, 0});
    EXPECT_EQ(CountActive("Flash(Clone)"), 2);
    EXPECT_EQ(CountActive("OtherFlash(Clone)"), 0);
    EXPECT_EQ(match->PoolController.count("TestTankSpawnBullet"), 1u);

    // Each flash goes back to the pool after 0.3 s and is reused by the next shot.
    RunSeconds(0.35f);
    EXPECT_EQ(CountActive("Flash(Clone)"), 0);
    first->ShootSuccess(Vector3{0, 1, 0});
    EXPECT_EQ(CountActive("Flash(Clone)"), 1);
    // Three shots were fired but the pool holds two flashes, so the third shot took one that had
    // come back.
    EXPECT_EQ(match->GetPool("TestTankSpawnBullet")->CountAll(), 2);
}

TEST_F(TankTest, StuckObjectsFollowUntilTheyAreDestroyed) {
    TestTank* tank = MakeTank<TestTank>("Enemy", {0, 0});
    GameObject* shortLived = GameObject::Create("Heal effect");
    GameObject* lasting = GameObject::Create("Shield");
    tank->Stick(shortLived);
    tank->Stick(lasting);
    Destroy(shortLived, 1.5f);
    tank->transform()->SetPosition({2, 1, 0});
    engine.Step();
    EXPECT_EQ(lasting->transform()->position(), (Vector3{2, 1, 0}));

    // 1.6 s is just past the 1.5 s delay, so the short-lived object is gone. The tank must drop it
    // from its list and keep moving the one that is left.
    RunSeconds(1.6f);
    tank->transform()->SetPosition({-1, 4, 0});
    engine.RunFrames(2);
    EXPECT_EQ(tank->stuckObjects.size(), 1u);
    EXPECT_EQ(lasting->transform()->position(), (Vector3{-1, 4, 0}));
}

TEST_F(TankTest, DeathEffectShowsOnDeactivationButNotWhileTheLevelIsLeft) {
    TestTank* tank = MakeTank<TestTank>("Enemy", {1, 2});
    engine.Step();
    tank->gameObject()->SetActive(false);
    GameObject* effect = FindActive("Death(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->position(), (Vector3{1, 2, 0}));
    RunSeconds(0.7f);
    EXPECT_EQ(FindActive("Death(Clone)"), nullptr);

    // The tank has to be active again here: an inactive one would not be deactivated by the scene
    // change, and the check below would prove nothing.
    tank->gameObject()->SetActive(true);
    SceneManager::RegisterScene("Elsewhere", [] {});
    engine.Scenes().LoadNow("Elsewhere");
    EXPECT_EQ(FindActive("Death(Clone)"), nullptr);
}

TEST_F(TankTest, AStatListShorterThanThePlayersLevelIsReported) {
    PlayerTank* player = MakePlayer();
    player->SetLevel(3);
    TestTank* enemy = MakeTank<TestTank>("Enemy", {3, 0});
    // Level 3 needs records 1 and 2, but a list of two ends at record 1. One record is added and
    // the lack of the other is logged. The list is cut before the Step, since that is when the
    // tank reads it.
    enemy->data.resize(2);
    LogCapture log;
    engine.Step();
    EXPECT_EQ(enemy->recordsAdded, 1);
    EXPECT_TRUE(log.Contains("has no stat record for level 3"));
}
}  // namespace
