/*
 * Runs NavMeshAgent inside a stepping engine, using NavScene for the floor, walls and agents. The
 * usual course is to build the mesh, create an agent, set a destination, step some frames and
 * check the recorded trail. Between steps the tests rebuild the mesh, switch obstacles, push or
 * warp the agent, and expect it to replan without a new SetDestination. Trails are measured
 * against the split wall to show that the agent went around it and not through it.
 */
#include "engine/navigation/nav_mesh_agent.hpp"

#include <gtest/gtest.h>

#include "engine/core/debug.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "tests/engine/navigation/nav_scene.hpp"

namespace {
// These repeat the numbers in NavScene::SplitWall, because ClosestApproach measures against them.
// Change both together, or the clearance checks will measure the wrong place.
const Vector2 SplitWallCenter{6, 2.25f};
const Vector2 SplitWallSize{0.4f, 4.5f};

// A tolerance of 0 demands exact equality; the tests use it to show that an agent has not moved at
// all.
void ExpectAt(Vector2 actual, Vector2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
}  // namespace

TEST(NavMeshAgent, DrivesAroundAWallThroughItsGapAndArrives) {
    NavScene scene;
    scene.SplitWall();
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    NavMeshAgent* agent = scene.Agent({2, 1});
    ASSERT_TRUE(agent->SetDestination({10, 1, 0}));

    const auto corners = agent->GetCorners();
    ASSERT_GE(corners.size(), 3u);
    // The first corner is where the agent stands and the second is what it steers for.
    EXPECT_EQ(Vector2(corners[0]), Vector2(2, 1));
    EXPECT_EQ(agent->steeringTarget(), corners[1]);
    EXPECT_GT(corners[1].y, 4.5f) << "first heads for the gap";

    // A step is 1/60 of a second, so 600 frames give the agent ten seconds to arrive.
    const auto trail = scene.Run(agent, 600);
    ExpectAt(trail.back(), {10, 1});
    EXPECT_GT(ClosestApproach(trail, SplitWallCenter, SplitWallSize), 0.2f);
    // Arriving drops the path: one corner is left and the remaining distance is exactly 0.
    // Stopping short by a stopping distance keeps it instead.
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->GetCorners().size(), 1u);
    EXPECT_EQ(agent->remainingDistance(), 0.f);
}

TEST(NavMeshAgent, ReplansWhenTheMeshIsRebuiltUnderIt) {
    NavScene scene;
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    NavMeshAgent* agent = scene.Agent({2, 1});
    agent->SetDestination({10, 1, 0});
    auto trail = scene.Run(agent, 30);
    ASSERT_EQ(agent->GetCorners().size(), 2u) << "open floor: straight there";
    // The agent must still be on the near side when the wall appears; past it, the old straight
    // path would do and no replanning would be tested.
    ASSERT_LT(trail.back().x, 5.f);

    scene.SplitWall();
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    const auto after = scene.Run(agent, 600);
    ExpectAt(after.back(), {10, 1});
    // Only the second trail is measured, as the first was recorded before the wall existed.
    EXPECT_GT(ClosestApproach(after, SplitWallCenter, SplitWallSize), 0.2f);
}

TEST(NavMeshAgent, ObstacleHoldsTheAgentBackUntilItIsSwitchedOff) {
    enum class Release { Disable, Deactivate };
    // Disabling the component and deactivating its whole object must both reopen the gap, so each
    // gets a fresh scene.
    for (Release release : {Release::Disable, Release::Deactivate}) {
        NavScene scene;
        scene.SplitWall();
        ASSERT_TRUE(scene.surface->BuildNavMesh());
        GameObject* beam = GameObject::Create("Beam");
        beam->transform()->SetPosition({6, 5.25f});
        NavMeshObstacle* obstacle = beam->AddComponent<NavMeshObstacle>();
        obstacle->size = {0.2f, 1.5f, 1};
        // The obstacle reaches the mesh during a step, so one frame runs before the agent exists
        // and its first path already finds the gap closed.
        scene.engine.Step();

        NavMeshAgent* agent = scene.Agent({2, 1});
        agent->SetDestination({10, 1, 0});
        const auto held = scene.Run(agent, 400);
        // The wall's left face is at 5.8, so the agent's centre can get to about 5.5; 5.6 allows a
        // little tolerance.
        for (Vector2 p : held) ASSERT_LT(p.x, 5.6f) << "never passes the closed gap";

        if (release == Release::Disable) obstacle->SetEnabled(false);
        else beam->SetActive(false);
        const auto freed = scene.Run(agent, 600);
        ExpectAt(freed.back(), {10, 1});
    }
}

