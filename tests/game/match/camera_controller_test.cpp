/*
 * Runs one frame of a camera with the controller attached and compares its size with the authored
 * 8 times a factor for the screen.
 */
#include "game/match/camera_controller.hpp"

#include <gtest/gtest.h>

#include "engine/render/render_system.hpp"

namespace {
struct ScreenCase {
    int width, height;
    float factor;
};

class CameraControllerTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CameraControllerTest, FitsTheOrthographicSizeToTheScreen) {
    Engine engine;
    engine.System<RenderSystem>().SetScreenSize(GetParam().width, GetParam().height);
    GameObject* object = GameObject::Create("Main Camera");
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = 8;
    object->AddComponent<CameraController>();
    engine.Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8 * GetParam().factor) << GetParam().width << " x " << GetParam().height;
}

// The factors equal the smallest of 1, 1920 / width and 1080 / height: 2048 x 1536 gives 1080 /
// 1536 = 0.703125, while 1440 x 1080, the same shape, keeps 1.
INSTANTIATE_TEST_SUITE_P(Screens, CameraControllerTest,
                         ::testing::Values(ScreenCase{2400, 1080, 0.8f}, ScreenCase{1920, 1080, 1.f},
                                           ScreenCase{1280, 720, 1.f}, ScreenCase{1440, 1080, 1.f},
                                           ScreenCase{2048, 1536, 0.703125f}));
}  // namespace
