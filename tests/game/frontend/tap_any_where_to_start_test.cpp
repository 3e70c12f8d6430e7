// The tap-to-start overlay: the level waits frozen with a pulsing hint until the first touch, key,
// stick or gamepad button, then plays at the stored speed; runs with nobody to tap start at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "content/content.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_system.hpp"
#include "game/frontend/loading_screen_controller.hpp"
#include "game/frontend/tap_any_where_to_start.hpp"
#include "game/frontend/tap_to_start_label.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"
#include "tests/support/files.hpp"

namespace {
// Each test gets an engine, a temporary settings folder and, after MakeOverlay, a small match with
// the overlay still switched off. Tests that start a real level skip MakeOverlay and use the
// objects that level creates.
class TapToStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stored speed is read from the settings, so they are loaded from an empty temporary
        // folder to keep other runs from affecting the result.
        folder = test_files::UseTempDataFolder("tap-to-start");
        PlayerPrefs::Load(folder);
        // Set to false explicitly, because with no value a run without a window starts the match
        // at once and the overlay would never freeze it.
        TapAnyWhereToStart::SkipForHeadless = false;
        Time::timeScale = 1.f;
    }
    void TearDown() override {
        // The setting is static and outlives the fixture, so it is put back to unset for whichever
        // test runs next.
        TapAnyWhereToStart::SkipForHeadless.reset();
        test_files::ReleaseDataFolder(folder);
    }

    // A match controller with its labels and speed button, and the overlay over a stick, inactive
    // until Show() does what the match's start does.
    void MakeOverlay() {
        match = GameObject::Create("GameController")->AddComponent<GameController>();
        match->level = CreateUIObject("Level")->AddComponent<Text>("Lv 1");
        match->numberOfMonsterLeft = CreateUIObject("Counter")->AddComponent<Text>("0 / 0");
        match->SpeedUpBtn = CreateUIObject("Speed Face");
        // Hidden to begin with, so that finding it active later shows that the match has really
        // started.
        match->SpeedUpBtn->SetActive(false);
        stick = CreateUIObject("Stick");
        GameObject* root = CreateUIObject("Tap To Start");
        overlay = root->AddComponent<TapAnyWhereToStart>();
        overlay->joystick = stick;
        // The hint is a child of the overlay's root and so appears and disappears with it.
        overlay->polygon = CreateUIObject("Hint", root->transform())->GetComponent<RectTransform>();
        root->SetActive(false);
    }
    void Show() { overlay->gameObject()->SetActive(true); }
    // Shows the overlay and runs until it has frozen the game.
    void ShowAndWait() {
        Show();
        // Three frames are 0.05 s of real time, comfortably past the 0.02 s wait before the
        // freeze.
        engine->RunFrames(3);
        ASSERT_EQ(Time::timeScale, 0.f);
    }
    InputSystem& Input() { return engine->System<InputSystem>(); }
    static Vector2 CentreOf(GameObject* drawn) { return drawn->GetComponent<RectTransform>()->WorldRect().center(); }
    // A press of the drawn object: down in one frame, up in the next.
    void Press(GameObject* drawn) {
        ASSERT_NE(drawn, nullptr);
        const Vector2 at = CentreOf(drawn);
        // The press and the release are injected before separate steps, so the frame between them
        // sees the pointer held. That is what tells a button press apart from a touch meant for
        // the overlay.
        Input().InjectPointerDown(at);
        engine->Step();
        Input().InjectPointerUp(at);
        engine->Step();
    }
    // Both halves matter: the flag says the start was accepted, and the inactive object says the
    // overlay has left the screen.
    bool Started() const { return overlay->isLoadDone && !overlay->gameObject()->activeSelf(); }

    // A fresh world for each row of a table.
    void Restart() {
        // The old engine is destroyed before the new one is made, so two never exist together. The
        // match, stick and overlay members refer to the old world until MakeOverlay runs again.
        // The time scale is reset because the row before may have left the game frozen.
        engine.reset();
        engine = std::make_unique<Engine>();
        Time::timeScale = 1.f;
    }

    // Held by pointer so that Restart can replace it in the middle of a test.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::filesystem::path folder;
    GameController* match = nullptr;
    Ref<GameObject> stick;
    TapAnyWhereToStart* overlay = nullptr;
};