TEST(NavMeshAgent, ObstacleSwitchedOnAcrossItsWayTurnsAMovingAgentAside) {
    NavScene scene;
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    GameObject* beam = GameObject::Create("Beam");
    beam->transform()->SetPosition(SplitWallCenter);
    NavMeshObstacle* obstacle = beam->AddComponent<NavMeshObstacle>();
    obstacle->size = {SplitWallSize.x, SplitWallSize.y, 1};
    // Switched off before any frame runs, so the agent first plans straight across x = 6 and is
    // under way when the obstacle comes on.
    obstacle->SetEnabled(false);

    NavMeshAgent* agent = scene.Agent({2, 1});
    agent->SetDestination({10, 1, 0});
    scene.Run(agent, 30);
    obstacle->SetEnabled(true);
    const auto trail = scene.Run(agent, 600);
    ExpectAt(trail.back(), {10, 1});
    EXPECT_GT(ClosestApproach(trail, SplitWallCenter, SplitWallSize), 0.2f);
}

TEST(NavMeshAgent, DestinationOffTheMeshEndsAtTheNearestReachablePoint) {
    struct Case {
        Vector2 destination, expected;
    };
    // A 2 x 2 block at (6, 3): its left face is at x = 5; the floor's right edge at x = 12.
    for (Case c : {Case{{6, 3}, {4.7f, 3}}, Case{{20, 3}, {11.7f, 3}}}) {
        NavScene scene;
        scene.Wall({6, 3}, {2, 2});
        ASSERT_TRUE(scene.surface->BuildNavMesh());
        NavMeshAgent* agent = scene.Agent({1, 3});
        EXPECT_TRUE(agent->SetDestination(c.destination));
        // destination() keeps the point that was asked for, even though the path ends at the
        // nearest reachable one.
        EXPECT_EQ(agent->destination(), Vector3(c.destination));
        const auto trail = scene.Run(agent, 600);
        ExpectAt(trail.back(), c.expected, 0.12f);
    }
}

TEST(NavMeshAgent, NothingMovesAtTimeScaleZero) {
    NavScene scene;
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    NavMeshAgent* agent = scene.Agent({2, 1});
    agent->SetDestination({10, 1, 0});
    // Time::timeScale is global and not held by the scene, so it is put back to 1 below, which
    // also lets the agent move again.
    Time::timeScale = 0;
    const auto trail = scene.Run(agent, 120);
    ExpectAt(trail.back(), {2, 1}, 0);
    EXPECT_EQ(agent->velocity(), Vector3());
    EXPECT_TRUE(agent->hasPath());

    Time::timeScale = 1;
    // One frame is enough to see movement, because the path was kept through the pause.
    scene.Run(agent, 1);
    EXPECT_GT(agent->transform()->position().x, 2.f);
}

TEST(NavMeshAgent, AcceleratesWithinItsLimitAndStopsShortByItsStoppingDistance) {
    NavScene scene;
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    NavMeshAgent* agent = scene.Agent({1, 3});
    agent->speed = 2;
    agent->acceleration = 4;
    agent->stoppingDistance = 1;
    agent->SetDestination({11, 3, 0});

    scene.Run(agent, 1);
    // One frame at 4 units per second squared adds 4 / 60, about 0.067. The top speed of 2 takes
    // half a second, or 30 frames.
    EXPECT_NEAR(agent->velocity().magnitude(), 4.f / 60.f, 1e-3f);
    float fastest = 0;
    // Stepping one frame at a time lets the peak speed be caught, since Run records only
    // positions.
    for (int i = 0; i < 600; ++i) {
        scene.Run(agent, 1);
        fastest = std::max(fastest, agent->velocity().magnitude());
    }
    EXPECT_NEAR(fastest, 2.f, 1e-3f);
    // The destination at x = 11 less the stopping distance of 1 leaves the agent at 10.
    ExpectAt(agent->transform()->position(), {10, 3}, 0.01f);
    EXPECT_EQ(agent->velocity(), Vector3());
    EXPECT_TRUE(agent->hasPath()) << "it stopped short, so the path is kept";
    EXPECT_NEAR(agent->remainingDistance(), 1.f, 0.01f);
}

TEST(NavMeshAgent, IsStoppedHoldsItInPlaceAndKeepsThePath) {
    NavScene scene;
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    NavMeshAgent* agent = scene.Agent({2, 1});
    agent->SetDestination({10, 1, 0});
    agent->isStopped = true;
    ExpectAt(scene.Run(agent, 60).back(), {2, 1}, 0);
    EXPECT_TRUE(agent->hasPath());
    agent->isStopped = false;
    ExpectAt(scene.Run(agent, 600).back(), {10, 1});
}

