#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_system.hpp"

namespace {
constexpr float Frame = 1.f / 60.f;

// A 1000 x 600 screen: the stick's zone is x < 500, the fire button sits at the bottom right.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.SetPollSdlEvents(false);
        input.SetScreenSize({1000, 600});
        input.Stick().Radius = 100;
        input.Fire().SetScreenArea({850, 450}, {100, 100});
    }
    void Frame_() { input.BeginFrame(Frame); }
    Vector3 Direction() { return input.Stick().Direction(); }

    InputSystem input;
};

void ExpectNear(Vector3 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_EQ(actual.z, 0.f);
}
}  // namespace

TEST_F(ControlsTest, DragOnTheLeftMovesTheStickWithScreenYFlippedAndLengthCapped) {
    input.InjectPointerDown({200, 300});
    Frame_();
    EXPECT_TRUE(input.Stick().IsFingerDown());
    EXPECT_EQ(input.Stick().Origin(), (Vector2{200, 300}));
    ExpectNear(Direction(), {0, 0});

    struct Case {
        Vector2 finger;
        Vector2 direction;
        Vector2 knob;
    };
    const Case cases[] = {
        {{250, 300}, {0.5f, 0}, {250, 300}},      // half the radius to the right
        {{200, 240}, {0, 0.6f}, {200, 240}},      // up the screen is up in the world
        {{200, 700}, {0, -1}, {200, 400}},        // beyond the radius: capped, knob stays on the rim
        {{500, 700}, {0.6f, -0.8f}, {260, 380}},  // diagonal beyond the rim keeps its heading
    };
    for (const Case& c : cases) {
        input.InjectPointerMove(c.finger);
        Frame_();
        ExpectNear(Direction(), c.direction);
        EXPECT_NEAR(input.Stick().KnobPosition().x, c.knob.x, 1e-3f);
        EXPECT_NEAR(input.Stick().KnobPosition().y, c.knob.y, 1e-3f);
    }

    input.InjectPointerUp({500, 700});
    Frame_();
    EXPECT_FALSE(input.Stick().IsFingerDown());
    ExpectNear(Direction(), {0, 0});
}

TEST_F(ControlsTest, DragThatStartsOnTheRightHalfLeavesTheStickAlone) {
    input.InjectPointerDown({600, 300});
    input.InjectPointerMove({100, 300});
    Frame_();
    EXPECT_FALSE(input.Stick().IsFingerDown());
    EXPECT_FALSE(input.Stick().IsDragging());
    ExpectNear(Direction(), {0, 0});
    // A second finger on the left still takes the stick while the first one is held.
    input.InjectPointerDown({100, 300}, 7);
    input.InjectPointerMove({100, 250}, 7);
    Frame_();
    ExpectNear(Direction(), {0, 0.5f});
}

TEST_F(ControlsTest, KeysGiveUnitDirectionsWithDiagonalsNormalised) {
    const float d = 0.70710678f;
    struct Case {
        std::vector<KeyCode> held;
        Vector2 direction;
        bool fingerDown;
    };
    const Case cases[] = {
        {{KeyCode::W}, {0, 1}, true},
        {{KeyCode::DownArrow}, {0, -1}, true},
        {{KeyCode::W, KeyCode::D}, {d, d}, true},
        {{KeyCode::LeftArrow, KeyCode::S}, {-d, -d}, true},
        {{KeyCode::A, KeyCode::RightArrow}, {0, 0}, false},  // opposite keys cancel out
        {{KeyCode::W, KeyCode::UpArrow}, {0, 1}, true},      // the same way twice is not faster
    };
    for (const Case& c : cases) {
        for (KeyCode k : c.held) input.InjectKey(k, true);
        Frame_();
        ExpectNear(Direction(), c.direction);
        EXPECT_EQ(input.Stick().IsFingerDown(), c.fingerDown);
        for (KeyCode k : c.held) input.InjectKey(k, false);
        Frame_();
        EXPECT_FALSE(input.Stick().IsFingerDown());
    }
}

TEST_F(ControlsTest, GamepadStickHasADeadZoneAndRescalesBeyondIt) {
    struct Case {
        Vector2 raw;
        Vector2 direction;
    };
    const Case cases[] = {
        {{0.15f, 0.1f}, {0, 0}},  // inside the 0.2 dead zone
        {{0.6f, 0}, {0.5f, 0}},   // (0.6 - 0.2) / 0.8
        {{0, -1}, {0, -1}},
        {{1, 1}, {0.70710678f, 0.70710678f}},  // a square gate's corner is capped at length 1
    };
    for (const Case& c : cases) {
        input.InjectGamepadAxis(GamepadAxis::LeftX, c.raw.x);
        input.InjectGamepadAxis(GamepadAxis::LeftY, c.raw.y);
        Frame_();
        ExpectNear(Direction(), c.direction);
        EXPECT_EQ(input.Stick().IsFingerDown(), c.direction != Vector2{});
    }
}

