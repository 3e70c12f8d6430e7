/*
 * Draws the example scene into an off-screen renderer and reads pixels back to see that each kind
 * of drawing is where it should be. The fixture builds the scene anew for each test and runs two
 * frames before anything is read. One test compares single points with a colour table, and the
 * other counts bright pixels where the label stands. Moving or recolouring something in the scene
 * means updating the matching table row.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/art/drawing_example.hpp"
#include "engine/core/core.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_renderer.hpp"

namespace {
// The documented drawing example, drawn off-screen at 1280 × 720. Setting TB_WRITE_DRAWING_EXAMPLE
// to a path also saves the frame there (that is how docs/drawing-example.png is made).
class DrawingExampleTest : public ::testing::Test {
protected:
    // The renderer has to be in place before the scene is built and drawn. If it could not be
    // created, the assertion ends the setup and the test body is skipped.
    void SetUp() override {
        engine.System<InputSystem>().SetPollSdlEvents(false);
        rs.SetRenderer(SdlRenderer::CreateOffscreen(1280, 720));
        ASSERT_TRUE(rs.renderer());
        DrawingExample::Build();
        engine.RunFrames(2);
        if (const char* path = std::getenv("TB_WRITE_DRAWING_EXAMPLE")) rs.SaveScreenshot(path);
    }
    Engine engine;
    // Declared after `engine` because it is initialised from it, and members are set up in
    // declaration order.
    RenderSystem& rs = engine.System<RenderSystem>();
};

struct Probe {
    const char* what;
    int x, y;
    unsigned rgb;
};

// Points on flat parts of the pictures, away from edges and particles; colours as in the docs image.
const Probe Probes[] = {
    {"floor tile", 690, 315, 0x38505C},
    {"sliced wall face", 550, 220, 0x86949E},
    {"crate plank", 880, 150, 0xC78847},
    {"player tank hull", 238, 440, 0x4BA44E},
    {"elite tank turret", 1060, 348, 0x4FB354},
    {"boss tank body", 940, 530, 0xA93D45},
    {"heal pickup cross", 550, 637, 0xFFFFFF},
    {"laser beam core", 445, 457, 0xFFD8DE},
    {"floor switch lamp", 370, 622, 0xFF6A80},
    {"level ribbon", 640, 60, 0xF59E2B},
    {"pause icon", 48, 52, 0xFFFFFF},
    {"radial fill, filled part", 70, 125, 0x9BA7AD},
    {"radial fill, empty part", 40, 125, 0x3E5865},
    {"health bar fill", 1050, 44, 0x3CCB6C},
    {"health bar trail", 1170, 44, 0xFFFFFF},
    {"health bar back", 1225, 44, 0x1E292F},
    {"filled star", 1058, 250, 0xDDB55A},
    {"empty star", 1200, 255, 0x1A2328},
    {"stick knob", 190, 550, 0xF0F3F5},
    {"fire button", 1170, 660, 0xC4443C},
};

TEST_F(DrawingExampleTest, ProbesFindEachKindOfDrawingInPlace) {
    for (const Probe& p : Probes) {
        Color got = rs.renderer()->ReadPixel(p.x, p.y);
        Color want = Color::Hex(p.rgb);
        // A difference of 0.08 per channel is about 20 steps out of 255, which leaves room for
        // small differences in blending and rounding.
        EXPECT_NEAR(got.r, want.r, 0.08f) << p.what;
        EXPECT_NEAR(got.g, want.g, 0.08f) << p.what;
        EXPECT_NEAR(got.b, want.b, 0.08f) << p.what;
    }
}

TEST_F(DrawingExampleTest, TheLabelTextIsDrawnOnTheRibbon) {
    int light = 0;
    for (int y = 30; y < 60; ++y)
        for (int x = 560; x < 720; ++x)
            if (rs.renderer()->ReadPixel(x, y).b > 0.9f) ++light;
    // The area holds 160 × 30 = 4800 pixels. The ribbon's own colour in the table, 0xF59E2B, has a
    // blue part of about 0.17, far below the 0.9 limit, so plain ribbon adds nothing to the count.
    EXPECT_GT(light, 100);
}
}  // namespace