TEST(NavMeshAgent, WithoutAMeshItWarnsOnceAndSetsOffWhenOneIsBuilt) {
    NavScene scene;
    NavMeshAgent* agent = scene.Agent({2, 1});
    LogCapture log;
    EXPECT_FALSE(agent->SetDestination({10, 1, 0}));
    EXPECT_FALSE(agent->SetDestination({10, 1, 0}));
    // Two failed calls must give one warning, so repeated orders do not flood the log.
    EXPECT_EQ(log.CountContaining("NavMeshAgent on \"Agent\" has no path: there is no navigation mesh"), 1);
    EXPECT_FALSE(agent->Warp({3, 1, 0}));
    ExpectAt(scene.Run(agent, 10).back(), {2, 1}, 0);

    ASSERT_TRUE(scene.surface->BuildNavMesh());
    // SetDestination is not called again: the refused destination was remembered and is taken up
    // once a mesh exists.
    ExpectAt(scene.Run(agent, 600).back(), {10, 1});
}

TEST(NavMeshAgent, PushedOffItsPathItReplansFromWhereItIs) {
    NavScene scene;
    scene.SplitWall();
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    NavMeshAgent* agent = scene.Agent({2, 1});
    agent->SetDestination({10, 1, 0});
    scene.Run(agent, 30);
    // Shoved through to the far side of the wall: the way up to the gap is no longer the way.
    agent->transform()->SetPosition({8, 1, 0});
    const auto trail = scene.Run(agent, 300);
    ExpectAt(trail.back(), {10, 1});
    // The old path led up to the gap at y = 4.5 and above. Staying under 1.5 shows that it was
    // dropped at once.
    for (Vector2 p : trail) EXPECT_LT(p.y, 1.5f);
}

TEST(NavMeshAgent, WarpMovesAtOnceAndReplans) {
    NavScene scene;
    scene.SplitWall();
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    NavMeshAgent* agent = scene.Agent({2, 1});
    agent->SetDestination({10, 1, 0});
    ASSERT_TRUE(agent->Warp({9, 1, 0}));
    // The path around the wall had at least three corners; two are left, the warp point and the
    // destination.
    EXPECT_EQ(agent->GetCorners().size(), 2u) << "straight on from the warp";
    ExpectAt(scene.Run(agent, 60).back(), {10, 1});
}

TEST(NavMeshAgent, TurnsItsObjectOnlyWhenAskedAndWithinItsAngularSpeed) {
    struct Case {
        bool updateRotation;
        float afterTenthSecond, atEnd;
    };
    // Heading along +x means facing -90 degrees; 120 degrees a second gives 12 in a tenth.
    for (Case c : {Case{true, -12.f, -90.f}, Case{false, 0.f, 0.f}}) {
        NavScene scene;
        ASSERT_TRUE(scene.surface->BuildNavMesh());
        NavMeshAgent* agent = scene.Agent({2, 1});
        // NavScene::Agent switches turning off, so the case sets the flag itself.
        agent->updateRotation = c.updateRotation;
        agent->SetDestination({10, 1, 0});
        scene.Run(agent, 6);
        EXPECT_NEAR(agent->transform()->rotationZ(), c.afterTenthSecond, 0.01f);
        // Turning 90 degrees at 120 a second takes 0.75 seconds, or 45 frames, so these frames are
        // more than enough to reach -90 and would show any overshoot.
        scene.Run(agent, 120);
        EXPECT_NEAR(agent->transform()->rotationZ(), c.atEnd, 0.01f);
    }
}

TEST(NavMeshAgent, TanksWithPhysicsBodiesShareTheGapAndBothArrive) {
    NavScene scene;
    scene.SplitWall();
    ASSERT_TRUE(scene.surface->BuildNavMesh());
    std::vector<NavMeshAgent*> tanks{scene.Agent({2, 1}), scene.Agent({2, 2})};
    const std::vector<Vector2> goals{{10, 1}, {10, 2}};
    for (size_t i = 0; i < tanks.size(); ++i) {
        auto* body = tanks[i]->gameObject()->AddComponent<Rigidbody2D>();
        // Gravity would pull the bodies down the floor, and contacts would spin them, so both are
        // switched off.
        body->SetGravityScale(0);
        body->SetFreezeRotation(true);
        // Each body is 0.7 across, so two side by side nearly fill the 1.5 gap and the tanks have
        // to cope with contact.
        tanks[i]->gameObject()->AddComponent<CircleCollider2D>()->SetRadius(0.35f);
        tanks[i]->SetDestination(goals[i]);
    }
    std::vector<std::vector<Vector2>> trails(tanks.size());
    // Run records a single agent and steps the engine itself, so using it per tank would not show
    // both over the same frames. This loop steps once and records each tank.
    for (int frame = 0; frame < 900; ++frame) {
        scene.engine.Step();
        for (size_t i = 0; i < tanks.size(); ++i) trails[i].push_back(tanks[i]->transform()->position());
    }
    for (size_t i = 0; i < tanks.size(); ++i) {
        ExpectAt(trails[i].back(), goals[i], 0.1f);
        EXPECT_GT(ClosestApproach(trails[i], SplitWallCenter, SplitWallSize), 0.2f);
    }
}