TEST_F(ControlsTest, FireButtonIsHeldBySpacePadOrAPressOnItsRectangle) {
    auto fired = [&](auto press, auto release) {
        press();
        Frame_();
        bool down = input.Fire().IsFingerDown();
        release();
        Frame_();
        return down && !input.Fire().IsFingerDown();
    };
    EXPECT_TRUE(fired([&] { input.InjectKey(KeyCode::Space, true); }, [&] { input.InjectKey(KeyCode::Space, false); }));
    EXPECT_TRUE(fired([&] { input.InjectGamepadButton(GamepadButton::A, true); },
                      [&] { input.InjectGamepadButton(GamepadButton::A, false); }));
    EXPECT_TRUE(fired([&] { input.InjectGamepadAxis(GamepadAxis::RightTrigger, 0.8f); },
                      [&] { input.InjectGamepadAxis(GamepadAxis::RightTrigger, 0.1f); }));
    EXPECT_TRUE(fired([&] { input.InjectPointerDown({900, 500}, 3); }, [&] { input.InjectPointerUp({900, 500}, 3); }));

    // A finger that slides off the button keeps firing until it lifts, and never drives the stick.
    input.InjectPointerDown({900, 500}, 3);
    input.InjectPointerMove({100, 100}, 3);
    Frame_();
    EXPECT_TRUE(input.Fire().IsFingerDown());
    EXPECT_FALSE(input.Stick().IsFingerDown());
    // A press beside the button does not fire.
    input.InjectPointerUp({100, 100}, 3);
    input.InjectPointerDown({700, 500}, 4);
    Frame_();
    EXPECT_FALSE(input.Fire().IsFingerDown());
}

TEST_F(ControlsTest, FocusLossReleasesEveryHeldInputAndCancelsPointersForTheUi) {
    std::vector<PointerEvent> ups;
    input.OnPointer.AddListener([&](const PointerEvent& e) {
        if (e.phase == PointerPhase::Up) ups.push_back(e);
    });
    input.InjectKey(KeyCode::W, true);
    input.InjectKey(KeyCode::Space, true);
    input.InjectGamepadButton(GamepadButton::A, true);
    input.InjectPointerDown({100, 100}, 1);
    input.InjectPointerDown({900, 500}, 2);
    input.InjectPointerDown({700, 100}, 5);
    Frame_();
    ASSERT_TRUE(input.Stick().IsFingerDown());
    ASSERT_TRUE(input.Fire().IsFingerDown());

    input.InjectFocusLost();
    Frame_();
    EXPECT_FALSE(input.Stick().IsFingerDown());
    EXPECT_FALSE(input.Stick().IsDragging());
    EXPECT_FALSE(input.Fire().IsFingerDown());
    EXPECT_FALSE(input.GetKey(KeyCode::W));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.AnyPointerDown());
    ASSERT_EQ(ups.size(), 3u);
    for (const PointerEvent& e : ups) EXPECT_TRUE(e.cancelled);

    // The fingers that were held do not come back to life when they move or lift later.
    input.InjectPointerMove({150, 100}, 1);
    input.InjectPointerUp({150, 100}, 1);
    Frame_();
    EXPECT_FALSE(input.Stick().IsFingerDown());
    EXPECT_EQ(ups.size(), 3u);
}

TEST_F(ControlsTest, KeyEdgesLastOneFrameAndEscapeRaisesBack) {
    int backs = 0;
    input.OnBack.AddListener([&] { ++backs; });
    input.InjectKey(KeyCode::Escape, true);
    Frame_();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    EXPECT_EQ(backs, 1);
    Frame_();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    // A second "down" without an "up" between (a key repeat) is not a new press.
    input.InjectKey(KeyCode::Escape, true);
    Frame_();
    EXPECT_EQ(backs, 1);
    input.InjectKey(KeyCode::Escape, false);
    Frame_();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
}

TEST_F(ControlsTest, UiBlockerKeepsThePointerFromTheStickAndPointerEventsCarryPositions) {
    // A pause button in the top-left corner belongs to the UI, and so does a menu button lying over
    // the right half of the fire button.
    input.SetPointerBlocker([](Vector2 p) { return (p.x < 80 && p.y < 80) || p.x >= 900; });
    std::vector<PointerEvent> events;
    input.OnPointer.AddListener([&](const PointerEvent& e) { events.push_back(e); });
    input.InjectPointerDown({40, 40});
    input.InjectPointerMove({60, 50});
    input.InjectPointerUp({60, 50});
    input.InjectPointerMove({70, 70});
    Frame_();
    EXPECT_FALSE(input.Stick().IsDragging());
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_FALSE(events[0].takenByControls);
    EXPECT_EQ(events[1].phase, PointerPhase::Drag);
    EXPECT_EQ(events[1].pressPosition, (Vector2{40, 40}));
    EXPECT_EQ(events[1].delta, (Vector2{20, 10}));
    EXPECT_EQ(events[2].phase, PointerPhase::Up);
    EXPECT_FALSE(events[2].cancelled);
    EXPECT_EQ(events[3].phase, PointerPhase::Move);  // the mouse hovering

    input.InjectPointerDown({920, 500}, 2);
    Frame_();
    EXPECT_FALSE(input.Fire().IsFingerDown());
    input.InjectPointerDown({860, 500}, 3);
    Frame_();
    EXPECT_TRUE(input.Fire().IsFingerDown());

    events.clear();
    input.InjectPointerDown({200, 200});
    Frame_();
    EXPECT_TRUE(input.Stick().IsDragging());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].takenByControls);
}
