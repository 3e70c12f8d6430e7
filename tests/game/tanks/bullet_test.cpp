/*
 * Drives the object pool and the two bullet kinds through a running engine. A typical test fires a
 * bullet with the fixture's helpers, lets simulated time pass and reads the bullet's position or
 * its active flag. That flag stands for the outcome because a finished bullet is switched off and
 * kept for reuse, so the pointer stays valid after a hit. Settings changed on a bullet after Fire
 * still apply to the whole flight, since no frame runs in between.
 */
#include <vector>

#include "tests/game/tanks/tank_fixture.hpp"

namespace {
using tank_fixture::TankFixture;
using tank_fixture::TestTank;

using BulletTest = TankFixture;

// A pool over plain objects that counts what it makes.
struct CountingPool {
    int made = 0;
    std::shared_ptr<ObjectPool> pool;
    CountingPool() {
        // The callbacks run in the order make, take, destroy, release. The first captures this, so
        // the struct has to outlive its pool and stay where it was built.
        pool = std::make_shared<ObjectPool>(
            [this] {
                GameObject* g = GameObject::Create("Item " + std::to_string(made++));
                // Get does not file what it makes: two makes plus one extra Add give the list size
                // of 3 checked below. Without this line a released object could not be found
                // again.
                pool->Add(g);
                return g;
            },
            [](GameObject* g) {
                g->SetActive(true);
                return g;
            },
            [](GameObject* g) { Destroy(g); }, [](GameObject* g) { g->SetActive(false); });
    }
};

TEST_F(BulletTest, PoolMakesWhenEveryObjectIsInUseAndReusesWhatWasReleased) {
    CountingPool p;
    GameObject* first = p.pool->Get();
    GameObject* second = p.pool->Get();
    EXPECT_NE(first, second);
    EXPECT_EQ(p.made, 2);
    EXPECT_EQ(p.pool->CountActive(), 2);

    p.pool->Release(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(p.pool->Get(), first);
    EXPECT_EQ(p.made, 2);

    // An object under an inactive parent counts as free.
    GameObject* parent = GameObject::Create("Parent");
    second->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    // first is in use again, so second is the only candidate. Its own active flag is still on; the
    // switched-off parent alone makes it free.
    EXPECT_EQ(p.pool->Get(), second);

    // Add accepts duplicates: first is now listed twice and second once.
    p.pool->Add(first);
    EXPECT_EQ(p.pool->list.size(), 3u);
    p.pool->Remove(first);
    p.pool->Remove(first);
    // No entry for first is left by now, so this call must change nothing and second remains.
    p.pool->Remove(first);
    EXPECT_EQ(p.pool->list.size(), 1u);
    p.pool->Clear();
    EXPECT_TRUE(p.pool->list.empty());
}

TEST_F(BulletTest, PoolSkipsObjectsDestroyedBehindItsBack) {
    CountingPool p;
    GameObject* gone = p.pool->Get();
    // Released before it is destroyed, so a pool that looked only at the active state would take
    // the dead entry for a free one.
    p.pool->Release(gone);
    Destroy(gone);
    engine.Step();
    GameObject* fresh = p.pool->Get();
    ASSERT_NE(fresh, nullptr);
    // One make for gone and one for fresh: the dead entry was not handed out.
    EXPECT_EQ(p.made, 2);
}

TEST_F(BulletTest, BulletFliesAlongItsDirectionAndAZeroDirectionFliesUp) {
    struct Case {
        Vector3 direction;
        Vector2 after;
    };
    // Each path is 3 units in 0.5 s, a speed of 6. The direction {0, -2, 0} has length 2 but also
    // ends 3 units away, so its length does not scale the speed.
    for (Case c : {Case{{0, 0, 0}, {0, 3}}, Case{{1, 0, 0}, {3, 0}}, Case{{0, -2, 0}, {0, -3}}}) {
        auto* b = Fire<PlayerBullet>(playerBullet, {0, 0}, c.direction, nullptr);
        RunSeconds(0.5f);
        Vector3 p = b->transform()->position();
        EXPECT_NEAR(p.x, c.after.x, 1e-3f) << c.direction.x << "," << c.direction.y;
        EXPECT_NEAR(p.y, c.after.y, 1e-3f) << c.direction.x << "," << c.direction.y;
        Destroy(b->gameObject());
    }
}

TEST_F(BulletTest, FarPointKeepsThePathCloseToTheFireDirectionAwayFromTheOrigin) {
    auto* b = Fire<PlayerBullet>(playerBullet, {-5, 4}, {1, 0, 0}, nullptr);
    RunSeconds(1);
    Vector3 p = b->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-3f);
    // Sideways drift is allowed ten times the tolerance of the distance flown, because the path is
    // only close to the fire direction.
    EXPECT_NEAR(p.y, 4, 0.01f);
}

TEST_F(BulletTest, WallStopsABulletWithAnImpactWhereItStopped) {
    GameObject* shooter = MakeTank<TestTank>("Shooter", {-5, 0}, "Ally Tank")->gameObject();
    Wall({2, 0}, {0.5f, 4});
    auto* b = Fire<PlayerBullet>(playerBullet, {0, 0}, {1, 0, 0}, shooter);
    RunSeconds(0.5f);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    GameObject* effect = FindActive("Impact(Clone)");
    ASSERT_NE(effect, nullptr);
    // The wall is 0.5 wide around x = 2, so its near face is at 1.75. Unstopped, the bullet would
    // have reached x = 3 by now.
    EXPECT_NEAR(effect->transform()->position().x, 1.7f, 0.15f);
    RunSeconds(0.6f);
    EXPECT_EQ(FindActive("Impact(Clone)"), nullptr);
}

TEST_F(BulletTest, BouncingBulletReflectsOffTheWallsNormal) {
    GameObject* shooter = MakeTank<TestTank>("Shooter", {-5, 3}, "Ally Tank")->gameObject();
    Wall({2, 0}, {0.5f, 4});
    auto* b = Fire<PlayerBullet>(playerBullet, {0, 0}, {1, 0, 0}, shooter);
    b->SetIsBounce(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_NEAR(b->target.x, -1, 1e-4f);
    EXPECT_NEAR(b->target.y, 0, 1e-4f);
    float x = b->transform()->position().x;
    RunSeconds(0.5f);
    // Half a second at speed 6 is 3 units back; 2.5 leaves some slack.
    EXPECT_LT(b->transform()->position().x, x - 2.5f);
    EXPECT_EQ(FindActive("Impact(Clone)"), nullptr);
}

TEST_F(BulletTest, ABulletThatHitsNothingGoesBackAfterFiveSeconds) {
    GameObject* shooter = MakeTank<TestTank>("Shooter", {-5, 3}, "Ally Tank")->gameObject();
    auto* b = Fire<PlayerBullet>(playerBullet, {0, 0}, {0, 0.1f, 0}, shooter);
    // Slow enough to stay clear of everything: 0.1 units per second over 5 s ends at y = 0.5,
    // where the impact is expected.
    b->BulletSpeed = 0.1f;
    RunSeconds(4.9f);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    GameObject* effect = FindActive("Impact(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->transform()->position().y, 0.5f, 0.02f);

    // Taken again, it lives another full five seconds.
    b->Pool()->Get();
    // This relies on Get handing back the same bullet, which has just been switched off, and on
    // the take resetting its timer.
    EXPECT_FLOAT_EQ(b->timer, Bullet::LifeTime);
}

TEST_F(BulletTest, PlayerAndEnemyBulletsCancelWithTwoImpacts) {
    GameObject* player = MakeTank<TestTank>("Player", {0, -5}, "Ally Tank")->gameObject();
    GameObject* enemy = MakeTank<TestTank>("Enemy", {0, 5})->gameObject();
    auto* mine = Fire<PlayerBullet>(playerBullet, {-1, 0}, {1, 0, 0}, player);
    auto* theirs = Fire<EnemyBullet>(enemyBullet, {1, 0}, {-1, 0, 0}, enemy);
    // The bullets start 2 units apart and meet well within this time. The count below has to come
    // before the impacts switch themselves off again.
    RunSeconds(0.4f);
    EXPECT_FALSE(mine->gameObject()->activeSelf());
    EXPECT_FALSE(theirs->gameObject()->activeSelf());
    EXPECT_EQ(CountActive("Impact(Clone)"), 2);
    EXPECT_EQ(match->PoolController.count("PlayerBulletDestroyBullet"), 1u);
    EXPECT_EQ(match->PoolController.count("EnemyBulletDestroyBullet"), 1u);
}

TEST_F(BulletTest, BulletsHitOnlyTheOtherSidesTanks) {
    struct Case {
        bool playerShot;
        const char* targetTag;
        bool hits;
    };
    for (Case c : {Case{true, "Enemy Tank", true}, Case{true, "Ally Tank", false}, Case{false, "Ally Tank", true},
                   Case{false, "Enemy Tank", false}}) {
        TestTank* target = MakeTank<TestTank>("Target", {2, 0}, c.targetTag);
        std::vector<float> hits;
        engine.Step();
        // The subscriber writes to the local hits by reference, so the target must be gone before
        // this loop pass ends.
        target->SubOnReceiveDamage([&](float& amount) { hits.push_back(amount); });
        // The cast gives both branches a common type; the two bullet classes do not convert to
        // each other.
        Bullet* b = c.playerShot ? static_cast<Bullet*>(Fire<PlayerBullet>(playerBullet, {0, 0}, {1, 0, 0}, nullptr))
                                 : Fire<EnemyBullet>(enemyBullet, {0, 0}, {1, 0, 0}, nullptr);
        b->Damage = 7;
        // At speed 6 a bullet covers 2.4 units, enough to reach a target centred at x = 2.
        RunSeconds(0.4f);
        std::string label = std::string(c.playerShot ? "player" : "enemy") + " bullet at " + c.targetTag;
        EXPECT_EQ(!b->gameObject()->activeSelf(), c.hits) << label;
        EXPECT_EQ(hits, c.hits ? std::vector<float>{7} : std::vector<float>{}) << label;
        Destroy(target->gameObject());
        Destroy(b->gameObject());
        // Clears the old target and bullet before the next case puts a new tank on the same spot.
        engine.Step();
    }
}

TEST_F(BulletTest, AShieldedHitStillReturnsTheBullet) {
    TestTank* target = MakeTank<TestTank>("Target", {2, 0});
    engine.Step();
    // Damage is passed by reference, so a subscriber can cancel it. The bullet must still count
    // this as a hit.
    target->SubOnReceiveDamage([](float& amount) { amount = 0; });
    auto* b = Fire<PlayerBullet>(playerBullet, {0, 0}, {1, 0, 0}, nullptr);
    RunSeconds(0.4f);
    EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST_F(BulletTest, TanksPoolTheirBulletsAndReuseThem) {
    TestTank* tank = MakeTank<TestTank>("Enemy", {0, 0});
    Wall({0, 2}, {4, 0.5f});
    engine.Step();
    tank->ShootSuccess(Vector3{0, 1, 0});
    // The wall's near face is at y = 1.75, so the shot is over and its bullet free before the
    // second one.
    RunSeconds(0.5f);
    ASSERT_EQ(tank->BulletPool->list.size(), 1u);
    GameObject* shot = tank->BulletPool->list[0].get();
    EXPECT_FALSE(shot->activeSelf());
    tank->ShootSuccess(Vector3{1, 0, 0});
    EXPECT_EQ(tank->BulletPool->list.size(), 1u);
    EXPECT_TRUE(shot->activeSelf());
    // No frame has run since the second shot, so the reused bullet must have been moved from the
    // wall to the muzzle by the shot itself.
    EXPECT_EQ(shot->transform()->position(), tank->BulletSpawnPosition->position());
    EXPECT_EQ(shot->GetComponent<Bullet>()->Tank.get(), tank->gameObject());
}
}  // namespace
