/*
 * Builds a small scene by hand and checks what LookAtScene reports from it. The scene is viewed
 * twice: first with a beam of no width and neither marker nor bullet, then with all three present,
 * so each of those fields is seen both empty and filled.
 */
#include <gtest/gtest.h>

#include "app/bot_view.hpp"
#include "engine/core/core.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/tanks/bullet.hpp"

namespace {
GameObject* Tagged(const char* name, const char* tag, Vector3 at) {
    GameObject* g = GameObject::Create(name);
    g->tag = tag;
    g->transform()->SetPosition(at);
    return g;
}

TEST(BotViewTest, SeesWhatIsOnScreen) {
    Engine engine;
    Tagged("Cannon", "Ally Tank", {1, 2, 0});
    Tagged("Enemy(Clone)", "Enemy Tank", {5, 5, 0});
    Tagged("Enemy(Clone)", "Enemy Tank", {6, 6, 0})->SetActive(false);
    // The heal and the bomb share a tag and differ in name and position, yet only the heal may be
    // reported.
    Tagged("Heal(Clone)", "Projectile", {3, 0, 0});
    Tagged("Bomb(Clone)", "Projectile", {4, 0, 0});
    GameObject* beam = GameObject::Create("Beam");
    auto* line = beam->AddComponent<LineRenderer>();
    line->SetPositions({{0, -3, 0}, {0, 3, 0}});
    line->SetWidth(0);

    BotView off = LookAtScene();
    EXPECT_TRUE(off.playerAlive);
    EXPECT_EQ(off.player, (Vector2{1, 2}));
    EXPECT_EQ(off.enemies.size(), 1u) << "inactive tanks are not on screen";
    ASSERT_EQ(off.pickups.size(), 1u) << "bombs are left alone";
    EXPECT_TRUE(off.liveBeams.empty()) << "a beam drawn with no width is off";
    EXPECT_FALSE(off.aimMarkerShown);
    EXPECT_EQ(off.heals.size(), 1u);
    EXPECT_TRUE(off.enemyBullets.empty());

    line->SetWidth(0.2f);
    GameObject::Create("Aim Marker");
    auto* bullet = Tagged("EnemyBullet(Clone)", "E Bullet", {2, 2, 0})->AddComponent<Bullet>();
    // The target acts as a direction, not a point: (0, -3) normalised is the expected heading (0,
    // -1). Aiming from (2, 2) at the point (0, -3) would give about (-0.37, -0.93).
    bullet->SetTarget({0, -3, 0});
    BotView on = LookAtScene();
    ASSERT_EQ(on.enemyBullets.size(), 1u);
    EXPECT_EQ(on.enemyBullets[0].at, (Vector2{2, 2}));
    EXPECT_EQ(on.enemyBullets[0].heading, (Vector2{0, -1}));
    ASSERT_EQ(on.liveBeams.size(), 1u);
    EXPECT_EQ(on.liveBeams[0].b, (Vector2{0, 3}));
    EXPECT_TRUE(on.aimMarkerShown);
}
}  // namespace
