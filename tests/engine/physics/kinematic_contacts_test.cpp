// Bodies with full kinematic contacts are no Box2D bodies: these tests hold them to what a dynamic
// body moved by position reports, and to their own promises (they push nothing, rays see them).
#include "tests/engine/physics/physics_fixture.hpp"

namespace {
using Calls = std::vector<std::string>;

class KinematicContactsTest : public PhysicsTest {
protected:
    // The kinematic type alone is not enough: the flag set after it selects the kind of body
    // tested here. Body also turns gravity off.
    static Rigidbody2D* QueryBody(GameObject* g) {
        Rigidbody2D* rb = Body(g, RigidbodyType2D::Kinematic);
        rb->SetUseFullKinematicContacts(true);
        return rb;
    }

    // Holds copies of the logs, since the spies are destroyed before the results are compared.
    struct Seen {
        Calls bullet, target;
        std::vector<Collision2D> collisions;
    };

    // A small circle flown by position into `target` and back out, as either kind of body.
    Seen FlyInAndOut(GameObject* target, bool queryBody, Vector2 from, Vector2 stride, int frames) {
        GameObject* bullet = Circle("bullet", from, 0.05f);
        if (queryBody) QueryBody(bullet);
        else Body(bullet);
        auto* spy = bullet->AddComponent<ContactSpy>();
        auto* other = target->AddComponent<ContactSpy>();
        // The first half of the loop flies in and the second half flies back by the same strides.
        for (int i = 0; i < 2 * frames; ++i) {
            MoveTo(bullet, At(bullet) + (i < frames ? stride : -stride));
            engine.Step();
        }
        Seen seen{spy->calls, other->calls, spy->collisions};
        Destroy(bullet);
        // Only the spy is taken off the target, so the next run can reuse the same shape with an
        // empty log. The step afterwards lets the world drop the old bullet before another starts.
        Destroy(other);
        engine.Step();
        return seen;
    }
};

TEST_F(KinematicContactsTest, ReportTheSameEntersExitsPointsAndNormalsAsADynamicBodyMovedByPosition) {
    struct Case {
        const char* name;
        bool trigger;
        bool circle;
    };
    for (Case c : {Case{"solid box", false, false}, Case{"trigger box", true, false}, Case{"solid circle", false, true},
                   Case{"trigger circle", true, true}}) {
        GameObject* target =
            c.circle ? Circle("target", {1, 0.2f}, 0.4f, c.trigger) : Box("target", {1, 0.2f}, {0.6f, 0.6f}, c.trigger);
        // The dynamic run is the reference. Seven strides bring the bullet to x 0.7 and its edge
        // to 0.75, past the box's left face at 1 - 0.3 = 0.7. The circle is met one stride
        // earlier: at x 0.6 the centres are 0.41 apart, less than 0.4 + 0.05.
        Seen dynamic = FlyInAndOut(target, false, {0, 0.3f}, {0.1f, 0}, 7);
        Seen query = FlyInAndOut(target, true, {0, 0.3f}, {0.1f, 0}, 7);
        EXPECT_EQ(query.bullet, dynamic.bullet) << c.name;
        EXPECT_EQ(query.target, dynamic.target) << c.name;
        // Two empty logs would also be equal, so this makes sure that the bullet met the target at
        // all.
        ASSERT_FALSE(query.bullet.empty()) << c.name;
        ASSERT_EQ(query.collisions.size(), dynamic.collisions.size()) << c.name;
        // Triggers record no Collision2D, so for them both lists are empty and this loop does
        // nothing.
        for (size_t i = 0; i < query.collisions.size(); ++i) {
            const Collision2D& q = query.collisions[i];
            const Collision2D& d = dynamic.collisions[i];
            ASSERT_EQ(q.contactCount(), d.contactCount()) << c.name;
            for (int k = 0; k < q.contactCount(); ++k) {
                EXPECT_NEAR(q.GetContact(k).normal.x, d.GetContact(k).normal.x, 1e-5f) << c.name;
                EXPECT_NEAR(q.GetContact(k).normal.y, d.GetContact(k).normal.y, 1e-5f) << c.name;
                EXPECT_NEAR(q.GetContact(k).point.x, d.GetContact(k).point.x, 1e-4f) << c.name;
                EXPECT_NEAR(q.GetContact(k).point.y, d.GetContact(k).point.y, 1e-4f) << c.name;
            }
        }
        Destroy(target);
        engine.Step();
    }
}

TEST_F(KinematicContactsTest, MeetEachOtherByLayerButNotTheirOwnBodysShapes) {
    Physics2D::SetLayerCollision(10, 10, false);
    GameObject* mine = Circle("mine", {0, 0}, 0.1f);
    QueryBody(mine);
    GameObject* theirs = Circle("theirs", {0.15f, 0}, 0.1f);
    QueryBody(theirs);
    theirs->layer = 11;
    GameObject* friendly = Circle("friendly", {-0.15f, 0}, 0.1f);
    QueryBody(friendly);
    friendly->layer = 10;
    mine->layer = 10;
    // The part overlaps `mine` completely and is not put on layer 10, so the ignored layer pair
    // does not explain its silence. It goes unreported because it belongs to the same body.
    // `friendly` is left out by the 10-10 rule, which leaves `theirs`, 0.15 away with radii adding
    // up to 0.2.
    GameObject* part = GameObject::Create("part", mine->transform());
    part->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    auto* spy = mine->AddComponent<ContactSpy>();
    engine.Step();
    EXPECT_EQ(spy->calls, (Calls{"collision-enter theirs"}));
    ASSERT_EQ(spy->collisions.front().contactCount(), 1);
    EXPECT_NEAR(spy->collisions.front().GetContact(0).normal.x, -1.f, 1e-5f);
    // No step follows: the exit must be delivered during the SetActive call itself.
    theirs->SetActive(false);
    EXPECT_EQ(spy->calls, (Calls{"collision-enter theirs", "collision-exit theirs"}));
}

TEST_F(KinematicContactsTest, StayInATriggerEveryStepAndLeaveItWhenDeactivated) {
    GameObject* zone = Box("zone", {0, 0}, {2, 2}, true);
    auto* zoneSpy = zone->AddComponent<ContactSpy>();
    GameObject* bullet = Circle("bullet", {0, 0}, 0.05f);
    QueryBody(bullet);
    engine.RunFrames(3);
    // The step that reports the enter also reports a stay, so three frames give one enter and
    // three stays.
    EXPECT_EQ(zoneSpy->calls,
              (Calls{"trigger-enter bullet", "trigger-stay bullet", "trigger-stay bullet", "trigger-stay bullet"}));
    bullet->SetActive(false);
    EXPECT_EQ(zoneSpy->calls.back(), "trigger-exit bullet");
    bullet->SetActive(true);
    engine.Step();
    EXPECT_EQ(zoneSpy->Count("trigger-enter bullet"), 2);
    EXPECT_EQ(zoneSpy->Count("trigger-exit bullet"), 1);
}

TEST_F(KinematicContactsTest, PushNothingMoveByTheirVelocityAndAreSeenByRaysOnTheirLayer) {
    GameObject* crate = Box("crate", {0, 0}, {1, 1});
    Body(crate);
    GameObject* bullet = Circle("bullet", {0.4f, 0}, 0.2f);
    Rigidbody2D* rb = QueryBody(bullet);
    bullet->layer = 10;
    engine.RunFrames(10);
    // The bullet reaches left to x 0.2, deep in the crate, whose right face is at 0.5. A solver
    // push would have moved the crate, hence the exact comparison.
    EXPECT_EQ(At(crate), Vector2(0, 0));
    EXPECT_EQ(rb->mass(), 0.f);

    rb->SetVelocity({6, 0});
    engine.RunFrames(60);
    float x = At(bullet).x;
    // 0.4 plus 6 units in 60 frames; the margin is just over one step of 0.1.
    EXPECT_NEAR(x, 6.4f, 0.11f);

    RaycastHit2D hit = Physics2D::Raycast({3, 0}, {1, 0}, 10, 1u << 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), bullet);
    EXPECT_NEAR(hit.point.x, x - 0.2f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-5f);
    // The crate on layer 0 lies behind the ray's start, so a hit here could only be the bullet
    // seen through the wrong mask.
    EXPECT_FALSE(Physics2D::Raycast({3, 0}, {1, 0}, 10, 1u << 0));
    EXPECT_EQ(Physics2D::OverlapCircleAll({x, 0}, 0.1f, 1u << 10).size(), 1u);
}
TEST_F(KinematicContactsTest, FollowBox2DShapesThatMoveChangeLayerOrGo) {
    GameObject* bullet = Circle("bullet", {0, 0}, 0.05f);
    QueryBody(bullet);
    auto* spy = bullet->AddComponent<ContactSpy>();
    GameObject* tank = Box("tank", {-2, 0}, {0.5f, 0.5f});
    Body(tank)->SetVelocity({6, 0});
    GameObject* wall = Box("wall", {0.2f, 0}, {0.4f, 0.4f});
    GameObject* far = Box("far", {5, 0}, {0.4f, 0.4f});
    engine.RunFrames(2);
    EXPECT_EQ(spy->calls, (Calls{"collision-enter wall"}));
    // The bullet is on layer 0 as well, so moving the wall to 12 ends their contact and moving it
    // back begins a new one, with neither shape moving.
    Physics2D::SetLayerCollision(0, 12, false);
    wall->layer = 12;
    engine.Step();
    wall->layer = 0;
    engine.Step();
    EXPECT_EQ(spy->calls, (Calls{"collision-enter wall", "collision-exit wall", "collision-enter wall"}));
    // The tank drives in on its own velocity and reaches the bullet in its step's own frame.
    for (int i = 0; i < 30 && spy->Count("collision-enter tank") == 0; ++i) engine.Step();
    // The tank's right edge starts at -1.75 and must reach the bullet's at -0.05: 1.7 units, or
    // about 17 steps, four of them already taken.
    EXPECT_EQ(spy->Count("collision-enter tank"), 1);
    Destroy(wall);
    engine.Step();
    EXPECT_EQ(spy->Count("collision-exit wall"), 2);
    // A static shape placed by code: its corner lands on (0, 0), the bullet's centre, while the
    // bullet itself stays still.
    MoveTo(far, {0.2f, 0.2f});
    engine.Step();
    EXPECT_EQ(spy->Count("collision-enter far"), 1);
}

