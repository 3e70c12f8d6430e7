#include "engine/ui/on_screen_fire_button.hpp"
#include "engine/ui/on_screen_stick.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

TEST_F(UiTestScene, TheOnScreenFireButtonFiresWherePlacedAndTheStickTravelsHalfItsWidth) {
    scaler->referenceResolution = {400, 300};  // two pixels per canvas unit
    OnScreenFireButton* fire = Place("Fire", {350, 50}, {60, 60})->AddComponent<OnScreenFireButton>();
    OnScreenStick* stick = Place("Stick", {60, 60}, {80, 80})->AddComponent<OnScreenStick>();
    stick->zoneFraction = 0.4f;
    Step();
    EXPECT_FLOAT_EQ(input().Stick().Radius, 80.f);

    // The fire button covers pixels 640..760 x 440..560.
    input().InjectPointerDown({700, 500}, 1);
    input().InjectPointerDown({100, 300}, 2);
    input().InjectPointerMove({140, 300}, 2);
    Step();
    EXPECT_TRUE(fire->IsFingerDown());
    EXPECT_TRUE(stick->IsFingerDown());
    EXPECT_NEAR(stick->Direction().x, 0.5f, 1e-5f);

    // Past the stick's zone (40 % of 800 pixels) a press moves nothing.
    input().InjectPointerUp({140, 300}, 2);
    input().InjectPointerDown({330, 300}, 3);
    Step();
    EXPECT_FALSE(stick->IsFingerDown());

    // Hidden with its canvas, the fire button no longer takes presses.
    input().InjectPointerUp({700, 500}, 1);
    Step();
    canvasObject->SetActive(false);
    input().InjectPointerDown({700, 500}, 4);
    Step();
    EXPECT_FALSE(fire->IsFingerDown());
}
