/*
 * Puts shapes at known places and checks what rays, circle overlaps, closest points and bounds
 * report about them, along with the layer names that masks are built from. Apart from the test of
 * zero-sized shapes no engine step is run, so the answers must come from the colliders as they
 * were just set up. Expected values follow from the shapes' edges: a circle of radius 0.5 at x 5
 * is met at 4.5.
 */
#include <algorithm>
#include <cmath>

#include "tests/engine/physics/physics_fixture.hpp"

namespace {

constexpr int WallLayer = 8;
constexpr int TankLayer = 9;

class QueriesTest : public PhysicsTest {
protected:
    // A ray along +x from the origin meets a wall at 2..3, then a tank at 5.
    GameObject* wall = nullptr;
    GameObject* tank = nullptr;
    GameObject* caster = nullptr;

    // The caster surrounds the origin and shares the tank's layer. A ray for tanks therefore
    // starts inside a collider its mask allows, and must skip it to reach the real target.
    void Lane() {
        wall = Box("wall", {2.5f, 0}, {1, 4});
        wall->layer = WallLayer;
        tank = Circle("tank", {5, 0}, 0.5f);
        tank->layer = TankLayer;
        Body(tank);
        caster = Box("caster", {0, 0}, {1, 1});
        caster->layer = TankLayer;
        Body(caster);
    }
};

struct MaskCase {
    const char* name;
    uint32_t mask;
    const char* expectHit;  // nullptr: nothing
    float distance;
};

class RaycastMask : public QueriesTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RaycastMask, SeesOnlyTheMaskedLayersAndSkipsTheColliderItStartsIn) {
    Lane();
    const MaskCase& c = GetParam();
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 100, c.mask);
    // With no hit expected, `distance` is unused and the other fields of the result are not read.
    if (!c.expectHit) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, c.expectHit);
    EXPECT_EQ(hit.transform->gameObject()->name, c.expectHit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // The fraction is measured against the full ray length of 100, so the tank at 4.5 gives 0.045.
    EXPECT_NEAR(hit.fraction, c.distance / 100.f, 1e-6f);
    EXPECT_NEAR(hit.point.x, c.distance, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-4f);
}

// TanksOnly must pass through the wall, which stands in the way but outside the mask. Nothing in
// the lane is on layer 0, so DefaultLayerOnly finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastMask,
    ::testing::Values(MaskCase{"WallsAndTanks", (1u << WallLayer) | (1u << TankLayer), "wall", 2.f},
                      MaskCase{"TanksOnly", 1u << TankLayer, "tank", 4.5f},
                      MaskCase{"DefaultLayerOnly", 1u, nullptr, 0}, MaskCase{"Nothing", 0u, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueriesTest, RayStopsAtItsDistanceAndRunsUnboundedWhenAsked) {
    Lane();
    uint32_t tanks = 1u << TankLayer;
    // The tank's near side is at 4.5, so 4.4 falls just short and 4.6 just reaches it.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4.4f, tanks));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 4.6f, tanks));
    MoveTo(tank, {5000, 0});
    // The tank was moved through its transform and no step has run, so the new position is handed
    // to the physics world here.
    Physics2D::SyncTransforms();
    // The direction has length 2, yet the distance must come out in world units and not be halved.
    RaycastHit2D far = Physics2D::Raycast({0, 0}, {2, 0}, Physics2D::Infinity, tanks);
    ASSERT_TRUE(far);
    EXPECT_NEAR(far.distance, 4999.5f, 1e-2f);
    EXPECT_NEAR(far.point.x, 4999.5f, 1e-2f);
    EXPECT_EQ(far.rigidbody.get(), tank->GetComponent<Rigidbody2D>());
}

// The lane is full, so each miss is due to the ray itself. NaN compares false with everything, so
// a plain check such as `length <= 0` would not catch it.
TEST_F(QueriesTest, DegenerateRaysHitNothing) {
    Lane();
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 10));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 0));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, -5));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {NAN, 0}, 10));
    EXPECT_FALSE(Physics2D::Raycast({NAN, 0}, {1, 0}, 10));
}

TEST_F(QueriesTest, TriggersAreHitUnlessSwitchedOffAndIgnoreRaycastIsSkippedByDefault) {
    auto* zone = Box("zone", {2, 0}, {1, 1}, true);
    auto* hidden = Box("hidden", {4, 0}, {1, 1});
    hidden->layer = LayerMask::NameToLayer("Ignore Raycast");
    Box("back", {6, 0}, {1, 1});
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject()->name, "zone");
    // Without triggers the zone at 2 drops out, and the default mask passes over `hidden` at 4,
    // leaving `back`. The explicit AllLayers mask below brings `hidden` in again.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject()->name, "back");
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, Physics2D::AllLayers).collider->gameObject()->name, "hidden");
    EXPECT_NE(zone, nullptr);
}

TEST_F(QueriesTest, RaySeesAColliderCreatedThisFrameAndItsRemoval) {
    auto* crate = Box("crate", {3, 0}, {1, 1});
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    // No step or sync comes between this and the next ray, which must already miss.
    crate->SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
}