TEST_F(KinematicContactsTest, MeetTwoShapesAtOnce) {
    // The inner faces are at -0.02 and 0.02, a gap narrower than the bullet's width of 0.1, so it
    // touches both in the same step.
    Box("left", {-0.2f, 0}, {0.36f, 1});
    Box("right", {0.2f, 0}, {0.36f, 1});
    GameObject* bullet = Circle("bullet", {0, 0}, 0.05f);
    QueryBody(bullet);
    auto* spy = bullet->AddComponent<ContactSpy>();
    engine.Step();
    EXPECT_EQ(spy->Count("collision-enter left"), 1);
    EXPECT_EQ(spy->Count("collision-enter right"), 1);
}
TEST_F(KinematicContactsTest, SeeShapesComeNearOnACrowdedLayerOfStillShapes) {
    for (int i = 0; i < 12; ++i) Box("block", {static_cast<float>(i), 3}, {0.5f, 0.5f});
    GameObject* bullet = Circle("bullet", {0, 0}, 0.05f);
    QueryBody(bullet);
    auto* spy = bullet->AddComponent<ContactSpy>();
    engine.RunFrames(3);
    // All twelve blocks share one name. The one found is moved to span x -0.05 to 0.45, over a
    // bullet that has been resting with nothing near it.
    GameObject* mover = GameObject::Find("block");
    MoveTo(mover, {0.2f, 0});
    engine.Step();
    Box("newcomer", {-0.2f, 0}, {0.3f, 0.3f});
    engine.Step();
    MoveTo(bullet, {5, 2.7f});
    engine.Step();
    // The last move puts the bullet's top at 2.75, level with the underside of the block at x 5.
    // That is a different block of the same name, hence the third enter, and within that step the
    // enter is reported before the exits of the two shapes left behind.
    EXPECT_EQ(spy->calls, (Calls{"collision-enter block", "collision-enter newcomer", "collision-enter block",
                                 "collision-exit block", "collision-exit newcomer"}));
}
}  // namespace
