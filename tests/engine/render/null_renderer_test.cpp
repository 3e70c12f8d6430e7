/*
 * Renders and measures through a renderer that keeps no picture, and checks that the rest of the
 * engine still gets sizes, draw counts and text metrics from it. SetUp hands the renderer to the
 * render system and adds a tagged camera, so that a stepped frame has a view to draw.
 */
#include <gtest/gtest.h>

#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {
class NullRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        rs.SetRenderer(std::make_unique<NullRenderer>(1280, 720));
        GameObject* eye = GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<Camera>();
    }
    Renderer& out() { return *rs.renderer(); }

    Engine engine;
    // Must stay below the engine, because members are initialised in order and this one asks the
    // engine for its system.
    RenderSystem& rs = engine.System<RenderSystem>();
};

TEST_F(NullRendererTest, DrawsTheWholeFrameWithoutEverPaintingAPicture) {
    int painted = 0;
    // The texture holds a painting function instead of pixels; the counter shows when it is really
    // called.
    auto texture = std::make_shared<Texture>(8, 8, [&] {
        ++painted;
        return std::vector<std::uint8_t>(8 * 8 * 4, 255);
    });
    GameObject* dot = GameObject::Create("Dot");
    dot->AddComponent<SpriteRenderer>(Sprite::Create("dot", texture));
    engine.Step();
    EXPECT_EQ(out().counts().copies, 1);
    EXPECT_EQ(out().counts().textureSwitches, 1);
    EXPECT_EQ(painted, 0);
    EXPECT_FALSE(texture->isPainted());
    // Its pixels are still there for whoever asks.
    EXPECT_EQ(texture->rgba().size(), 8u * 8 * 4);
    EXPECT_EQ(painted, 1);
}

TEST_F(NullRendererTest, KeepsItsSizeAndLogicalSizeAndIsNoWindow) {
    EXPECT_TRUE(out().isOffscreen());
    EXPECT_EQ(rs.screenWidth(), 1280);
    out().SetLogicalSize(640, 360);
    EXPECT_EQ(out().width(), 640);
    EXPECT_EQ(out().height(), 360);
    // Zero by zero drops the logical size and brings back the real 1280 by 720.
    out().SetLogicalSize(0, 0);
    EXPECT_EQ(out().height(), 720);
}

TEST_F(NullRendererTest, SavesNoScreenshotAndSaysWhy) {
    LogCapture log;
    EXPECT_FALSE(rs.SaveScreenshot("/tmp/never.png"));
    EXPECT_TRUE(log.Contains("Cannot save screenshot /tmp/never.png: the null renderer keeps no picture"));
    EXPECT_EQ(out().ReadPixel(0, 0), Color::clear());
}

TEST_F(NullRendererTest, MeasuresAndWrapsTextWithFixedMetrics) {
    TextStyle style;
    style.size = 20;
    // Five characters at 11 wide make 55, and the line is 24 high: 0.55 and 1.2 times the font
    // size.
    EXPECT_EQ(out().MeasureText("Lv 10", style), Vector2(55, 24));
    style.wrap = true;
    // "tap", "to", "start": the widest line is the last word.
    EXPECT_EQ(out().MeasureText("tap to start", style, 40), Vector2(55, 72));
}

TEST_F(NullRendererTest, ClippedAwayDrawingIsNotPassedOn) {
    out().PushClip({0, 0, 10, 10});
    // The two clips share no area, so the first fill is dropped. After one pop the outer clip
    // holds alone and the second fill counts.
    out().PushClip({20, 20, 10, 10});
    out().FillRect({0, 0, 64, 64}, Color::white());
    out().PopClip();
    out().FillRect({0, 0, 64, 64}, Color::white());
    out().PopClip();
    EXPECT_EQ(out().counts().boxes, 1);
}
}  // namespace
