/*
 * Checks that a zone keeps its listed enemies inactive until the player enters its trigger, and
 * that it releases them only once. The player is moved by setting its position, and a few frames
 * are then run so that physics can report the contact. Shots recorded from the enemies show
 * whether they have begun to fight.
 */
#include "game/tanks/active_zone.hpp"

#include <gtest/gtest.h>

#include "tests/game/tanks/enemy_tank_fixture.hpp"

namespace {
class ActiveZoneTest : public EnemyTankFixture {
protected:
    void SetUp() override {
        EnemyTankFixture::SetUp();
        player->transform()->SetPosition({-8, 0, 0});
        // The zone reaches only from -1 to 1 on both axes, so neither the enemies nor the player
        // at x -8 start inside it.
        for (Vector2 at : {Vector2{4, 2}, Vector2{4, -2}}) {
            EnemyTank* enemy = MakeEnemy(at);
            RecordShots(enemy);
            held.push_back(enemy);
        }
        GameObject* area = GameObject::Create("Zone");
        // Off the line-of-fire ray's layers, as the zone template is: a ray stops at triggers too.
        area->layer = 2;
        area->transform()->SetPosition({0, 0, 0});
        auto* trigger = area->AddComponent<BoxCollider2D>();
        trigger->SetSize({2, 2});
        trigger->SetIsTrigger(true);
        zone = area->AddComponent<ActiveZone>();
        // The list is complete before any enemy is activated, so both are already in the zone's
        // care when they start.
        for (EnemyTank* e : held) zone->EnemyList.push_back(e);
        for (EnemyTank* e : held) Activate(e);
    }

    // A plain body with a collider, dropped into the middle of the zone.
    GameObject* Visitor(const char* tag) {
        GameObject* g = GameObject::Create(tag);
        g->tag = tag;
        // Without gravity the visitor stays in the zone and does not fall out of it during the
        // frames that follow.
        g->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        g->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        g->transform()->SetPosition({0, 0, 0});
        return g;
    }

    ActiveZone* zone = nullptr;
    std::vector<EnemyTank*> held;
};

TEST_F(ActiveZoneTest, HeldEnemiesStandStillUntilThePlayerEntersThenHuntIt) {
    // Longer than the 2.3 seconds in which released enemies fire below, so the silence cannot be a
    // timer that is still running.
    RunSeconds(3.f);
    for (EnemyTank* e : held) {
        EXPECT_FALSE(e->Active);
        // Compared exactly, because a held enemy must not drift at all.
        EXPECT_EQ(e->transform()->position().x, 4.f);
        EXPECT_TRUE(e->agent->isStopped);
    }
    EXPECT_TRUE(shots.empty());

    player->transform()->SetPosition({0, 0, 0});
    RunSeconds(0.1f);
    EXPECT_TRUE(zone->Triggered);
    for (EnemyTank* e : held) EXPECT_TRUE(e->Active);
    RunSeconds(2.2f);
    EXPECT_EQ(shots.size(), 2u) << "each fires once its wait and fire timer have run";
}

TEST_F(ActiveZoneTest, ABulletOrAnotherEnemyEnteringFirstNeitherReleasesNorUsesUpTheZone) {
    RunSeconds(0.2f);
    for (const char* tag : {"E Bullet", "Enemy Tank", "Untagged"}) {
        SCOPED_TRACE(tag);
        GameObject* visitor = Visitor(tag);
        RunSeconds(0.1f);
        EXPECT_FALSE(zone->Triggered);
        for (EnemyTank* e : held) EXPECT_FALSE(e->Active);
        // Removed and given time to vanish before the next visitor arrives, so each tag is tried
        // on an empty zone.
        Destroy(visitor);
        RunSeconds(0.1f);
    }
    player->transform()->SetPosition({0, 0, 0});
    RunSeconds(0.1f);
    EXPECT_TRUE(zone->Triggered);
    for (EnemyTank* e : held) EXPECT_TRUE(e->Active);
}

TEST_F(ActiveZoneTest, ItActsOnceLeavingAndEnteringAgainChangesNothing) {
    player->transform()->SetPosition({0, 0, 0});
    RunSeconds(0.1f);
    ASSERT_TRUE(zone->Triggered);
    // Cleared by hand so that a second release would show as Active turning true again.
    for (EnemyTank* e : held) e->Active = false;
    player->transform()->SetPosition({-8, 0, 0});
    RunSeconds(0.1f);
    player->transform()->SetPosition({0, 0, 0});
    RunSeconds(0.1f);
    for (EnemyTank* e : held) EXPECT_FALSE(e->Active);
}
}  // namespace