TEST_F(QueriesTest, OverlapCircleFindsEachTouchingColliderOnceWithinTheMask) {
    auto* near = Box("near", {1.4f, 0}, {1, 1});
    auto* rotated = Box("rotated", {0, -1.6f}, {1, 1});
    // The turn makes the difference: upright, the box's top is at -1.1, outside the unit circle,
    // but its corner then reaches -1.6 + 0.71 = -0.89.
    rotated->transform()->SetRotationZ(45);
    auto* far = Circle("far", {3, 0}, 0.5f);
    auto* masked = Circle("masked", {0, 1.2f}, 0.5f);
    masked->layer = 3;
    auto* parent = Box("parent", {-1.2f, 0}, {0.5f, 0.5f});
    Body(parent);
    auto* child = Circle("child", {-0.9f, 0.3f}, 0.2f);
    // Parent and child now share one body, but both colliders must be listed, each once. That is
    // why `has` asks for a count of exactly one.
    child->transform()->SetParent(parent->transform());
    auto found = Physics2D::OverlapCircleAll({0, 0}, 1, ~(1u << 3));
    auto has = [&](GameObject* g) {
        return std::count(found.begin(), found.end(), g->GetComponent<Collider2D>()) == 1;
    };
    EXPECT_TRUE(has(near));
    EXPECT_TRUE(has(rotated));
    EXPECT_TRUE(has(parent));
    EXPECT_TRUE(has(child));
    EXPECT_FALSE(has(far));
    EXPECT_FALSE(has(masked));
    EXPECT_EQ(found.size(), 4u);
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 0.1f), far->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapCircle({9, 9}, 0.1f), nullptr);
}

struct ClosestCase {
    const char* name;
    Vector2 query;
    Vector2 expected;
};

class BoxClosestPoint : public QueriesTest, public ::testing::WithParamInterface<ClosestCase> {};

// A 1 × 0.5 box at (1, 1), scaled by 2 and turned by 90°: it covers x 0.5..1.5 and y 0..2.
TEST_P(BoxClosestPoint, IsOnTheTurnedScaledBoxOrThePointItselfInside) {
    auto* box = Box("box", {1, 1}, {1, 0.5f});
    box->transform()->SetRotationZ(90);
    box->transform()->SetLocalScale(Vector3(2, 2, 1));
    Vector2 p = box->GetComponent<Collider2D>()->ClosestPoint(GetParam().query);
    EXPECT_NEAR(p.x, GetParam().expected.x, 1e-4f);
    EXPECT_NEAR(p.y, GetParam().expected.y, 1e-4f);
}

// Outside points are clamped on each axis separately: Left changes x only, Above y only, and
// Corner both, from (5, -5) to (1.5, 0).
INSTANTIATE_TEST_SUITE_P(Cases, BoxClosestPoint,
                         ::testing::Values(ClosestCase{"Inside", {1.2f, 1.5f}, {1.2f, 1.5f}},
                                           ClosestCase{"Left", {-3, 1.5f}, {0.5f, 1.5f}},
                                           ClosestCase{"Above", {1, 9}, {1, 2}},
                                           ClosestCase{"Corner", {5, -5}, {1.5f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueriesTest, CircleClosestPointAndBoundsFollowScaleAndOffset) {
    auto* ball = Circle("ball", {1, 0}, 0.5f);
    auto* circle = ball->GetComponent<CircleCollider2D>();
    circle->SetOffset({1, 0});
    ball->transform()->SetLocalScale(Vector3(2, 1, 1));
    // Centre at 1 + 1 × 2 = 3, radius 0.5 × 2 = 1.
    Vector2 p = circle->ClosestPoint({3, 5});
    EXPECT_NEAR(p.x, 3.f, 1e-5f);
    EXPECT_NEAR(p.y, 1.f, 1e-5f);
    EXPECT_EQ(circle->ClosestPoint({3.2f, 0.1f}), Vector2(3.2f, 0.1f));
    Bounds b = circle->bounds();
    EXPECT_NEAR(b.center.x, 3.f, 1e-5f);
    EXPECT_NEAR(b.size.x, 2.f, 1e-5f);
    // The y size is 2 although the y scale is 1: the x scale of 2 sets the radius and the shape
    // stays a circle.
    EXPECT_NEAR(b.size.y, 2.f, 1e-5f);

    auto* plank = Box("plank", {0, 0}, {2, 0.5f});
    plank->transform()->SetRotationZ(90);
    Bounds pb = plank->GetComponent<Collider2D>()->bounds();
    EXPECT_NEAR(pb.size.x, 0.5f, 1e-4f);
    EXPECT_NEAR(pb.size.y, 2.f, 1e-4f);
    // Turned, the plank covers x -0.25 to 0.25 and y -1 to 1. Both answers would be the opposite
    // for the unturned plank.
    EXPECT_TRUE(plank->GetComponent<Collider2D>()->OverlapPoint({0.1f, 0.9f}));
    EXPECT_FALSE(plank->GetComponent<Collider2D>()->OverlapPoint({0.3f, 0}));
}

TEST_F(QueriesTest, ZeroSizedShapesStillBuildAndAnswer) {
    auto* flat = Box("flat", {2, 0}, {0, 0});
    // A negative radius is passed on purpose. The body is then stepped, since a shape without area
    // could give it a mass that turns its position into NaN.
    auto* dot = Circle("dot", {4, 0}, -1);
    Body(dot);
    engine.RunFrames(2);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    EXPECT_TRUE(std::isfinite(At(dot).x));
    EXPECT_NE(flat->GetComponent<Collider2D>(), nullptr);
}

TEST(LayerMaskTest, NamesBuiltInAndAddedLayersAndBuildsMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Wall"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_TRUE(LayerMask::SetLayerName(8, "Wall"));
    // Layers run from 0 to 31, one for each bit of a 32-bit mask, so 32 and -1 are refused.
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Nowhere"));
    EXPECT_FALSE(LayerMask::SetLayerName(-1, "Nowhere"));
    EXPECT_EQ(LayerMask::NameToLayer("Wall"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "Wall");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // An unknown name adds no bit. Its index is -1, which cannot be used as a shift, so the result
    // is 1 + 256 = 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Wall", "Unknown"}), (1u << 0) | (1u << 8));
}

}  // namespace
