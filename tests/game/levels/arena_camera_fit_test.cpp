/*
 * Starts shipped levels and compares the world rectangle the orthographic camera covers with the
 * bounds of the wall colliders under "Border". A level is picked by its arena base and started,
 * the camera's position and size are turned into edges, and each wall is held against them. The
 * first test also checks that the floor stays under the label band without spare margin, the
 * second resizes the screen during a running level, and the third applies the fit where no level
 * was started.
 */
#include "content/scenes/arena_camera_fit.hpp"

#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/render_system.hpp"
#include "game/match/match_runner.hpp"
#include "tests/game/levels/shipped_game_fixture.hpp"

namespace {
// World units of tolerance, so that float rounding in bounds and camera size does not fail a wall
// that lies exactly on an edge.
constexpr float Slack = 1e-3f;

class ArenaCameraFitTest : public ShippedGameTest {
protected:
    // The first shipped level on the given arena base.
    static int FirstLevelOn(int map) {
        // The two comparisons are compared with each other: map 0 matches Small levels and any
        // other number matches levels that are not Small. A result of 0 means that nothing
        // matched.
        for (const SceneData& level : *GameSystem::SceneDatas)
            if ((level.Map == MapType::Small) == (map == 0)) return level.Level;
        return 0;
    }
};

struct Seen {
    float left, right, bottom, top, bandBottom;
};

// The orthographic size is half the visible height. With size 5, aspect 2 and the camera at the
// origin, the view runs from -10 to 10 across and -5 to 5 up; a LabelBand of 0.1 would put
// bandBottom at 5 - 10 * 0.1 = 4. The aspect is not read from the camera, so the caller must pass
// the one in use.
Seen WhatTheCameraSees(float aspect = ArenaCameraFit::ReferenceAspect) {
    Camera* camera = Camera::main();
    Vector3 c = camera->transform()->position();
    float half = camera->orthographicSize, halfWide = half * aspect;
    return {c.x - halfWide, c.x + halfWide, c.y - half, c.y + half, c.y + half - 2 * half * ArenaCameraFit::LabelBand};
}

TEST_F(ArenaCameraFitTest, EachArenaBaseFillsTheScreenWithItsFloorClearOfTheLabels) {
    float sizes[2] = {};
    for (int map : {0, 1}) {
        const int level = FirstLevelOn(map);
        ASSERT_NE(level, 0) << "no shipped level on map " << map;
        ASSERT_TRUE(StartDataLevel(level));
        const Seen seen = WhatTheCameraSees();
        sizes[map] = Camera::main()->orthographicSize;

        // The start values lie far outside any arena, so the first wall replaces them. floorTop
        // takes the highest lower edge of all walls, which is the inner side of the top wall.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, floorTop = -1e9f;
        for (BoxCollider2D* wall : GameObject::Find("Border")->GetComponentsInChildren<BoxCollider2D>()) {
            const Bounds b = wall->bounds();
            SCOPED_TRACE("map " + std::to_string(map) + ", wall at " + std::to_string(b.center.x) + ", " +
                         std::to_string(b.center.y));
            EXPECT_GE(b.min().x, seen.left - Slack);
            EXPECT_LE(b.max().x, seen.right + Slack);
            EXPECT_GE(b.min().y, seen.bottom - Slack);
            EXPECT_LE(b.max().y, seen.top + Slack);
            left = std::min(left, b.min().x);
            right = std::max(right, b.max().x);
            bottom = std::min(bottom, b.min().y);
            floorTop = std::max(floorTop, b.min().y);
        }
        // The top wall itself may lie behind the labels; only the floor below it has to stay clear
        // of the band.
        EXPECT_LE(floorTop, seen.bandBottom + Slack) << "map " << map;
        // No wider margin than one side needs: the arena spans the width, or the height under the band.
        const bool spansWidth = right - left > seen.right - seen.left - Slack;
        const bool spansHeight = floorTop - bottom > seen.bandBottom - seen.bottom - Slack;
        EXPECT_TRUE(spansWidth || spansHeight) << "map " << map;
    }
    EXPECT_LT(sizes[0], sizes[1]);
}

TEST_F(ArenaCameraFitTest, AnyScreenShapeShowsTheWholeArenaAlsoAfterTheWindowChanges) {
    const int level = FirstLevelOn(1);
    ASSERT_TRUE(StartDataLevel(level));
    struct Screen {
        int width, height;
    };
    for (Screen screen : {Screen{960, 720}, Screen{720, 1280}, Screen{2400, 1080}, Screen{800, 360}}) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        engine.System<RenderSystem>().SetScreenSize(screen.width, screen.height);
        // The level is not started again for each shape, so the camera has to take up the new size
        // within these frames.
        for (int frame = 0; frame < 3; ++frame) engine.Step(1.f / 60.f);
        const Seen seen = WhatTheCameraSees(static_cast<float>(screen.width) / static_cast<float>(screen.height));
        for (BoxCollider2D* wall : GameObject::Find("Border")->GetComponentsInChildren<BoxCollider2D>()) {
            const Bounds b = wall->bounds();
            EXPECT_GE(b.min().x, seen.left - Slack);
            EXPECT_LE(b.max().x, seen.right + Slack);
            EXPECT_GE(b.min().y, seen.bottom - Slack);
            EXPECT_LE(b.max().y, seen.top + Slack);
        }
    }
}

TEST_F(ArenaCameraFitTest, ASceneWithoutAnArenaBaseKeepsItsCamera) {
    GameObject* holder = GameObject::Create("Main Camera");
    holder->tag = "MainCamera";
    auto* camera = holder->AddComponent<Camera>();
    camera->orthographicSize = 3;
    EXPECT_FALSE(ArenaCameraFit::Apply(*camera));
    // An exact comparison fits here, because the value must be left untouched and not merely
    // close.
    EXPECT_EQ(camera->orthographicSize, 3);
    EXPECT_EQ(holder->transform()->position(), Vector3::zero());
}
}  // namespace
