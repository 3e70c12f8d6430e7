/*
 * Checks how a placement record is taken from an object in the scene and applied to another.
 * Position and rotation are world values but scale is local, so the tests put objects under moved,
 * turned or scaled parents, where the two differ. The last test covers references to scene
 * objects, which read empty after those objects are destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/core.hpp"
#include "game/core/my_transform.hpp"
#include "game/core/stage.hpp"
#include "game/core/ui_object.hpp"

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(MyTransformTest, CapturesWorldPlacementAndLocalScaleOfAChild) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({2, 1, 0});
    parent->transform()->SetEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    child->transform()->SetLocalEulerAngles({0, 0, 10});
    child->transform()->SetLocalScale({0.5f, 0.5f, 1});

    MyTransform captured(child->transform());
    ExpectNear(captured.position->toVector3(), child->transform()->position());
    // The parent's 90 degrees plus the child's own 10.
    EXPECT_NEAR(captured.rotation->z, 100, 1e-3f);
    // The child's own scale; the parent's factor of 2 is not multiplied in.
    EXPECT_TRUE(captured.scale->Equals(MyVector3(0.5f, 0.5f, 1)));
}

TEST(MyTransformTest, SetOtherTransformAppliesWorldPositionRotationAndLocalScale) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({-3, 0, 0});
    GameObject* target = GameObject::Create("target", parent->transform());
    MyTransform placement(MyVector3(1, 2, 0), MyVector3(0, 0, 45), MyVector3(3, 3, 1));
    EXPECT_EQ(placement.setOtherTransform(target), target->transform());
    ExpectNear(target->transform()->position(), {1, 2, 0});
    // The parent stands at x = -3, so world x 1 is local x 4.
    ExpectNear(target->transform()->localPosition(), {4, 2, 0});
    EXPECT_NEAR(target->transform()->eulerAngles().z, 45, 1e-3f);
    ExpectNear(target->transform()->localScale(), {3, 3, 1});

    // Absent vectors, as a hand-edited file may leave them, keep what the object had.
    MyTransform(MyVector3(5, 5, 0), std::nullopt, std::nullopt).setOtherTransform(target);
    ExpectNear(target->transform()->position(), {5, 5, 0});
    EXPECT_NEAR(target->transform()->eulerAngles().z, 45, 1e-3f);
    // No target gives no transform back instead of failing.
    EXPECT_EQ(placement.setOtherTransform(nullptr), nullptr);
}

TEST(MyTransformTest, StageAndUIObjectReferencesReadEmptyOnceTheirObjectsAreGone) {
    Engine engine;
    GameObject* tank = GameObject::Create("tank");
    GameObject* panel = GameObject::Create("panel");
    Stage stage;
    stage.monsters.push_back(tank);
    UIObject ui(panel);
    EXPECT_EQ(ui.rtransform.get(), panel->transform());
    Destroy(tank);
    Destroy(panel);
    // Destroy only marks the objects; they are gone after this step.
    engine.Step();
    EXPECT_FALSE(stage.monsters[0]);
    EXPECT_FALSE(ui.rtransform);
}
}  // namespace
