/*
 * Tests NavMesh2D on its own, with no engine or scene around it. A mesh is built from a floor
 * rectangle and a list of blocking shapes, then queried with FindPath and FindNearestPoint.
 * Expected values come from the geometry: shapes grow and the floor shrinks by the agent's radius
 * of 0.3, with tolerances for the mesh's approximation. Obstacles changed after a build take
 * effect at the next Update, which also moves Version on.
 */
#include "engine/navigation/nav_mesh_2d.hpp"

#include <gtest/gtest.h>

namespace {
// A 12 x 6 floor split by a wall across x = 6 that leaves a gap of `gap` units at the top.
struct SplitArena {
    NavMesh2D mesh;
    // A gap of 1.5 gives wallTop 4.5, so the box is centred at y = 2.25 and spans y 0 to 4.5 and x
    // 5.8 to 6.2. The check is an EXPECT because gtest's ASSERT macros return from the function
    // and cannot be used in a constructor.
    explicit SplitArena(float gap) {
        const float wallTop = 6.f - gap;
        EXPECT_TRUE(mesh.Build({0, 0}, {12, 6}, {NavShape::Box({6, wallTop / 2}, {0.4f, wallTop})}));
    }
};

// A point on the mesh is its own nearest point, so the distance is about zero; the 0.01 only
// absorbs rounding. Without a mesh the query fails and the answer is false.
bool OnMesh(const NavMesh2D& mesh, Vector2 p) {
    Vector2 nearest;
    return mesh.FindNearestPoint(p, nearest) && Vector2::Distance(nearest, p) < 0.01f;
}

float PathLength(const std::vector<Vector2>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Vector2::Distance(corners[i - 1], corners[i]);
    return length;
}

// The smallest distance from any point of the path to `p`, sampled finely along each leg.
float Clearance(const std::vector<Vector2>& corners, Vector2 p) {
    // With fewer than two corners there is no leg to sample and 1e9 comes back, which would
    // satisfy a greater-than check. Assert the corner count first, as the gap test does.
    float best = 1e9f;
    for (size_t i = 1; i < corners.size(); ++i)
        for (int k = 0; k <= 100; ++k)
            best = std::min(best, Vector2::Distance(Vector2::Lerp(corners[i - 1], corners[i], k / 100.f), p));
    return best;
}
}  // namespace

TEST(NavMesh2D, PathGoesThroughTheGapAndKeepsClearOfTheWallEnd) {
    SplitArena arena(1.5f);
    std::vector<Vector2> corners;
    ASSERT_EQ(arena.mesh.FindPath({2, 1}, {10, 1}, corners), NavPathStatus::Complete);
    EXPECT_EQ(corners.front(), Vector2(2, 1));
    EXPECT_NEAR(corners.back().x, 10, 1e-3);
    EXPECT_NEAR(corners.back().y, 1, 1e-3);
    ASSERT_GE(corners.size(), 3u);
    // The straight line is 8 long. Going over the wall's top at (6, 4.5) takes two legs of about
    // 5.3, or 10.6 in all, so a path longer than 10 cannot have cut through the wall.
    EXPECT_GT(PathLength(corners), 8.f + 2.f);
    // The wall ends at (5.8..6.2, 4.5): the path must round that corner at about the agent radius.
    EXPECT_GT(Clearance(corners, {6.2f, 4.5f}), 0.22f);
    // 0.22 instead of the full 0.3 leaves room for the mesh cutting the rounded corner slightly.
    EXPECT_GT(Clearance(corners, {5.8f, 4.5f}), 0.22f);
}

TEST(NavMesh2D, GapNarrowerThanTheAgentIsClosed) {
    struct Case {
        float gap;
        NavPathStatus expected;
    };
    // The agent's diameter is 0.6 and the floor's own edge erodes 0.3 as well.
    for (Case c : {Case{1.0f, NavPathStatus::Complete}, Case{1.3f, NavPathStatus::Complete},
                   Case{0.5f, NavPathStatus::Partial}}) {
        // Wall end and floor edge together take 0.6 from the gap: 1.0 leaves 0.4 and 1.3 leaves
        // 0.7 to pass through, while 0.5 leaves nothing.
        SplitArena arena(c.gap);
        std::vector<Vector2> corners;
        EXPECT_EQ(arena.mesh.FindPath({2, 1}, {10, 1}, corners), c.expected) << "gap " << c.gap;
        if (c.expected == NavPathStatus::Partial) {
            EXPECT_LT(corners.back().x, 6.f) << "a cut-off path ends on the near side";
        }
    }
}

