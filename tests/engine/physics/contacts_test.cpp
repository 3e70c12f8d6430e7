/*
 * Drives the engine frame by frame and compares what each spy wrote down with the enters, stays
 * and exits the motion should cause. A test builds its objects, attaches spies before the first
 * step so that no callback is lost, moves things by position or velocity, then reads counts or the
 * exact order of calls. The parameterised suites put one scenario through several ways of ending a
 * contact, from outside or from within a callback, and there the world's count of touching pairs
 * must also return to zero.
 */
#include <algorithm>

#include "tests/engine/physics/physics_fixture.hpp"

namespace {

using Calls = std::vector<std::string>;

class ContactsTest : public PhysicsTest {
protected:
    // A small bullet moved by position towards a wall on its right, one step per frame.
    GameObject* bullet = nullptr;
    GameObject* wall = nullptr;
    ContactSpy* bulletSpy = nullptr;
    ContactSpy* wallSpy = nullptr;

    void BulletAndWall() {
        wall = Box("wall", {2, 0}, {1, 4});
        bullet = Circle("bullet", {0, 0.3f}, 0.05f);
        Body(bullet);
        bulletSpy = bullet->AddComponent<ContactSpy>();
        wallSpy = wall->AddComponent<ContactSpy>();
    }

    // Each stride starts from where the last step left the bullet, so a push by the solver is
    // kept. A negative stride flies it back.
    void FlyBullet(int frames, float stride = 0.1f) {
        for (int i = 0; i < frames; ++i) {
            MoveTo(bullet, At(bullet) + Vector2(stride, 0));
            engine.Step();
        }
    }
};

TEST_F(ContactsTest, BulletMovedByPositionReportsEnterWithTheWallNormal) {
    BulletAndWall();
    FlyBullet(20);
    // The wall's left face is at 2 - 0.5 = 1.5, and stride 15 puts the bullet's edge at 1.55. The
    // later frames of the same touch must not add a second enter.
    ASSERT_EQ(bulletSpy->Count("collision-enter wall"), 1);
    ASSERT_EQ(wallSpy->Count("collision-enter bullet"), 1);
    const Collision2D& seenByBullet = bulletSpy->collisions.front();
    ASSERT_GE(seenByBullet.contactCount(), 1);
    // Normals point from the touched collider towards the receiver.
    EXPECT_NEAR(seenByBullet.GetContact(0).normal.x, -1.f, 1e-4f);
    EXPECT_NEAR(seenByBullet.GetContact(0).normal.y, 0.f, 1e-4f);
    EXPECT_NEAR(seenByBullet.GetContact(0).point.x, 1.5f, 0.1f);
    EXPECT_NEAR(seenByBullet.GetContact(0).point.y, 0.3f, 0.06f);
    EXPECT_EQ(seenByBullet.otherCollider.get(), bullet->GetComponent<Collider2D>());
    EXPECT_EQ(seenByBullet.collider.get(), wall->GetComponent<Collider2D>());
    // Null because the wall has a collider but no Rigidbody2D.
    EXPECT_EQ(seenByBullet.rigidbody.get(), nullptr);
    EXPECT_NEAR(wallSpy->collisions.front().GetContact(0).normal.x, 1.f, 1e-4f);
}

TEST_F(ContactsTest, SeparatingAfterAnEnterReportsOneExitToEachSide) {
    BulletAndWall();
    FlyBullet(20);
    FlyBullet(20, -0.1f);
    // Whole logs are compared, so a repeated enter or exit would fail. Collision stays are missing
    // because the spy overrides no handler for them.
    EXPECT_EQ(bulletSpy->calls, (Calls{"collision-enter wall", "collision-exit wall"}));
    EXPECT_EQ(wallSpy->calls, (Calls{"collision-enter bullet", "collision-exit bullet"}));
}

TEST_F(ContactsTest, CallbacksRunAfterTheStepWithTransformsAlreadyWritten) {
    auto* wallObj = Box("wall", {3, 0}, {1, 4});
    auto* tank = Box("tank", {0, 0}, {0.5f, 0.5f});
    Body(tank)->SetVelocity({6, 0});
    Vector2 seenAt;
    auto* spy = tank->AddComponent<ContactSpy>();
    spy->onEnter = [&](GameObject*) { seenAt = At(tank); };
    engine.RunFrames(60);
    ASSERT_EQ(spy->Count("collision-enter wall"), 1);
    EXPECT_EQ(wallObj->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
    // First touch is at a centre of 3 - 0.5 - 0.25 = 2.25. The range leaves room for the step size
    // and rules out the starting x of 0.
    EXPECT_GT(seenAt.x, 1.5f);
    EXPECT_LT(seenAt.x, 2.5f);
}

TEST_F(ContactsTest, TriggerReportsEnterThenOneStayPerStepThenExit) {
    auto* zone = Box("zone", {0, 0}, {2, 2}, true);
    auto* zoneSpy = zone->AddComponent<ContactSpy>();
    auto* mover = Circle("mover", {-3, 0}, 0.25f);
    Body(mover)->SetVelocity({6, 0});
    auto* moverSpy = mover->AddComponent<ContactSpy>();
    // Sixty frames carry the mover 6 units, from x -3 to 3, so it enters on one side and leaves on
    // the other.
    engine.RunFrames(60);
    // Inside while its centre is within 1.25 of the zone's: 2.5 units at 0.1 a step.
    ASSERT_EQ(zoneSpy->Count("trigger-enter mover"), 1);
    EXPECT_EQ(zoneSpy->Count("trigger-exit mover"), 1);
    EXPECT_NEAR(zoneSpy->Count("trigger-stay mover"), 25, 2);
    EXPECT_EQ(zoneSpy->calls.front(), "trigger-enter mover");
    EXPECT_EQ(zoneSpy->calls.back(), "trigger-exit mover");
    EXPECT_EQ(moverSpy->Count("trigger-enter zone"), 1);
    EXPECT_EQ(moverSpy->Count("trigger-exit zone"), 1);
}

// One way to stop touching a trigger. `name` becomes the test's suffix, so it must be unique and
// hold only letters, digits or underscores.
struct LeaveCase {
    const char* name;
    std::function<void(GameObject* inside)> leave;
};

class TriggerExitOnLeaving : public ContactsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TriggerExitOnLeaving, ObjectInsideATriggerReportsExactlyOneExit) {
    auto* zone = Box("zone", {0, 0}, {4, 4}, true);
    auto* spy = zone->AddComponent<ContactSpy>();
    auto* enemy = Box("enemy", {0.5f, 0}, {0.5f, 0.5f});
    Body(enemy);
    engine.RunFrames(2);
    ASSERT_EQ(spy->Count("trigger-enter enemy"), 1);
    GetParam().leave(enemy);
    // Three frames leave room for an exit sent at once or found by a later step, and would show a
    // second exit or a stay after it.
    engine.RunFrames(3);
    EXPECT_EQ(spy->Count("trigger-exit enemy"), 1);
    EXPECT_EQ(spy->calls.back(), "trigger-exit enemy");
    EXPECT_EQ(engine.System<PhysicsWorld>().TouchingPairCount(), 0u);
}

// The ways act on the object, one component, a parent, or just the position. BodyDisabled leaves
// the collider enabled, and MovedAway goes to x 30, far past the zone's edge at 2.
INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerExitOnLeaving,
    ::testing::Values(
        LeaveCase{"Deactivated", [](GameObject* g) { g->SetActive(false); }},
        LeaveCase{"ColliderDisabled", [](GameObject* g) { g->GetComponent<Collider2D>()->SetEnabled(false); }},
        LeaveCase{"BodyDisabled", [](GameObject* g) { g->GetComponent<Rigidbody2D>()->SetEnabled(false); }},
        LeaveCase{"ParentDeactivated",
                  [](GameObject* g) {
                      auto* parent = GameObject::Create("group");
                      g->transform()->SetParent(parent->transform());
                      parent->SetActive(false);
                  }},
        LeaveCase{"Destroyed", [](GameObject* g) { Destroy(g); }},
        LeaveCase{"ColliderDestroyed", [](GameObject* g) { Destroy(g->GetComponent<Collider2D>()); }},
        LeaveCase{"MovedAway", [](GameObject* g) { g->transform()->SetPosition(Vector3(30, 0, 0)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, ReactivatedInsideATriggerEntersAgain) {
    auto* zone = Box("zone", {0, 0}, {4, 4}, true);
    auto* spy = zone->AddComponent<ContactSpy>();
    auto* enemy = Box("enemy", {0, 0}, {0.5f, 0.5f});
    Body(enemy);
    engine.RunFrames(2);
    enemy->SetActive(false);
    engine.RunFrames(2);
    enemy->SetActive(true);
    engine.RunFrames(2);
    EXPECT_EQ(spy->Count("trigger-enter enemy"), 2);
    EXPECT_EQ(spy->Count("trigger-exit enemy"), 1);
}

struct CallbackCase {
    const char* name;
    std::function<void(GameObject* self, GameObject* other)> act;
};

class CallbackChangesTheWorld : public ContactsTest, public ::testing::WithParamInterface<CallbackCase> {};

// The change is made inside the bullet's enter callback, so either end of the pair may vanish
// while the contact is being reported. Each spy that survives on an active object must still end
// with a closed log.
TEST_P(CallbackChangesTheWorld, IsSafeAndEveryExitMatchesAnEnter) {
    BulletAndWall();
    bulletSpy->onEnter = [this](GameObject* other) { GetParam().act(bullet, other); };
    // Spies on destroyed objects go with them; inactive objects hear nothing, exits included.
    Ref<ContactSpy> bulletSide = bulletSpy, wallSide = wallSpy;
    // One frame per pass, because FlyBullet uses the raw `bullet` pointer. Once the spy's Ref
    // turns false the bullet may be gone and must not be moved again.
    for (int i = 0; i < 20 && bulletSide; ++i) FlyBullet(1);
    engine.RunFrames(3);
    if (bulletSide) {
        EXPECT_EQ(bulletSide->Count("collision-enter wall"), 1);
        EXPECT_TRUE(!bullet->activeSelf() || bulletSide->Balanced());
    }
    EXPECT_TRUE(!wallSide || !wall->activeSelf() || wallSide->Balanced());
    EXPECT_TRUE(bulletSide || wallSide);
    EXPECT_EQ(engine.System<PhysicsWorld>().TouchingPairCount(), 0u);
}

// MoveSelfAway jumps to x -9, and the few strides left cannot bring it back to the wall.
// DestroyOthersCollider leaves the wall and its spy in place, so both logs must close.
INSTANTIATE_TEST_SUITE_P(
    Ways, CallbackChangesTheWorld,
    ::testing::Values(CallbackCase{"DestroyOther", [](GameObject*, GameObject* other) { Destroy(other); }},
                      CallbackCase{"DeactivateOther", [](GameObject*, GameObject* other) { other->SetActive(false); }},
                      CallbackCase{"DestroySelf", [](GameObject* self, GameObject*) { Destroy(self); }},
                      CallbackCase{"DeactivateSelf", [](GameObject* self, GameObject*) { self->SetActive(false); }},
                      CallbackCase{
                          "MoveSelfAway",
                          [](GameObject* self, GameObject*) { self->transform()->SetPosition(Vector3(-9, 0, 0)); }},
                      CallbackCase{"DestroyOthersCollider",
                                   [](GameObject*, GameObject* other) { Destroy(other->GetComponent<Collider2D>()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The wall goes inactive while the bullet's enter is still running. The bullet is active and must
// be told of the end, whereas the wall hears no exit.
TEST_F(ContactsTest, DeactivatingTheOtherInsideAnEnterDeliversItsExitToThisSide) {
    BulletAndWall();
    bulletSpy->onEnter = [](GameObject* other) { other->SetActive(false); };
    FlyBullet(20);
    EXPECT_EQ(bulletSpy->calls, (Calls{"collision-enter wall", "collision-exit wall"}));
    EXPECT_EQ(wallSpy->Count("collision-exit bullet"), 0);
}

TEST_F(ContactsTest, CallbackMayStartACoroutine) {
    BulletAndWall();
    int resumed = 0;
    bulletSpy->onEnter = [&](GameObject*) {
        // The counter is passed as a parameter, not captured. This lambda is a temporary that dies
        // at the end of the statement, and captures would die with it while the coroutine is
        // suspended; a parameter is kept in the coroutine's own frame.
        bulletSpy->StartCoroutine([](int& n) -> Coroutine {
            co_await WaitForSeconds(0.1f);
            ++n;
        }(resumed));
    };
    // Contact comes around frame 15 and 0.1 s is about 6 frames, so 30 frames let the coroutine
    // finish and would reveal a second resume.
    FlyBullet(30);
    EXPECT_EQ(resumed, 1);
}

// The tank has a body but no collider, its child a collider but no body. The child's shape joins
// the tank's body, yet callbacks go to the object that holds the collider, so the tank's log stays
// empty.
TEST_F(ContactsTest, ChildColliderMovesWithTheParentBodyAndOnlyItsOwnObjectHears) {
    auto* tank = GameObject::Create("tank");
    Body(tank)->SetVelocity({3, 0});
    auto* tankSpy = tank->AddComponent<ContactSpy>();
    auto* sensor = Box("sensor", {1, 0}, {0.5f, 0.5f}, true);
    sensor->transform()->SetParent(tank->transform());
    auto* sensorSpy = sensor->AddComponent<ContactSpy>();
    auto* wall = Box("wall", {4, 0}, {1, 1});
    engine.RunFrames(60);
    EXPECT_EQ(sensor->GetComponent<Collider2D>()->attachedRigidbody(), tank->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(At(sensor).x, 4.f, 0.01f);
    EXPECT_EQ(sensorSpy->Count("trigger-enter wall"), 1);
    EXPECT_TRUE(tankSpy->calls.empty());
    EXPECT_EQ(wall->transform()->position().x, 4.f);
}

TEST_F(ContactsTest, IgnoredLayerPairsMakeNoContactAndTurningThemOffEndsOne) {
    BulletAndWall();
    bullet->layer = 8;
    wall->layer = 9;
    Physics2D::SetLayerCollision(8, 9, false);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    FlyBullet(20);
    EXPECT_TRUE(bulletSpy->calls.empty());

    // While ignored, the wall did not stop the bullet, which now sits near x 2 inside it. No code
    // moves it from here on, so each switch must start or end the contact within one step.
    Physics2D::SetLayerCollision(8, 9, true);
    engine.Step();
    EXPECT_EQ(bulletSpy->Count("collision-enter wall"), 1);
    Physics2D::SetLayerCollision(8, 9, false);
    engine.Step();
    EXPECT_EQ(bulletSpy->calls, (Calls{"collision-enter wall", "collision-exit wall"}));
}

// The zone stays on layer 0 while the tank goes 0, 7, 0. The overlap is allowed, ignored and
// allowed again without movement: enter, exit, enter.
TEST_F(ContactsTest, ChangingTheObjectLayerIsSeenAtTheNextStep) {
    auto* zone = Box("zone", {0, 0}, {2, 2}, true);
    auto* spy = zone->AddComponent<ContactSpy>();
    auto* tank = Box("tank", {0, 0}, {0.5f, 0.5f});
    Body(tank);
    Physics2D::SetLayerCollision(0, 7, false);
    engine.RunFrames(2);
    tank->layer = 7;
    engine.RunFrames(2);
    tank->layer = 0;
    engine.RunFrames(2);
    EXPECT_EQ(spy->calls.front(), "trigger-enter tank");
    EXPECT_EQ(spy->Count("trigger-enter tank"), 2);
    EXPECT_EQ(spy->Count("trigger-exit tank"), 1);
}

TEST_F(ContactsTest, RescalingATriggerThatStillOverlapsKeepsTheContact) {
    auto* pickup = Circle("pickup", {0, 0}, 0.5f, true);
    Body(pickup);
    auto* spy = pickup->AddComponent<ContactSpy>();
    auto* tank = Box("tank", {0.3f, 0}, {0.5f, 0.5f});
    Body(tank, RigidbodyType2D::Kinematic);
    for (int i = 0; i < 30; ++i) {
        // The scale climbs from 0.85 to 0.985 and drops back every ten steps, giving radii of
        // 0.425 to 0.4925. The tank's left edge is at 0.3 - 0.25 = 0.05, so every new shape still
        // overlaps it.
        float s = 0.85f + 0.15f * static_cast<float>(i % 10) / 10.f;
        pickup->transform()->SetLocalScale(Vector3(s, s, 1));
        engine.Step();
    }
    EXPECT_EQ(spy->Count("trigger-enter tank"), 1);
    EXPECT_EQ(spy->Count("trigger-exit tank"), 0);
    // Shrunk so far that it no longer reaches the tank: the rebuilt shape reports the exit.
    pickup->transform()->SetLocalScale(Vector3(0.02f, 0.02f, 1));
    engine.RunFrames(2);
    EXPECT_EQ(spy->Count("trigger-exit tank"), 1);
}

TEST_F(ContactsTest, TurningATriggerSolidExitsTheOverlapAndEntersAsACollision) {
    auto* zone = Box("zone", {0, 0}, {2, 2}, true);
    auto* spy = zone->AddComponent<ContactSpy>();
    auto* tank = Box("tank", {0.9f, 0}, {0.5f, 0.5f});
    Body(tank);
    engine.RunFrames(2);
    // The tank spans x 0.65 to 1.15 and the zone ends at 1, so they overlap at the moment the kind
    // of contact changes.
    zone->GetComponent<Collider2D>()->SetIsTrigger(false);
    engine.RunFrames(2);
    // Stays may fall between enter and exit, so only the first call is checked by index. This
    // assertion keeps that index in range.
    ASSERT_GE(spy->calls.size(), 3u);
    EXPECT_EQ(spy->calls[0], "trigger-enter tank");
    EXPECT_EQ(spy->Count("trigger-exit tank"), 1);
    EXPECT_EQ(spy->Count("collision-enter tank"), 1);
}

// The tank rests while the zone, which has no body, jumps onto it: the contact has to be found
// from the static side.
TEST_F(ContactsTest, StaticColliderMovedByCodeMeetsWhatIsThere) {
    auto* zone = Box("zone", {10, 0}, {1, 1}, true);
    auto* spy = zone->AddComponent<ContactSpy>();
    auto* tank = Box("tank", {0, 0}, {0.5f, 0.5f});
    Body(tank);
    engine.RunFrames(2);
    MoveTo(zone, {0, 0});
    engine.RunFrames(2);
    EXPECT_EQ(spy->Count("trigger-enter tank"), 1);
}

TEST_F(ContactsTest, NothingMovesAndNoContactBeginsAtTimeScaleZero) {
    auto* zone = Box("zone", {0, 0}, {1, 1}, true);
    auto* spy = zone->AddComponent<ContactSpy>();
    auto* tank = Box("tank", {-2, 0}, {0.5f, 0.5f});
    Body(tank)->SetVelocity({3, 0});
    Time::timeScale = 0;
    engine.RunFrames(60);
    // At normal speed 60 frames would carry the tank 3 units, into the zone. The comparison is
    // exact because no drift at all is allowed.
    EXPECT_EQ(At(tank).x, -2.f);
    // Placed inside the zone by code while paused: still no contact until time runs.
    MoveTo(tank, {0, 0});
    engine.RunFrames(10);
    EXPECT_TRUE(spy->calls.empty());
    Time::timeScale = 1;
    engine.Step();
    EXPECT_EQ(spy->Count("trigger-enter tank"), 1);
}

}  // namespace
