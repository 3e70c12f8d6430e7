/*
 * Runs rigid bodies and colliders through simulated frames and compares what the transform, the
 * body, contact callbacks and raycasts report about the same object. Objects come from the
 * fixture's helpers, and a test moves time forward itself by calling Step or RunFrames, so state
 * can be checked before and after a known number of frames. The expected numbers treat sixty
 * frames at normal time scale as one second, so a distance is speed times frames divided by sixty.
 */
#include "tests/engine/physics/physics_fixture.hpp"

namespace {

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, VelocityMovesTheTransformAndAngularVelocityIsInDegrees) {
    auto* tank = Box("tank", {1, 2}, {0.5f, 0.5f});
    auto* rb = Body(tank);
    rb->SetVelocity({1.5f, 0});
    // Any damping would leave the turn short of 20 degrees after one second, so it is switched off
    // first.
    rb->SetAngularDrag(0);
    rb->SetAngularVelocity(20);
    // One second at 1.5 units per second takes x from 1 to 2.5.
    engine.RunFrames(60);
    EXPECT_NEAR(At(tank).x, 2.5f, 1e-3f);
    EXPECT_NEAR(At(tank).y, 2.f, 1e-5f);
    EXPECT_NEAR(tank->transform()->rotationZ(), 20.f, 0.05f);
    EXPECT_NEAR(rb->angularVelocity(), 20.f, 0.05f);
    EXPECT_NEAR(rb->rotation(), 20.f, 0.05f);
}

TEST_F(RigidbodyTest, TransformSetByCodeMovesTheBodyBeforeTheNextStep) {
    auto* bullet = Circle("bullet", {0, 0}, 0.05f);
    auto* rb = Body(bullet);
    // Gives the body a settled place at the origin, so the transform writes below must override a
    // position that physics already holds.
    engine.Step();
    MoveTo(bullet, {5, 3});
    bullet->transform()->SetRotationZ(90);
    engine.Step();
    EXPECT_NEAR(rb->position().x, 5.f, 1e-5f);
    EXPECT_NEAR(rb->position().y, 3.f, 1e-5f);
    EXPECT_NEAR(rb->rotation(), 90.f, 1e-3f);
    // The ray climbs along x = 5 from y = 0 to 10, so it hits only if the collider followed the
    // transform to (5, 3).
    EXPECT_TRUE(Physics2D::Raycast({5, 0}, {0, 1}, 10));
}

TEST_F(RigidbodyTest, NothingMovesAtTimeScaleZero) {
    auto* tank = Box("tank", {0, 0}, {0.5f, 0.5f});
    auto* rb = Body(tank);
    rb->SetVelocity({3, 0});
    rb->SetAngularVelocity(90);
    Time::timeScale = 0;
    engine.RunFrames(30);
    EXPECT_EQ(At(tank), Vector2(0, 0));
    EXPECT_EQ(tank->transform()->rotationZ(), 0.f);
    // Thirty frames at double speed are one second of game time: 3 units, provided the velocity
    // outlived the freeze.
    Time::timeScale = 2;
    engine.RunFrames(30);
    EXPECT_NEAR(At(tank).x, 3.f, 1e-3f);
}

TEST_F(RigidbodyTest, MovePositionArrivesAfterOneStepAndLeavesNoVelocity) {
    auto* agent = Box("agent", {0, 0}, {0.5f, 0.5f});
    auto* rb = Body(agent, RigidbodyType2D::Kinematic);
    rb->MovePosition({1, 0.5f});
    engine.Step();
    EXPECT_NEAR(At(agent).x, 1.f, 1e-4f);
    EXPECT_NEAR(At(agent).y, 0.5f, 1e-4f);
    EXPECT_EQ(rb->velocity(), Vector2(0, 0));
    // If the motion that carried the body here were kept as velocity, this second step would take
    // it on to x = 2.
    engine.Step();
    EXPECT_NEAR(At(agent).x, 1.f, 1e-4f);
}

TEST_F(RigidbodyTest, SettersOnTheBodyMoveTransformAndBodyTogether) {
    auto* tank = Box("tank", {0, 0}, {0.5f, 0.5f});
    auto* rb = Body(tank);
    rb->SetPosition({2, 1});
    rb->SetRotation(45);
    // No step has run since the setters, so both views must agree immediately.
    EXPECT_EQ(At(tank), Vector2(2, 1));
    EXPECT_NEAR(tank->transform()->rotationZ(), 45.f, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 45.f, 1e-4f);
    EXPECT_TRUE(Physics2D::Raycast({2, -5}, {0, 1}, 10));
}

