/*
 * Checks how cameras map world to screen, which camera counts as the main one, and how shakes
 * displace the view. The fixture supplies an engine, a camera and a 64 by 64 picture, whose centre
 * at pixel (32, 32) shows the point under the camera. Shakes change a separate offset on the
 * camera as frames pass, so the tests watch that offset and the transform side by side.
 */
#include "engine/render/camera_shaker.hpp"
#include "tests/engine/render/world_fixture.hpp"

namespace {
using CameraTest = WorldFixture;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenWithYUpInTheWorld) {
    cameraObject->transform()->SetPosition({10, 5, -10});
    struct Case {
        Vector3 world, screen;
    };
    // At 32 pixels per unit, half a unit left and down of the camera gives x = 32 - 16 and y = 32
    // + 16, because screen y grows downwards. The world z passes through unchanged, not as a
    // distance from the camera at -10.
    const Case cases[] = {
        {{10, 5, 0}, {32, 32, 0}},
        {{11, 5, 0}, {64, 32, 0}},
        {{10, 6, 0}, {32, 0, 0}},
        {{9.5f, 4.5f, 3}, {16, 48, 3}},
    };
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 32);
    for (const auto& c : cases) {
        Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-4f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-4f);
        EXPECT_EQ(s.z, c.screen.z);
        Vector3 back = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    Camera* other = GameObject::Create("Other")->AddComponent<Camera>();
    engine.Step();
    EXPECT_EQ(Camera::main(), camera);
    // Once the tagged camera is off, the untagged one takes over; with both off there is no main
    // camera, and callers get null.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other);
    other->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, TheMainCameraPositionAndBackgroundDecideTheFrame) {
    camera->backgroundColor = Color{0, 0, 1};
    AddSprite("right", Color::red(), {1, 0, 0});
    cameraObject->transform()->SetPosition({1, 0, 0});
    engine.Step();
    ExpectColor(Pixel(32, 32), Color::red(), "sprite centred under the camera");
    ExpectColor(Pixel(2, 2), Color{0, 0, 1}, "background");
}

TEST_F(CameraTest, ShakeMovesTheViewNotTheTransformAndSettles) {
    auto* shaker = cameraObject->AddComponent<CameraShaker>();
    engine.Step();
    EXPECT_EQ(CameraShaker::Instance(), shaker);
    ASSERT_GE(shaker->ShakePresets.size(), 1u);
    shaker->ShakePresets = {{"Bump", 0.5f, {0.2f, 0.2f}, 10, 2}};
    shaker->Shake(0);
    float largest = 0;
    for (int i = 0; i < 20; ++i) {
        engine.Step();
        largest = std::max(largest, camera->shakeOffset().magnitude());
        EXPECT_EQ(cameraObject->transform()->position(), Vector3{});
    }
    EXPECT_GT(largest, 0.05f);
    // Each axis may reach 0.2, so the longest offset is the diagonal, about 0.283.
    EXPECT_LE(largest, 0.2f * 1.4143f);
    // Brings the total to 35 frames, about 0.58 seconds, by which time the offset must be exactly
    // zero again.
    engine.RunFrames(15);
    EXPECT_FALSE(shaker->isShaking());
    EXPECT_EQ(camera->shakeOffset(), Vector2{});
    EXPECT_NEAR(camera->WorldToScreenPoint({}).x, 32, 1e-4f);
}

TEST_F(CameraTest, ShakesRunOnUnscaledTimeAndOverlap) {
    auto* shaker = cameraObject->AddComponent<CameraShaker>();
    // With game time stopped, the shakes can only progress and finish on unscaled time.
    Time::timeScale = 0;
    shaker->Shake("Explosion");
    shaker->Shake("ExplosionLight");
    EXPECT_EQ(shaker->activeShakes(), 2);
    engine.Step();
    EXPECT_GT(camera->shakeOffset().magnitude(), 0);
    engine.RunFrames(60);
    EXPECT_FALSE(shaker->isShaking());
}

TEST_F(CameraTest, UnknownPresetsAreReportedAndIgnored) {
    auto* shaker = cameraObject->AddComponent<CameraShaker>();
    LogCapture log;
    shaker->Shake("Earthquake");
    // The size is the first index past the end; together with -1 it tests both sides of the valid
    // range.
    shaker->Shake(static_cast<int>(shaker->ShakePresets.size()));
    shaker->Shake(-1);
    EXPECT_FALSE(shaker->isShaking());
    EXPECT_EQ(log.Count("Shake preset not found: Earthquake"), 1);
    EXPECT_EQ(log.CountContaining("Shake preset index out of range"), 2);
}
}  // namespace
