/*
 * Records a laser emitter's placement in a LaserData and checks it against known numbers, then
 * writes it back onto a second emitter. The ends are kept with world positions but local scales,
 * so the emitter is turned to make the two kinds of position differ.
 */
#include <gtest/gtest.h>

#include "engine/core/core.hpp"
#include "game/arena/on_off_laser.hpp"
#include "game/core/laser_data.hpp"

namespace {
// An emitter at `at` with a top and a bottom child, as the level builder places them.
GameObject* MakeEmitter(Vector3 at, int children) {
    GameObject* root = GameObject::Create("Laser");
    root->transform()->SetPosition(at);
    // A quarter turn sends local +y to world -x. With the root at (3, -1), the top at local y = 2
    // lands at x = 3 - 2 = 1 and the bottom at local y = -1.5 lands at x = 4.5.
    root->transform()->SetEulerAngles({0, 0, 90});
    for (int i = 0; i < children; ++i) {
        GameObject* end = GameObject::Create(i == 0 ? "Top" : "Bot", root->transform());
        end->transform()->SetLocalPosition({0, i == 0 ? 2.f : -1.5f, 0});
        end->transform()->SetLocalScale({2, 2, 1});
    }
    return root;
}

TEST(LaserDataTest, APlacedEmitterGivesItsPlacementItsBeamEndsAndItsStartFlag) {
    Engine engine;
    GameObject* emitter = MakeEmitter({3, -1, 0}, 2);
    // False is not an orb's default, so the record must have read it from the component.
    emitter->AddComponent<OnOffLaser>()->StartImediately = false;
    LaserData data(emitter);
    ASSERT_TRUE(data.BasePosition && data.Top && data.Bot);
    EXPECT_TRUE(data.BasePosition->Equals(MyTransform(emitter->transform())));
    EXPECT_EQ(data.BasePosition->position->toVector3(), Vector3(3, -1, 0));
    EXPECT_NEAR(data.Top->position->toVector3().x, 1, 1e-5f) << "world positions: the root is turned";
    EXPECT_NEAR(data.Top->position->toVector3().y, -1, 1e-5f);
    EXPECT_NEAR(data.Bot->position->toVector3().x, 4.5f, 1e-5f);
    EXPECT_EQ(data.Bot->scale->toVector3(), Vector3(2, 2, 1)) << "local scale";
    EXPECT_FALSE(data.IsStartImediately);

    // The record fits a fresh emitter back onto the same placement.
    GameObject* copy = MakeEmitter({0, 0, 0}, 2);
    // The root goes first: moving it after its children would carry them off the world positions
    // just written.
    data.BasePosition->setOtherTransform(copy);
    data.Top->setOtherTransform(copy->transform()->GetChild(0)->gameObject());
    data.Bot->setOtherTransform(copy->transform()->GetChild(1)->gameObject());
    EXPECT_TRUE(LaserData(copy).Top->Equals(*data.Top));
    EXPECT_TRUE(LaserData(copy).Bot->Equals(*data.Bot));
}

TEST(LaserDataTest, MissingPartsLeaveTheirMembersAbsent) {
    Engine engine;
    struct Case {
        int children;
        bool orb;
        bool startImediately;
    };
    // No children but an orb, then one child and no orb, so the ends and the start flag are shown
    // to be read independently. A lone child counts as the top.
    for (Case c : {Case{0, true, true}, Case{1, false, false}}) {
        GameObject* emitter = MakeEmitter({1, 1, 0}, c.children);
        if (c.orb) emitter->AddComponent<LaserOrb>();
        LaserData data(emitter);
        EXPECT_TRUE(data.BasePosition) << c.children;
        EXPECT_EQ(data.Top.has_value(), c.children > 0) << c.children;
        EXPECT_FALSE(data.Bot) << c.children;
        EXPECT_EQ(data.IsStartImediately, c.startImediately) << "an orb starts at once by default; no orb reads false";
    }
    LaserData none(nullptr);
    EXPECT_FALSE(none.BasePosition);
}
}  // namespace