TEST(NavMesh2D, CorridorOfOneUnitBetweenTwoWallsIsOpen) {
    NavMesh2D mesh;
    // Two blocks leave a corridor from y = 2.5 to 3.5; the rest of the middle is closed.
    ASSERT_TRUE(
        mesh.Build({0, 0}, {12, 6}, {NavShape::Box({6, 1.25f}, {2, 2.5f}), NavShape::Box({6, 4.75f}, {2, 2.5f})}));
    std::vector<Vector2> corners;
    EXPECT_EQ(mesh.FindPath({1, 3}, {11, 3}, corners), NavPathStatus::Complete);
    // The corridor loses 0.3 on each side, so its walkable band is y 2.8 to 3.2: 3 is inside it
    // and 2.6 is not.
    EXPECT_TRUE(OnMesh(mesh, {6, 3}));
    EXPECT_FALSE(OnMesh(mesh, {6, 2.6f})) << "within the radius of the corridor's wall";
}

TEST(NavMesh2D, RotatedBoxesAndCirclesBlockTheirAreaPlusTheRadius) {
    NavMesh2D mesh;
    ASSERT_TRUE(mesh.Build({0, 0}, {10, 10}, {NavShape::Box({3, 3}, {3, 0.4f}, 45), NavShape::Circle({7, 7}, 1)}));
    EXPECT_FALSE(OnMesh(mesh, {3, 3}));
    // This point lies 1.27 from the centre along the long axis, short of the half length of 1.5.
    // The next one lies equally far across the box, beyond the 0.5 made up of half its thickness
    // and the radius.
    EXPECT_FALSE(OnMesh(mesh, {3.9f, 3.9f})) << "along the turned box";
    EXPECT_TRUE(OnMesh(mesh, {3.9f, 2.1f})) << "beside the turned box, outside its axis-aligned bounds' reach";
    // The circle blocks out to 1 + 0.3 = 1.3 from its centre. This point is 1.2 away and the next
    // is 1.5 away.
    EXPECT_FALSE(OnMesh(mesh, {7, 8.2f})) << "within radius of the circle";
    EXPECT_TRUE(OnMesh(mesh, {7, 8.5f}));
    EXPECT_FALSE(OnMesh(mesh, {0.1f, 5})) << "the floor's edge is eroded too";
}

TEST(NavMesh2D, DestinationOffTheMeshEndsAtTheNearestReachablePoint) {
    NavMesh2D mesh;
    ASSERT_TRUE(mesh.Build({0, 0}, {10, 10}, {NavShape::Box({5, 5}, {2, 2})}));
    std::vector<Vector2> corners;
    // Inside the block: the nearest walkable point is 0.3 beyond its left face.
    EXPECT_EQ(mesh.FindPath({1, 5}, {4.5f, 5}, corners), NavPathStatus::Partial);
    EXPECT_NEAR(corners.back().x, 3.7f, 0.12f);
    EXPECT_NEAR(corners.back().y, 5.f, 0.12f);
    // Far outside the floor.
    EXPECT_EQ(mesh.FindPath({1, 5}, {30, 5}, corners), NavPathStatus::Partial);
    // The floor's right edge at 10 minus the radius gives 9.7.
    EXPECT_NEAR(corners.back().x, 9.7f, 0.12f);
}

TEST(NavMesh2D, StartOffTheMeshStepsOntoItFirst) {
    NavMesh2D mesh;
    ASSERT_TRUE(mesh.Build({0, 0}, {10, 10}, {}));
    std::vector<Vector2> corners;
    ASSERT_EQ(mesh.FindPath({0.1f, 5}, {5, 5}, corners), NavPathStatus::Complete);
    // The corners are the true start, the point where the path steps onto the mesh, and the
    // destination. Only the start was off the mesh, so the status is still Complete.
    ASSERT_EQ(corners.size(), 3u);
    EXPECT_EQ(corners[0], Vector2(0.1f, 5));
    EXPECT_NEAR(corners[1].x, 0.3f, 0.12f);
}

