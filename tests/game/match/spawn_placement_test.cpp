/*
 * Checks where a tank goes when it would appear too close to the player. Place builds the
 * navigation mesh from the walls standing at that moment, puts the tank on the wanted spot and
 * asks for a better one; an empty result means the tank stays. Usable then judges the answer
 * separately, by path and by overlap. Walls must be added before Place is called, or the mesh will
 * not know them.
 */
#include "game/match/spawn_placement.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "content/templates/game_layers.hpp"
#include "engine/core/core.hpp"
#include "engine/navigation/nav_mesh_surface_2d.hpp"
#include "engine/navigation/navigation_system.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "game/core/layers.hpp"

namespace {
// Shared by the bodies, the mesh agent and the overlap query, so a path on the mesh has room for
// the tank. Two tanks touch when their centres are 0.72 apart.
constexpr float Radius = 0.36f;

// A 20 × 12 floor around the origin with a navigation mesh, and the tank that is to appear.
class SpawnPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameLayers::Register();
        surface = GameObject::Create("Navmesh")->AddComponent<NavMeshSurface2D>();
        surface->size = {20, 12};
        // Only walls shape the mesh. Other tanks leave no hole in it, so a spot taken by one has
        // to be found through physics.
        surface->layerMask = 1u << Layers::Wall;
        surface->agentRadius = Radius;
        // The player has no body in these tests; it is just a position handed to Place.
        tank = Body("Tank", {0, 0}, Layers::Enemy);
    }

    GameObject* Body(const char* name, Vector2 at, int layer) {
        GameObject* body = GameObject::Create(name);
        body->layer = layer;
        body->transform()->SetPosition(at);
        body->AddComponent<CircleCollider2D>()->SetRadius(Radius);
        return body;
    }
    GameObject* AddWall(Vector2 centre, Vector2 size) {
        GameObject* wall = GameObject::Create("Wall");
        wall->layer = Layers::Wall;
        wall->transform()->SetPosition(centre);
        wall->AddComponent<BoxCollider2D>()->SetSize(size);
        return wall;
    }
    std::optional<Vector2> Place(Vector2 wanted, Vector2 player) {
        surface->BuildNavMesh();
        tank->transform()->SetPosition(wanted);
        return SpawnPlacement::MoveAwayFrom(wanted, player, Radius, tank);
    }
    // Whether a tank at `spot` could have driven there from `from`, clear of walls and bodies.
    static bool Usable(Vector2 from, Vector2 spot, const GameObject* self) {
        const NavMesh2D& mesh = Engine::Current().System<NavigationSystem>().Mesh();
        std::vector<Vector2> corners;
        // Anything short of a complete path means the spot is cut off from the start, as inside a
        // closed room.
        if (mesh.FindPath(from, spot, corners) != NavPathStatus::Complete) return false;
        for (Collider2D* other : Physics2D::OverlapCircleAll(spot, Radius))
            if (other->gameObject() != self) return false;
        return true;
    }

    Engine engine;
    NavMeshSurface2D* surface = nullptr;
    GameObject* tank = nullptr;
};

TEST_F(SpawnPlacementTest, ASpotClearOfThePlayerIsKept) {
    EXPECT_FALSE(Place({3, 0}, {0, 0}));
    // A distance of exactly Clearance already counts as clear.
    EXPECT_FALSE(Place({0, SpawnPlacement::Clearance}, {0, 0}));
}

TEST_F(SpawnPlacementTest, ATankOnOrBesideThePlayerMovesToTheNearestFreeSpotAwayFromIt) {
    struct Case {
        const char* what;
        Vector2 wanted, player;
    };
    // The centres are 0, 0.7 and about 1.8 apart. In the first case they coincide, so the
    // positions give no direction to move away in.
    for (const Case& c : {Case{"right on the player", {0, 0}, {0, 0}}, Case{"touching it", {0.7f, 0}, {0, 0}},
                          Case{"beside it", {-1.5f, 1}, {0, 0}}}) {
        SCOPED_TRACE(c.what);
        const auto spot = Place(c.wanted, c.player);
        ASSERT_TRUE(spot);
        EXPECT_GE(Vector2::Distance(*spot, c.player), SpawnPlacement::Clearance);
        // A tank right on the player has to travel the full Clearance at least, so the bound
        // allows 0.75 beyond that.
        EXPECT_LE(Vector2::Distance(*spot, c.wanted), SpawnPlacement::Clearance + 0.75f) << "no farther than needed";
        EXPECT_TRUE(Usable(c.wanted, *spot, tank));
    }
}

TEST_F(SpawnPlacementTest, TheMovedTankKeepsOutOfWallsTanksAndRoomsItCouldNotReach) {
    // Each case puts something where the first spots tried, straight away from the player, lie.
    struct Case {
        const char* what;
        // Called only when its case runs, so the scenery of one case never stands in another.
        std::function<std::vector<GameObject*>()> build;
    };
    const Case cases[] = {
        {"a wall",
         [&] {
             // Covers x from 2 to 3 and y from -1.5 to 1.5, across the line that leads from the
             // player through the tank.
             return std::vector{AddWall({2.5f, 0}, {1, 3})};
         }},
        {"another tank",
         [&] {
             return std::vector{Body("Other Tank", {2.6f, 0}, Layers::Enemy)};
         }},
        {"a closed room",
         [&] {
             // Four walls around (3, 0) with overlapping corners. The inside is about 1.7 wide, so
             // a tank would fit there but could not drive in.
             return std::vector{AddWall({2, 0}, {0.3f, 2.3f}), AddWall({4, 0}, {0.3f, 2.3f}),
                                AddWall({3, 1}, {2.3f, 0.3f}), AddWall({3, -1}, {2.3f, 0.3f})};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<GameObject*> scenery = c.build();
        const auto spot = Place({0.5f, 0}, {0, 0});
        ASSERT_TRUE(spot);
        EXPECT_GE(Vector2::Distance(*spot, {0, 0}), SpawnPlacement::Clearance);
        EXPECT_TRUE(Usable({0.5f, 0}, *spot, tank)) << spot->x << ", " << spot->y;
        for (GameObject* piece : scenery) Destroy(piece);
        // Lets the destruction go through, so the next mesh and overlap query no longer meet the
        // old pieces.
        engine.Step(1.f / 60.f);
    }
}

TEST_F(SpawnPlacementTest, WithoutAFreeSpotInReachTheTankStaysWhereItWasPut) {
    // A cell hardly larger than the two tanks.
    for (auto [centre, size] : {std::pair{Vector2{0, 1.2f}, Vector2{3, 0.4f}},
                                {Vector2{0, -1.2f}, Vector2{3, 0.4f}},
                                {Vector2{1.7f, 0}, Vector2{0.4f, 2.8f}},
                                {Vector2{-1.7f, 0}, Vector2{0.4f, 2.8f}}})
        AddWall(centre, size);
    // The walls leave a space of 3 by 2. Keeping 0.36 from them, the tank's centre can get at most
    // about 1.85 from the player, which the test takes to be less than Clearance.
    EXPECT_FALSE(Place({0.6f, 0}, {-0.6f, 0}));
}
}  // namespace
