/*
 * Feeds hand-built SDL events into an InputSystem and checks the key, pointer and stick state that
 * comes out. The fixture turns SDL polling off so that the events passed to Send are the input
 * under test, and a listener collects pointer events in a vector. Sent events are followed by
 * BeginFrame before the results are read, so a new test should keep that order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_system.hpp"

namespace {
class SdlTranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.SetPollSdlEvents(false);
        input.SetScreenSize({1000, 600});
        input.OnPointer.AddListener([&](const PointerEvent& e) { pointers.push_back(e); });
    }
    void Send(const SDL_Event& e) { input.HandleSdlEvent(e); }
    static SDL_Event Key(SDL_Keycode sym, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    InputSystem input;
    std::vector<PointerEvent> pointers;
};
}  // namespace

TEST_F(SdlTranslationTest, KeysMapToGameKeysAndRepeatsAreIgnored) {
    struct Case {
        SDL_Keycode sym;
        KeyCode key;
    };
    const Case cases[] = {
        {SDLK_w, KeyCode::W},           {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_SPACE, KeyCode::Space},
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_KP_ENTER, KeyCode::Return}};
    for (const Case& c : cases) {
        Send(Key(c.sym, true));
        // A frame runs between press and release, so GetKeyDown sees the press on its own frame
        // and GetKey can then be checked for the held state.
        input.BeginFrame(0);
        EXPECT_TRUE(input.GetKeyDown(c.key)) << c.sym;
        Send(Key(c.sym, false, true));  // a stray repeat flag must not release it
        input.BeginFrame(0);
        EXPECT_TRUE(input.GetKey(c.key)) << c.sym;
        Send(Key(c.sym, false));
        input.BeginFrame(0);
        EXPECT_FALSE(input.GetKey(c.key)) << c.sym;
    }
}

TEST_F(SdlTranslationTest, TouchAndMouseGiveTheSamePointerEventsWithoutDoubles) {
    // Finger coordinates are fractions of the screen: with the fixture's 1000 x 600, (0.25, 0.5)
    // becomes (250, 300), the same point the mirrored mouse press carries.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 4;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    Send(finger);
    // SDL mirrors the touch as a mouse press marked with SDL_TOUCH_MOUSEID; that copy is dropped.
    Send(MouseButton(true, 250, 300, SDL_TOUCH_MOUSEID));
    // The right button must add no pointer event. Four presses are sent, and the two expected
    // events are the finger and the left button.
    Send(MouseButton(true, 800, 100, 0, SDL_BUTTON_RIGHT));
    Send(MouseButton(true, 800, 100));
    input.BeginFrame(0);
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_EQ(pointers[0].pointerId, 4);
    EXPECT_EQ(pointers[0].position, (Vector2{250, 300}));
    EXPECT_EQ(pointers[1].pointerId, PointerEvent::MousePointerId);
    EXPECT_EQ(pointers[1].position, (Vector2{800, 100}));
    EXPECT_TRUE(input.Stick().IsDragging());
}

TEST_F(SdlTranslationTest, WindowMappingAppliesToMouseAndLosingFocusReleases) {
    // The mapping runs before the position reaches listeners: the press at (400, 200) arrives as
    // (200, 100).
    input.SetWindowMapping([](Vector2 p) { return p * 0.5f; });
    Send(MouseButton(true, 400, 200));
    input.BeginFrame(0);
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0].position, (Vector2{200, 100}));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);  // a window that never had focus cannot lose it (a bare X server sends this at start)
    input.BeginFrame(0);
    EXPECT_TRUE(input.AnyPointerDown());
    // Once focus has been gained, the same loss event counts and releases the held button and the
    // stick, with no button-up event sent.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Send(focus);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    input.BeginFrame(0);
    EXPECT_FALSE(input.AnyPointerDown());
    EXPECT_FALSE(input.Stick().IsDragging());
}

TEST_F(SdlTranslationTest, GamepadStickYIsFlippedToPointUp) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's vertical axis is negative upwards, hence the flip. The range is lopsided too: 32768 /
    // 32767 is about 1.00003, which EXPECT_FLOAT_EQ would reject, so the result has to land on 1
    // itself.
    axis.caxis.value = -32768;  // pushed away from the player
    Send(axis);
    input.BeginFrame(0);
    EXPECT_FLOAT_EQ(input.Stick().Direction().y, 1.f);
}

TEST_F(SdlTranslationTest, FiltersSeeEventsFirstAndCanSwallowThem) {
    int seen = 0;
    // Returning true swallows the event. Both presses pass through the filter, so seen reaches 2,
    // but W stops there and only D becomes a held key.
    input.AddSdlEventFilter([&](const SDL_Event& e) {
        ++seen;
        return e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_w;
    });
    Send(Key(SDLK_w, true));
    Send(Key(SDLK_d, true));
    input.BeginFrame(0);
    EXPECT_EQ(seen, 2);
    EXPECT_FALSE(input.GetKey(KeyCode::W));
    EXPECT_TRUE(input.GetKey(KeyCode::D));
}