TEST_F(TapToStartTest, FreezesTheGameAfterTwoHundredthsOfASecondAndHidesTheStickUntilTouched) {
    MakeOverlay();
    Show();
    engine->Step();  // the overlay starts; 1/60 s of real time is not yet 0.02 s
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_TRUE(stick->activeSelf());
    // The second frame brings real time to 0.033 s, past the wait, and the third leaves room to
    // spare.
    engine->RunFrames(2);
    EXPECT_EQ(Time::timeScale, 0.f);
    EXPECT_FALSE(stick->activeSelf());
    // Five seconds with no input: the overlay must not give up waiting by itself.
    engine->RunFrames(5 * 60);
    EXPECT_EQ(Time::timeScale, 0.f);
    EXPECT_FALSE(overlay->isLoadDone);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
}

TEST_F(TapToStartTest, TheHintPulsesBetweenHalfAndFullSizeWhileTheGameIsFrozen) {
    MakeOverlay();
    ShowAndWait();
    Transform* hint = overlay->polygon->transform();
    float smallest = 1.f, largestAfterSmallest = 0.f;
    for (int frame = 0; frame < 2 * 60 + 10; ++frame) {
        engine->Step();
        float scale = hint->localScale().x;
        EXPECT_FLOAT_EQ(hint->localScale().y, scale);
        // Each new low restarts the search for the high, so only sizes seen after the lowest point
        // count. Over sizes 1, 0.5, 0.8, 1 the result is 0.5 and then 1; without the restart, the
        // full size the hint begins with would satisfy the check even if it never grew back.
        if (scale < smallest) smallest = scale, largestAfterSmallest = scale;
        largestAfterSmallest = std::max(largestAfterSmallest, scale);
    }
    EXPECT_NEAR(smallest, 0.5f, 0.01f);
    EXPECT_NEAR(largestAfterSmallest, 1.f, 0.01f);
    EXPECT_EQ(Time::timeScale, 0.f);
}

