/*
 * Checks what NavMeshSurface2D takes from the scene when it builds, and how NavMeshObstacle
 * changes the finished mesh. BuildNavMesh reads colliders and placement at the time of the call,
 * so scenes are set up before it. Obstacles are applied while the engine steps, so a Step comes
 * between a change to one and its check. Blocked turns both into a yes or no for a point, the
 * agent's radius of 0.3 included.
 */
#include "engine/navigation/nav_mesh_surface_2d.hpp"

#include <gtest/gtest.h>

#include "engine/core/debug.hpp"
#include "tests/engine/navigation/nav_scene.hpp"

TEST(NavMeshSurface2D, OnlySolidEnabledCollidersOnItsLayersBlock) {
    NavScene scene;
    scene.Wall({1.5f, 1.5f}, {1, 1});  // blocks
    scene.Wall({4.5f, 1.5f}, {1, 1})->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    scene.Wall({7.5f, 1.5f}, {1, 1}, NavScene::WallLayer + 1);  // other layer
    scene.Wall({10.5f, 1.5f}, {1, 1})->GetComponent<BoxCollider2D>()->SetEnabled(false);
    scene.Wall({1.5f, 4.5f}, {1, 1})->SetActive(false);
    GameObject* pillar = GameObject::Create("Pillar");
    pillar->layer = NavScene::WallLayer;
    pillar->transform()->SetPosition({4.5f, 4.5f});
    pillar->AddComponent<CircleCollider2D>()->SetRadius(0.5f);  // blocks
    NavMeshAgent* tank = scene.Agent({7.5f, 4.5f});
    // The tank has a solid collider on the wall layer, so only its being an agent keeps it from
    // blocking the floor beneath itself.
    tank->gameObject()->layer = NavScene::WallLayer;
    tank->gameObject()->AddComponent<CircleCollider2D>();  // an agent's own body
    ASSERT_TRUE(scene.surface->BuildNavMesh());

    struct Case {
        Vector2 at;
        bool blocked;
    };
    // The pillar blocks out to 0.5 + 0.3 = 0.8 from its centre, which covers the point 0.75 above
    // it.
    for (Case c :
         {Case{{1.5f, 1.5f}, true}, Case{{4.5f, 1.5f}, false}, Case{{7.5f, 1.5f}, false}, Case{{10.5f, 1.5f}, false},
          Case{{1.5f, 4.5f}, false}, Case{{4.5f, 4.5f}, true}, Case{{4.5f, 5.25f}, true}, Case{{7.5f, 4.5f}, false}})
        EXPECT_EQ(scene.Blocked(c.at), c.blocked) << c.at.x << ", " << c.at.y;
}

TEST(NavMeshSurface2D, CollidersAndFloorFollowTheirObjectsPlacement) {
    NavScene scene;
    scene.surface->transform()->SetLocalScale({0.5f, 1, 1});  // the floor shrinks to x 3..9
    GameObject* wall = scene.Wall({6, 3}, {1, 0.4f});
    wall->transform()->SetEulerAngles({0, 0, 90});
    wall->transform()->SetLocalScale({4, 1, 1});                 // 4 long, turned upright
    wall->GetComponent<BoxCollider2D>()->SetOffset({0.25f, 0});  // one unit up along the turned x axis
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    // The scaled offset is 0.25 x 4 = 1, moving the centre from y = 3 to 4. With the radius the
    // wall blocks down to y = 1.7, between the two points checked next, and 0.5 to either side of
    // x = 6.
    EXPECT_TRUE(scene.Blocked({6, 5.5f}));
    EXPECT_TRUE(scene.Blocked({6, 1.8f})) << "the box spans y 2..6 once its offset is turned with it";
    EXPECT_FALSE(scene.Blocked({6, 1.5f}));
    EXPECT_FALSE(scene.Blocked({6.8f, 3}));
    EXPECT_TRUE(scene.Blocked({2.8f, 3})) << "outside the scaled floor";
    // The left edge at 3 erodes to 3.3, so 3.5 is walkable.
    EXPECT_FALSE(scene.Blocked({3.5f, 3}));
}

TEST(NavMeshSurface2D, AnEmptyFloorIsReportedAndLeavesNoMesh) {
    NavScene scene;
    // A good mesh is built first, so the failed rebuild is shown to remove it and not merely to
    // add none.
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    scene.surface->size = {0, 6};
    LogCapture log;
    EXPECT_FALSE(scene.surface->BuildNavMesh());
    EXPECT_TRUE(log.Contains("Navigation mesh of \"Navmesh\" not built"));
    EXPECT_FALSE(scene.Mesh().IsBuilt());
}

TEST(NavMeshSurface2D, DestroyingTheSurfaceRemovesItsMesh) {
    NavScene scene;
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    Destroy(scene.surface->gameObject());
    // The check waits for a step, giving the destroyed surface a frame to be torn down.
    scene.engine.Step();
    EXPECT_FALSE(scene.Mesh().IsBuilt());
}

TEST(NavMeshObstacle, FollowsItsObjectOnceItHasMovedFarEnough) {
    NavScene scene;
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    GameObject* post = GameObject::Create("Post");
    post->transform()->SetPosition({3, 3});
    NavMeshObstacle* obstacle = post->AddComponent<NavMeshObstacle>();
    obstacle->shape = NavMeshObstacleShape::Circle;
    EXPECT_FALSE(scene.Blocked({3, 3})) << "not before the end of the frame";
    scene.engine.Step();
    EXPECT_TRUE(scene.Blocked({3, 3}));

    const unsigned version = scene.Mesh().Version();
    post->transform()->SetPosition({3.01f, 3});
    scene.engine.Step();
    // An unchanged Version proves that no rebuild took place; a rebuild for each tiny move would
    // be wasted work.
    EXPECT_EQ(scene.Mesh().Version(), version) << "a hair's move rebuilds nothing";

    post->transform()->SetPosition({8, 3});
    scene.engine.Step();
    EXPECT_FALSE(scene.Blocked({3, 3}));
    EXPECT_TRUE(scene.Blocked({8, 3}));
    EXPECT_TRUE(scene.Blocked({8, 3.75f})) << "radius 0.5 plus the agent's 0.3";
}

TEST(NavMeshObstacle, TemplateCopiesBlockOnTheirOwn) {
    NavScene scene;
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    GameObject* post = GameObject::Create("Post");
    post->transform()->SetPosition({3, 3});
    post->AddComponent<NavMeshObstacle>();
    GameObject* copy = Instantiate(post, Vector3{8, 3, 0}, Vector3{});
    scene.engine.Step();
    // With the original gone its place must open while the copy still blocks, so the two cannot
    // share one obstacle entry in the mesh.
    Destroy(post);
    scene.engine.Step();
    EXPECT_FALSE(scene.Blocked({3, 3}));
    EXPECT_TRUE(scene.Blocked({8, 3}));
    ASSERT_NE(copy, nullptr);
}
