/*
 * Runs the engine with a real SDL window and checks what passes between the two: fullscreen size,
 * the close button and the Escape key. The fixture opens a 640 by 360 window, hands it to the
 * render system and runs a few frames; the tests then change the window or push SDL events and
 * step the engine to see the effect.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/core/core.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "tests/window/x_server_size.hpp"

namespace {
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        auto window = SdlRenderer::OpenWindow("Tank Battle test", 640, 360);
        ASSERT_NE(window, nullptr);
        // The id and the raw pointer are taken before the move, which leaves `window` null. The
        // render system owns the renderer from then on, so `renderer` is valid only until
        // SetRenderer replaces it.
        windowId = SDL_GetWindowID(window->window());
        renderer = window.get();
        engine.System<RenderSystem>().SetRenderer(std::move(window));
        engine.System<InputSystem>();
        engine.RunFrames(3);
    }
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    Engine engine;
    Uint32 windowId = 0;
    SdlRenderer* renderer = nullptr;
};

// Regression: with nobody answering the fullscreen request, SDL drew for the display's size into a
// window that kept its old one: the picture was shifted and the HUD off screen until a resize.
TEST_F(WindowTest, FullscreenFillsTheDisplayAndGoesBackEvenWithoutAWindowManager) {
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(renderer->window()), &display), 0);
    // On a display of 640 by 360 fullscreen and windowed sizes would be equal and the test would
    // prove nothing; being larger on one axis is enough to run it.
    if (display.w <= 640 && display.h <= 360) GTEST_SKIP() << "the display is no larger than the window";
    renderer->SetFullscreen(true);
    engine.RunFrames(10);
    EXPECT_TRUE(renderer->isFullscreen());
    SDL_Rect shown = ServerSize(renderer->window());
    EXPECT_EQ(shown.w, display.w);
    EXPECT_EQ(shown.h, display.h);
    EXPECT_EQ(renderer->width(), shown.w) << "the picture is drawn for the window as it is";
    EXPECT_EQ(renderer->height(), shown.h);

    renderer->SetFullscreen(false);
    engine.RunFrames(10);
    EXPECT_FALSE(renderer->isFullscreen());
    shown = ServerSize(renderer->window());
    EXPECT_EQ(shown.w, 640);
    EXPECT_EQ(shown.h, 360);
    EXPECT_EQ(renderer->width(), 640);
}

TEST_F(WindowTest, ClosesCleanlyFromItsCloseButton) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = windowId;
    Push(close);
    engine.Step();
    EXPECT_TRUE(engine.QuitRequested());
    // Destroys the window within the test; `renderer` must not be used after this.
    engine.System<RenderSystem>().SetRenderer(nullptr);
}

TEST_F(WindowTest, EscapeIsTheBackKey) {
    // Counting, rather than setting a flag, also catches one key press being reported twice.
    int backs = 0;
    engine.System<InputSystem>().OnBack.AddListener([&] { ++backs; });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    key.key.windowID = windowId;
    Push(key);
    engine.Step();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(engine.QuitRequested());
}
}  // namespace