TEST_F(TapToStartTest, TheFirstTouchKeyStickOrGamepadButtonStartsTheMatch) {
    struct Case {
        const char* name;
        // The input system is passed in when the row runs, because Restart gives every row a new
        // engine and with it a new input system.
        std::function<void(InputSystem&)> press;
        bool starts;
    };
    const Case cases[] = {
        {"pointer down anywhere",
         [](InputSystem& in) {
             in.InjectPointerDown({900, 400});
         },
         true},
        {"a second finger",
         [](InputSystem& in) {
             // The last argument is a pointer id other than the default, so the overlay must
             // listen to more than one finger.
             in.InjectPointerDown({100, 600}, 3);
         },
         true},
        {"Space", [](InputSystem& in) { in.InjectKey(KeyCode::Space, true); }, true},
        {"a Space tap that lifts within the frame",
         [](InputSystem& in) {
             // Both events arrive before the step, so the key is already up when the frame runs. A
             // check of held keys alone would miss this tap.
             in.InjectKey(KeyCode::Space, true);
             in.InjectKey(KeyCode::Space, false);
         },
         true},
        {"Return", [](InputSystem& in) { in.InjectKey(KeyCode::Return, true); }, true},
        {"gamepad A (the fire button)", [](InputSystem& in) { in.InjectGamepadButton(GamepadButton::A, true); }, true},
        {"gamepad Start", [](InputSystem& in) { in.InjectGamepadButton(GamepadButton::Start, true); }, true},
        {"right trigger", [](InputSystem& in) { in.InjectGamepadAxis(GamepadAxis::RightTrigger, 1.f); }, true},
        {"a driving key", [](InputSystem& in) { in.InjectKey(KeyCode::LeftArrow, true); }, true},
        {"the left stick", [](InputSystem& in) { in.InjectGamepadAxis(GamepadAxis::LeftX, 1.f); }, true},
        {"a left stick resting inside its dead zone",
         [](InputSystem& in) { in.InjectGamepadAxis(GamepadAxis::LeftX, 0.1f); }, false},
        {"a key the controls do not read", [](InputSystem& in) { in.InjectKey(KeyCode::Tab, true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeOverlay();
        Show();
        engine->RunFrames(3);
        // The input comes only after the freeze and gets a single frame to act, so the start has
        // to happen in the very frame that sees it.
        c.press(Input());
        engine->Step();
        EXPECT_EQ(Started(), c.starts);
        // The stick, the speed button and the time scale must all change together with the start.
        // In the rows that do not start, all three must stay as the freeze left them.
        EXPECT_EQ(stick->activeSelf(), c.starts);
        EXPECT_EQ(match->SpeedUpBtn->activeSelf(), c.starts);
        EXPECT_EQ(Time::timeScale, c.starts ? 1.f : 0.f);
    }
}

TEST_F(TapToStartTest, AFireButtonHeldFromTheFirstFrameStartsTheLevelOnceItIsFrozen) {
    MakeOverlay();
    // The button goes down before the overlay is listening and no new press follows. The overlay
    // therefore has to look at what is held once it has frozen the game, not only at fresh
    // presses.
    Input().InjectGamepadButton(GamepadButton::A, true);
    Show();
    engine->Step();
    EXPECT_FALSE(overlay->isLoadDone);
    engine->RunFrames(3);
    EXPECT_TRUE(Started());
    EXPECT_EQ(Time::timeScale, 1.f);
    // Another second of play shows that the freeze does not come back after the start.
    engine->RunFrames(60);
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

TEST_F(TapToStartTest, PlayRunsAtTheStoredSpeedAndAnUnusableStoredSpeedFallsBackToOne) {
    struct Case {
        const char* name;
        // An empty optional means the setting is never written, which is a different case from a
        // stored zero.
        std::optional<float> stored;
        float speed;
        bool warns;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, 1.f, false},
        {"the fast speed", 2.f, 2.f, false},
        {"the normal speed", 1.f, 1.f, false},
        {"zero", 0.f, 1.f, true},
        {"negative", -2.f, 1.f, true},
        // The stored settings refuse a value that is not finite: the speed stays unset.
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 1.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The settings live outside the engine, so Restart does not clear them and the speed of
        // the row before would carry over.
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetFloat("BaseTimeScale", *c.stored);
        MakeOverlay();
        Show();
        engine->RunFrames(3);
        // Capturing starts just before TouchToStart, so only a warning from that call is counted.
        LogCapture log;
        overlay->TouchToStart();
        EXPECT_EQ(Time::timeScale, c.speed);
        // The fallback must be what the rest of the game reads too, not just the value put on the
        // clock.
        EXPECT_EQ(GameController::BaseTimeScale(), c.speed);
        EXPECT_EQ(log.Contains("is not usable; playing at speed 1"), c.warns);
    }
}

TEST_F(TapToStartTest, TheLoadingScreenLeavesTheTimeScaleToTheOverlayUntilTheTouch) {
    auto* loading = GameObject::Create("Loading Screen")->AddComponent<LoadingScreenController>();
    // Marked as done by hand, so that the overlay is the only thing left that can hold the time
    // scale.
    loading->isLoadDone = true;
    PlayerPrefs::SetFloat("BaseTimeScale", 2.f);
    MakeOverlay();
    ShowAndWait();
    // False means that the loading screen has not taken over the clock: the overlay is still
    // waiting, and the stored speed of 2 must not be applied yet.
    EXPECT_FALSE(loading->CheckTimeScale());
    EXPECT_EQ(Time::timeScale, 0.f);

    Input().InjectKey(KeyCode::Space, true);
    engine->Step();
    ASSERT_TRUE(Started());
    EXPECT_EQ(Time::timeScale, 2.f);
    EXPECT_TRUE(loading->CheckTimeScale());
    // An overlay gone with its scene no longer holds the game.
    overlay->isLoadDone = false;
    // The flag was cleared so that the overlay again looks as if it were waiting. Only its removal
    // can then explain why the loading screen is free to proceed.
    Destroy(overlay->gameObject());
    engine->Step();
    EXPECT_TRUE(loading->CheckTimeScale());
}

TEST_F(TapToStartTest, APauseMenuOverTheOverlayNeitherStartsNorUnfreezesTheMatch) {
    MakeOverlay();
    // The small match is never initialised, so the playing state is set by hand before it is
    // paused.
    match->SetGameState(GameState::Start);
    ShowAndWait();
    // Pause is a toggle: this call opens the pause and the later one ends it.
    match->Pause();
    ASSERT_TRUE(match->isPaused);
    Input().InjectKey(KeyCode::Space, true);
    engine->Step();
    EXPECT_FALSE(overlay->isLoadDone);
    // Space is let go while the game is still paused, so the key held during the pause cannot
    // start the match on resume and the last press counts as a new one.
    Input().InjectKey(KeyCode::Space, false);
    engine->Step();
    // Resuming lets go of the pause; the overlay still holds the level.
    match->Pause();
    engine->Step();
    EXPECT_EQ(Time::timeScale, 0.f);
    EXPECT_FALSE(overlay->isLoadDone);
    Input().InjectKey(KeyCode::Space, true);
    engine->Step();
    EXPECT_TRUE(Started());
    EXPECT_EQ(Time::timeScale, 1.f);
}

TEST_F(TapToStartTest, WithoutAWindowOrWhenSkippedTheMatchStartsAtOnceAtTheStoredSpeed) {
    // The first value is unset, which leaves the choice to whether there is a window; the second
    // asks for the skip outright.
    for (std::optional<bool> skip : {std::optional<bool>{}, std::optional<bool>{true}}) {
        // This tests whether the optional holds a value, not what the value is.
        SCOPED_TRACE(skip ? "skipped" : "no window");
        Restart();
        TapAnyWhereToStart::SkipForHeadless = skip;
        PlayerPrefs::SetFloat("BaseTimeScale", 2.f);
        MakeOverlay();
        Show();
        // One step is enough here, since nothing waits for the 0.02 s freeze and the stick is
        // never hidden.
        engine->Step();
        EXPECT_TRUE(Started());
        EXPECT_TRUE(stick->activeSelf());
        EXPECT_EQ(Time::timeScale, 2.f);
        // Ten frames run well past the moment when the freeze would have come, so a late one would
        // show.
        engine->RunFrames(10);
        EXPECT_EQ(Time::timeScale, 2.f);
    }
}

TEST_F(TapToStartTest, TheArenaHoldsABuiltLevelBehindAPulsingOverlayUntilATap) {
    // The content has to be registered before a level can be started from its data.
    RegisterContent();
    ASSERT_TRUE(StartDataLevel(1));
    GameController* running = GameController::Instance();
    ASSERT_NE(running, nullptr);
    ASSERT_TRUE(running->TapToStart);
    EXPECT_TRUE(running->TapToStart->activeSelf());
    engine->RunFrames(10);
    EXPECT_EQ(Time::timeScale, 0.f);
    // The match clock is compared before and after a second of frames, which shows that play
    // itself is held and not just the time scale.
    float frozenAt = running->time;
    engine->RunFrames(60);
    EXPECT_EQ(running->time, frozenAt);
    auto* arenaOverlay = running->TapToStart->GetComponent<TapAnyWhereToStart>();
    ASSERT_NE(arenaOverlay, nullptr);
    ASSERT_TRUE(arenaOverlay->joystick);
    EXPECT_FALSE(arenaOverlay->joystick->activeSelf());

    // The caption pulses with its hint.
    auto* caption = running->TapToStart->GetComponentInChildren<TapToStartLabel>();
    ASSERT_NE(caption, nullptr);
    auto* captionText = caption->GetComponent<Text>();
    int smallest = captionText->fontSize;
    for (int frame = 0; frame < 60; ++frame) {
        engine->Step();
        // The caption changes its font size to follow the hint's world scale, rounded to a whole
        // number: a full size of 40 at scale 0.5 would give 20.
        EXPECT_EQ(captionText->fontSize, std::lround(caption->fullSize * caption->transform()->lossyScale().y));
        smallest = std::min(smallest, captionText->fontSize);
    }
    // The pulse goes down to half size, so within a second the caption must fall below 60 % of its
    // full size.
    EXPECT_LT(smallest, caption->fullSize * 0.6f);

    // A quick tap, down and up between two frames, lands on the overlay's touch area.
    Input().InjectPointerDown({640, 360});
    // Both events are queued before the step, so the overlay must notice a tap that is over by the
    // time the frame runs.
    Input().InjectPointerUp({640, 360});
    engine->Step();
    EXPECT_TRUE(arenaOverlay->isLoadDone);
    engine->RunFrames(30);
    EXPECT_FALSE(running->TapToStart->activeSelf());
    EXPECT_TRUE(arenaOverlay->joystick->activeSelf());
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_GT(running->time, frozenAt);
}

// Regression: the overlay took every pointer that went down for its touch, so pressing the pause
// button drawn at the top of the level started the match, and so did holding the rewarded-start
// button for longer than a frame.
TEST_F(TapToStartTest, ButtonsDrawnOverTheOverlayDoTheirOwnWorkAndDoNotStartTheLevel) {
    RegisterContent();
    ASSERT_TRUE(StartDataLevel(1));
    GameController* running = GameController::Instance();
    ASSERT_NE(running, nullptr);
    auto* arenaOverlay = running->TapToStart->GetComponent<TapAnyWhereToStart>();
    ASSERT_NE(arenaOverlay, nullptr);
    engine->RunFrames(10);

    Press(GameObject::Find("icon_pause"));
    // Half a second of frames lets the menu finish opening before its state is read and its own
    // button is pressed.
    engine->RunFrames(30);
    EXPECT_TRUE(running->isPaused);
    EXPECT_TRUE(running->PauseMenu->activeSelf());
    EXPECT_FALSE(arenaOverlay->isLoadDone);
    Press(GameObject::Find("RESUME"));
    engine->RunFrames(30);
    EXPECT_FALSE(running->isPaused);
    EXPECT_FALSE(arenaOverlay->isLoadDone);
    EXPECT_EQ(Time::timeScale, 0.f) << "resumed over the overlay, the level still waits";

    // The member is only the face, which stays hidden until play starts, so the press goes to its
    // parent, the button itself.
    Press(running->SpeedUpBtn->transform()->parent()->gameObject());
    // The press changes the stored speed while the clock stays at zero; the last check of this
    // test shows it taking effect.
    EXPECT_EQ(GameController::BaseTimeScale(), GameSystem::X2_TIME_SCALE);
    EXPECT_FALSE(arenaOverlay->isLoadDone);

    // Held, then let go away from it (no click, so no ad).
    Input().InjectPointerDown(CentreOf(arenaOverlay->adsButton->gameObject()));
    // Held for ten frames, because a pointer that went down on a button must be ignored for as
    // long as it is held, not just in its first frame.
    engine->RunFrames(10);
    Input().InjectPointerUp({640, 360});
    engine->Step();
    EXPECT_FALSE(arenaOverlay->isLoadDone);
    EXPECT_EQ(Time::timeScale, 0.f);

    // The dimmed background is not a button, so a press there is a touch for the overlay.
    Press(GameObject::Find("Dim"));
    EXPECT_TRUE(arenaOverlay->isLoadDone);
    EXPECT_FALSE(running->TapToStart->activeSelf());
    EXPECT_EQ(Time::timeScale, GameSystem::X2_TIME_SCALE) << "the speed chosen while the level waited";
}

// A finger put down before the overlay listens starts the level once it does, if it is still held.
TEST_F(TapToStartTest, ATouchHeldFromBeforeTheFreezeStartsTheLevelOnceItListens) {
    MakeOverlay();
    Show();
    Input().InjectPointerDown({900, 400});
    // Only 1/60 s has passed, so the overlay is not yet listening and must not take the touch
    // early.
    engine->Step();
    EXPECT_FALSE(overlay->isLoadDone);
    engine->RunFrames(3);
    EXPECT_TRUE(Started());
}
}  // namespace
