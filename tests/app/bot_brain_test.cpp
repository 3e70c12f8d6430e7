/*
 * Feeds hand-built BotView snapshots to BotBrain::Decide and checks the stick and fire button it
 * returns, with no scene behind them. The path finder is a callback given to the brain, so each
 * test supplies a stub in its place. Every decision gets a time step of 1/60 second.
 */
#include <gtest/gtest.h>

#include "app/bot_brain.hpp"

namespace {
// A straight-line "mesh": the path is the two end points.
BotBrain StraightBrain() {
    return BotBrain([](Vector2 from, Vector2 to, std::vector<Vector2>& corners) {
        corners = {from, to};
        return true;
    });
}

BotView PlayerAt(Vector2 p) {
    BotView v;
    v.playerAlive = true;
    v.player = p;
    return v;
}

TEST(BotBrainTest, DrivesTowardsTheNearestEnemyAlongThePath) {
    // The first corner after the start is (0, 5) while the enemy stands at (5, 5). A stick of (0,
    // 1) therefore shows steering by the corner; heading straight for the enemy would give about
    // (0.71, 0.71).
    BotBrain brain([](Vector2 from, Vector2, std::vector<Vector2>& corners) {
        corners = {from, {0, 5}, {5, 5}};
        return true;
    });
    BotView v = PlayerAt({0, 0});
    v.enemies = {{5, 5}, {9, 9}};
    BotControls c = brain.Decide(v, 1 / 60.f);
    EXPECT_NEAR(c.stick.x, 0, 1e-4);
    EXPECT_NEAR(c.stick.y, 1, 1e-4);
    EXPECT_FALSE(c.fire);
}

TEST(BotBrainTest, HoldsFireWhileTheAimMarkerShowsAndKeepsItsRange) {
    BotBrain brain = StraightBrain();
    BotView v = PlayerAt({0, 0});
    // The enemy is on the +x side, 2.5 units away, so a positive x would close in. Standing still
    // and backing off both pass.
    v.enemies = {{2.5f, 0}};
    v.aimMarkerShown = true;
    BotControls c = brain.Decide(v, 1 / 60.f);
    EXPECT_TRUE(c.fire);
    EXPECT_LT(c.stick.x, 0.01f) << "never closes in once in range";
}

TEST(BotBrainTest, BacksOffWhenTooClose) {
    BotBrain brain = StraightBrain();
    BotView v = PlayerAt({0, 0});
    v.enemies = {{1, 0}};
    v.aimMarkerShown = true;
    EXPECT_LT(brain.Decide(v, 1 / 60.f).stick.x, -0.5f);
}

TEST(BotBrainTest, DetoursForANearPowerUpButNotAFarOne) {
    BotBrain brain = StraightBrain();
    BotView v = PlayerAt({0, 0});
    // The enemy lies along x and the power-ups along y, so the stick's main axis tells which was
    // chosen: a power-up 2 units away wins, one 7 away does not.
    v.enemies = {{8, 0}};
    v.pickups = {{0, 2}};
    EXPECT_GT(brain.Decide(v, 1 / 60.f).stick.y, 0.9f);
    v.pickups = {{0, -7}};
    EXPECT_GT(brain.Decide(v, 1 / 60.f).stick.x, 0.9f);
}

TEST(BotBrainTest, StepsOutOfALiveBeam) {
    BotBrain brain = StraightBrain();
    // The beam runs along y = 0 and the player is 0.2 above it, so the shortest way out is +y,
    // across the direction to the enemy.
    BotView v = PlayerAt({0, 0.2f});
    v.enemies = {{8, 0}};
    v.liveBeams = {{{-5, 0}, {5, 0}}};
    BotControls c = brain.Decide(v, 1 / 60.f);
    EXPECT_GT(c.stick.y, 0.9f);
}

TEST(BotBrainTest, BadlyHurtItGoesForAHealHoweverFar) {
    BotBrain brain = StraightBrain();
    BotView v = PlayerAt({0, 0});
    v.enemies = {{4, 0}};
    // The heal is in both lists, as a pickup and as a heal. At 9 units it is ignored with 80 of
    // 100 health and fetched with 40.
    v.pickups = v.heals = {{0, -9}};
    v.maxHealth = 100;
    v.health = 80;
    EXPECT_GT(brain.Decide(v, 1 / 60.f).stick.x, 0.9f) << "healthy: the far heal can wait";
    v.health = 40;
    EXPECT_LT(brain.Decide(v, 1 / 60.f).stick.y, -0.9f);
}

TEST(BotBrainTest, SidestepsABulletAboutToHitItButNotOneThatMisses) {
    BotBrain brain = StraightBrain();
    BotView v = PlayerAt({0, 0});
    v.enemies = {{0, 8}};
    // Flying straight down from x = 0.2, the bullet passes just right of the player, so the step
    // must go left.
    v.enemyBullets = {{{0.2f, 2}, {0, -1}}};
    BotControls c = brain.Decide(v, 1 / 60.f);
    EXPECT_LT(c.stick.x, -0.9f) << "away from the line the bullet flies along";

    // The first bullet passes 1.5 units to the side and the second is already below the player, so
    // the bot heads for the enemy at (0, 8) again.
    v.enemyBullets = {{{1.5f, 2}, {0, -1}}, {{0, -2}, {0, -1}}};
    c = brain.Decide(v, 1 / 60.f);
    EXPECT_GT(c.stick.y, 0.9f) << "a bullet passing wide, or flying away, changes nothing";
}

TEST(BotBrainTest, DeadPlayerTouchesNothing) {
    BotBrain brain = StraightBrain();
    BotView v;
    v.enemies = {{1, 1}};
    v.aimMarkerShown = true;
    BotControls c = brain.Decide(v, 1 / 60.f);
    EXPECT_EQ(c.stick, Vector2{});
    EXPECT_FALSE(c.fire);
}

TEST(BotBrainTest, FreesItselfWhenPushingAgainstSomething) {
    BotBrain brain = StraightBrain();
    BotView v = PlayerAt({0, 0});
    v.enemies = {{8, 0}};
    Vector2 stick;
    // The player's position never changes while the stick pushes, which over 60 steps, one second
    // in all, looks like being blocked. The same brain must be used throughout, since it remembers
    // between calls.
    for (int i = 0; i < 60; ++i) stick = brain.Decide(v, 1 / 60.f).stick;
    EXPECT_LT(stick.x, 0) << "backs away from the obstacle it cannot pass";
}
}  // namespace