TEST(NavMesh2D, TemporaryObstacleClosesAndReopensACorridorAtUpdate) {
    SplitArena arena(1.5f);
    const unsigned before = arena.mesh.Version();
    // Centred at 5.25 and 1.5 high, the obstacle covers y 4.5 to 6, the whole gap above the wall.
    const int id = arena.mesh.AddObstacle(NavShape::Box({6, 5.25f}, {0.2f, 1.5f}));
    std::vector<Vector2> corners;
    EXPECT_EQ(arena.mesh.FindPath({2, 1}, {10, 1}, corners), NavPathStatus::Complete) << "not before Update";

    EXPECT_TRUE(arena.mesh.Update());
    EXPECT_GT(arena.mesh.Version(), before);
    EXPECT_EQ(arena.mesh.FindPath({2, 1}, {10, 1}, corners), NavPathStatus::Partial);

    arena.mesh.MoveObstacle(id, NavShape::Box({9, 5.25f}, {0.2f, 1.5f}));
    arena.mesh.Update();
    EXPECT_EQ(arena.mesh.FindPath({2, 1}, {10, 1}, corners), NavPathStatus::Complete) << "moved out of the gap";

    // It is put back into the gap and applied first, so that the Complete below is owed to the
    // removal and not to the earlier move.
    arena.mesh.MoveObstacle(id, NavShape::Box({6, 5.25f}, {0.2f, 1.5f}));
    arena.mesh.Update();
    arena.mesh.RemoveObstacle(id);
    arena.mesh.Update();
    EXPECT_EQ(arena.mesh.FindPath({2, 1}, {10, 1}, corners), NavPathStatus::Complete);
    EXPECT_FALSE(arena.mesh.Update()) << "nothing left to rebuild";
}

TEST(NavMesh2D, ObstaclesAddedBeforeABuildAndKeptAcrossRebuilds) {
    NavMesh2D mesh;
    mesh.AddObstacle(NavShape::Circle({5, 5}, 1));
    ASSERT_TRUE(mesh.Build({0, 0}, {10, 10}, {NavShape::Box({2, 2}, {1, 1})}));
    EXPECT_FALSE(OnMesh(mesh, {5, 5}));
    EXPECT_FALSE(OnMesh(mesh, {2, 2}));
    // Build replaces the walls with the new list, here empty, but keeps obstacles added through
    // AddObstacle.
    ASSERT_TRUE(mesh.Build({0, 0}, {10, 10}, {}));
    EXPECT_FALSE(OnMesh(mesh, {5, 5})) << "the obstacle outlives a rebuild";
    EXPECT_TRUE(OnMesh(mesh, {2, 2})) << "the old walls are gone";
}

TEST(NavMesh2D, BadFloorsLeaveNoMeshAndQueriesFailQuietly) {
    struct Case {
        Vector2 min, max;
    };
    // The rejected floors are one with no width, one with min and max swapped, and one far too
    // large to build.
    for (Case c : {Case{{0, 0}, {0, 5}}, Case{{5, 5}, {0, 0}}, Case{{0, 0}, {1e6f, 1e6f}}}) {
        NavMesh2D mesh;
        EXPECT_FALSE(mesh.Build(c.min, c.max, {}));
        EXPECT_FALSE(mesh.IsBuilt());
        // Starts with a corner in it, so the check below shows that a failed FindPath empties the
        // caller's vector.
        std::vector<Vector2> corners{{1, 1}};
        EXPECT_EQ(mesh.FindPath({0, 0}, {1, 1}, corners), NavPathStatus::Invalid);
        EXPECT_TRUE(corners.empty());
        Vector2 p;
        EXPECT_FALSE(mesh.FindNearestPoint({0, 0}, p));
    }
}

TEST(NavMesh2D, FloorEntirelyCoveredHasNoPath) {
    NavMesh2D mesh;
    // The box spans -0.5 to 4.5 and hides the whole floor. Build still succeeds, with no polygons,
    // and the path is Invalid instead of Partial because there is no walkable point to start from.
    ASSERT_TRUE(mesh.Build({0, 0}, {4, 4}, {NavShape::Box({2, 2}, {5, 5})}));
    EXPECT_EQ(mesh.PolygonCount(), 0);
    std::vector<Vector2> corners;
    EXPECT_EQ(mesh.FindPath({1, 1}, {3, 3}, corners), NavPathStatus::Invalid);
}
