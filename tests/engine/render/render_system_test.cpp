/*
 * Steps the engine with sprites and overlays in the scene and reads back pixels to check what the
 * render system draws and in which order. Renderers join its draw list when enabled and leave it
 * when disabled, deactivated or destroyed, so the tests change an object, step once and look at
 * the centre of the 64 by 64 picture. The last test runs without a renderer, where screen sizes
 * must still reach cameras.
 */
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "tests/engine/render/world_fixture.hpp"

namespace {
using RenderSystemTest = WorldFixture;

TEST_F(RenderSystemTest, HigherSortingOrdersDrawOnTopAndTiesKeepTheirEnableOrder) {
    SpriteRenderer* red = AddSprite("red", Color::red(), {}, 1);
    SpriteRenderer* blue = AddSprite("blue", Color{0, 0, 1}, {}, 0);
    engine.Step();
    ExpectColor(Pixel(32, 32), Color::red(), "order 1 over order 0");
    red->sortingOrder = -1;
    engine.Step();
    ExpectColor(Pixel(32, 32), Color{0, 0, 1}, "order 0 over order -1");
    // Red was enabled first, so at equal orders it lies below; changing its order must not count
    // as a new arrival.
    red->sortingOrder = 0;
    engine.Step();
    ExpectColor(Pixel(32, 32), Color{0, 0, 1}, "equal orders: the later enabled on top");
    blue->gameObject()->SetActive(false);
    engine.Step();
    ExpectColor(Pixel(32, 32), Color::red(), "an inactive object is not drawn");
    red->SetEnabled(false);
    engine.Step();
    ExpectColor(Pixel(32, 32), Color::black(), "a disabled renderer is not drawn");
}

TEST_F(RenderSystemTest, DestroyedRenderersLeaveTheDrawList) {
    SpriteRenderer* r = AddSprite("gone", Color::red());
    engine.Step();
    EXPECT_EQ(rs.worldRendererCount(), 1u);
    Destroy(r->gameObject());
    engine.Step();
    EXPECT_EQ(rs.worldRendererCount(), 0u);
    // A further frame after the removal shows that drawing works with an empty list.
    engine.Step();
    ExpectColor(Pixel(32, 32), Color::black(), "nothing left");
}

TEST_F(RenderSystemTest, TemplatesAreNotDrawnButTheirCopiesAre) {
    GameObject* proto = Templates::Create("Prefabs/Dot", "Dot");
    proto->AddComponent<SpriteRenderer>(Solid(Color::green()));
    engine.Step();
    ExpectColor(Pixel(32, 32), Color::black(), "template alone");
    Instantiate(proto, Vector3{0.5f, 0, 0}, Vector3{});
    engine.Step();
    // Half a unit at 32 pixels per unit moves the centre from 32 to 48.
    ExpectColor(Pixel(48, 32), Color::green(), "the copy, half a unit right");
}

TEST_F(RenderSystemTest, OverlaysDrawAboveTheWorldInTheirOrder) {
    AddSprite("world", Color::red());
    std::vector<int> calls;
    // Added in reverse of their orders, so the recorded calls prove that the order decides and not
    // the time of adding.
    rs.AddOverlay(
        [&](Renderer& r) {
            calls.push_back(2);
            r.FillRect({0, 0, 30, 64}, Color{0, 0, 1});
        },
        2);
    int first = rs.AddOverlay(
        [&](Renderer& r) {
            calls.push_back(1);
            r.FillRect({0, 0, 64, 64}, Color::green());
        },
        1);
    engine.Step();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // The upper overlay reaches only to x = 30, so pixel 26 shows it and pixel 35 shows the one
    // below.
    ExpectColor(Pixel(26, 32), Color{0, 0, 1}, "the higher overlay wins");
    ExpectColor(Pixel(35, 32), Color::green(), "the lower overlay covers the world");
    // Removal goes by the number AddOverlay returned; the other overlay stays but does not reach
    // pixel 35.
    rs.RemoveOverlay(first);
    engine.Step();
    ExpectColor(Pixel(35, 32), Color::red(), "the world shows again");
}

TEST_F(RenderSystemTest, ARequestedScreenshotSavesTheNextFrame) {
    AddSprite("world", Color::red());
    std::string path = (std::filesystem::temp_directory_path() / "tb_render_request.png").string();
    // A file left by an earlier run would let the load below succeed without a new save.
    std::remove(path.c_str());
    LogCapture log;
    rs.RequestScreenshot(path);
    engine.Step();
    EXPECT_EQ(log.Count("Screenshot saved: " + path), 1);
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 64);
    SDL_FreeSurface(s);
    // The request serves one frame, so the count of saved messages must not grow here.
    engine.Step();
    EXPECT_EQ(log.Count("Screenshot saved: " + path), 1);
    std::remove(path.c_str());
}

// Uses a bare engine instead of the world fixture, since the fixture would bring a renderer along.
TEST(RenderSystemWithoutRenderer, DrawsNothingAndGivesCamerasTheSetScreenSize) {
    Engine engine;
    auto& rs = engine.System<RenderSystem>();
    EXPECT_EQ(rs.screenWidth(), 1920);
    rs.SetScreenSize(2400, 1080);
    Camera* cam = GameObject::Create("cam")->AddComponent<Camera>();
    engine.Step();
    // The camera takes its pixel size from the render system, so the size set before it was
    // created arrives here.
    EXPECT_EQ(cam->pixelWidth(), 2400);
    EXPECT_EQ(cam->pixelHeight(), 1080);
    EXPECT_NEAR(cam->aspect(), 2400.f / 1080.f, 1e-6f);
    LogCapture log;
    EXPECT_FALSE(rs.SaveScreenshot("x.png"));
    EXPECT_TRUE(log.Contains("no renderer"));
}
}  // namespace