TEST_F(RigidbodyTest, DynamicBodiesPushEachOtherAndStopAtStaticWalls) {
    Box("wall", {3, 0}, {1, 4});
    auto* tank = Box("tank", {0, 0}, {0.5f, 0.5f});
    auto* rb = Body(tank);
    rb->SetFreezeRotation(true);
    // The velocity is renewed before each step because contact with the wall takes it away. 120
    // steps at 2 units per second would cover 4 units, well past the wall.
    for (int i = 0; i < 120; ++i) {
        rb->SetVelocity({2, 0});
        engine.Step();
    }
    // Resting against the wall's face at 2.5 (Box2D keeps a skin of about 0.01 on boxes).
    EXPECT_NEAR(At(tank).x, 2.25f, 0.03f);
    EXPECT_EQ(tank->transform()->rotationZ(), 0.f);
}

TEST_F(RigidbodyTest, DragSlowsTheBodyAndGravityScalesWorldGravity) {
    auto* a = Box("a", {0, 0}, {0.5f, 0.5f});
    auto* ra = Body(a);
    ra->SetDrag(2);
    ra->SetVelocity({2, 0});
    auto* b = Box("b", {0, 5}, {0.5f, 0.5f});
    auto* rbB = Body(b);
    rbB->SetGravityScale(2);
    Physics2D::SetGravity({0, -1});
    engine.RunFrames(60);
    EXPECT_LT(ra->velocity().x, 0.5f);
    EXPECT_GT(ra->velocity().x, 0.f);
    // One second of gravity -1 at scale 2 gives -2, while the other body, given no scale here,
    // must stay level under the same gravity.
    EXPECT_NEAR(rbB->velocity().y, -2.f, 0.01f);
    EXPECT_NEAR(ra->velocity().y, 0.f, 1e-6f);
}

TEST_F(RigidbodyTest, BodyThatLeavesPhysicsComesBackAtRestWhereItsTransformIs) {
    auto* tank = Box("tank", {0, 0}, {0.5f, 0.5f});
    auto* rb = Body(tank);
    rb->SetVelocity({3, 0});
    engine.RunFrames(10);
    tank->SetActive(false);
    // Moved while inactive: on return the body must start from this place, not from x = 0.5 where
    // it stopped, and without its old speed.
    MoveTo(tank, {-4, 0});
    tank->SetActive(true);
    engine.RunFrames(10);
    EXPECT_EQ(rb->velocity(), Vector2(0, 0));
    EXPECT_EQ(At(tank), Vector2(-4, 0));
}

TEST_F(RigidbodyTest, ChangingTheBodyTypeKeepsATouchingTriggerAndStaticEndsIt) {
    auto* zone = Box("zone", {0, 0}, {2, 2}, true);
    auto* spy = zone->AddComponent<ContactSpy>();
    auto* tank = Box("tank", {0, 0}, {0.5f, 0.5f});
    auto* rb = Body(tank);
    engine.RunFrames(2);
    // Both changes happen between frames while the boxes overlap, so a body rebuilt carelessly
    // would show up as an exit event.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    engine.RunFrames(2);
    EXPECT_EQ(spy->Count("trigger-exit tank"), 0);
    // The zone has no body of its own, and Box2D makes no contacts between two static bodies, so
    // the overlap ends with one exit.
    rb->SetBodyType(RigidbodyType2D::Static);
    engine.RunFrames(2);
    EXPECT_EQ(spy->Count("trigger-enter tank"), 1);
    EXPECT_EQ(spy->Count("trigger-exit tank"), 1);
}

TEST_F(RigidbodyTest, BodyAddedAfterItsColliderCarriesItAndRemovingItLeavesItStatic) {
    auto* tank = Box("tank", {0, 0}, {0.5f, 0.5f});
    engine.Step();
    EXPECT_EQ(tank->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
    auto* rb = Body(tank);
    rb->SetVelocity({3, 0});
    engine.RunFrames(20);
    EXPECT_EQ(tank->GetComponent<Collider2D>()->attachedRigidbody(), rb);
    EXPECT_NEAR(At(tank).x, 1.f, 1e-3f);
    Destroy(rb);
    engine.RunFrames(2);
    EXPECT_EQ(tank->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
    // The collider must outlive its body and stay where the body carried it, at x = 1.
    EXPECT_TRUE(Physics2D::Raycast({1, -5}, {0, 1}, 10));
}

TEST_F(RigidbodyTest, TemplateStaysOutOfPhysicsAndItsCopiesCollide) {
    GameObject* bulletTemplate = Templates::Create("Prefabs/TestBullet");
    auto* circle = bulletTemplate->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.1f);
    bulletTemplate->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    bulletTemplate->AddComponent<ContactSpy>();
    EXPECT_FALSE(Physics2D::Raycast({0, -5}, {0, 1}, 10));

    Box("wall", {2, 0}, {1, 1});
    GameObject* copy = Instantiate(bulletTemplate, Vector3(0, 0, 0), Vector3());
    copy->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    // The wall's face is at 1.5 and the radius 0.1, so contact comes at x = 1.4, after about 28
    // frames at 3 units per second.
    engine.RunFrames(40);
    EXPECT_EQ(copy->GetComponent<ContactSpy>()->Count("collision-enter wall"), 1);
    EXPECT_TRUE(bulletTemplate->GetComponent<ContactSpy>()->calls.empty());
}

}  // namespace
