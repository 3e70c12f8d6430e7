/*
 * Creates the objects that playable arenas have in common. The parts find each other by object
 * name, so AddCannon has to run before AddControls for the stick and fire button to be wired to
 * the tank.
 */
#include "content/scenes/arena_parts.hpp"

#include "content/templates/tank_templates.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_shaker.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/on_screen_fire_button.hpp"
#include "engine/ui/on_screen_stick.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/object_names.hpp"
#include "game/tanks/player_controller.hpp"

namespace {
// Above the match's labels; the tap-to-start overlay and the menus go above this.
constexpr int ControlsCanvasOrder = 5;
}  // namespace

void ArenaParts::AddCamera() {
    GameObject* cameraObject = GameObject::Create(ObjectNames::MainCamera);
    cameraObject->tag = "MainCamera";
    // A later refit moves the camera in x and y but keeps this z, which holds it in front of the
    // arena at zero.
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->orthographicSize = CameraSize;
    cameraObject->AddComponent<CameraShaker>();
}

GameObject* ArenaParts::AddCannon() {
    GameObject* cannon = Instantiate(Resources::LoadTemplate(PlayerTankPath));
    // AddControls looks the tank up by this name. Without a tank the detector is still created and
    // null is returned.
    if (cannon) cannon->name = ObjectNames::Cannon;
    Instantiate(Resources::LoadTemplate(TargetDetectorPath));
    return cannon;
}

// Keys and a gamepad drive the same controls.
GameObject* ArenaParts::AddControls() {
    GameObject* controls = UiKit::Canvas("Mobile Controller", ControlsCanvasOrder);

    auto* stickRect = CreateUIObject("Stick", controls->transform())->GetComponent<RectTransform>();
    // Both anchors sit on one corner, so sizeDelta is the full size and the position is an offset
    // from that corner.
    stickRect->anchorMin = stickRect->anchorMax = {0, 0};
    stickRect->sizeDelta = {260, 260};
    stickRect->SetAnchoredPosition({260, 240});
    auto* stick = stickRect->gameObject()->AddComponent<OnScreenStick>();
    stick->baseSprite = SpriteLibrary::Get("stick_base");
    stick->knobSprite = SpriteLibrary::Get("stick_knob");
    stick->showWhenReleased = true;

    auto* fireRect = CreateUIObject("Fire", controls->transform())->GetComponent<RectTransform>();
    fireRect->anchorMin = fireRect->anchorMax = {1, 0};
    fireRect->sizeDelta = {230, 230};
    // Measured from the bottom right corner, so a negative x moves the button into the screen.
    fireRect->SetAnchoredPosition({-250, 230});
    auto* fire = fireRect->gameObject()->AddComponent<OnScreenFireButton>();
    fire->sprite = SpriteLibrary::Get("fire_button");

    // With no Cannon or no PlayerController on it, the controls are still built and returned, just
    // not connected.
    if (GameObject* cannon = GameObject::Find(ObjectNames::Cannon))
        if (auto* controller = cannon->GetComponent<PlayerController>()) {
            controller->MoveButton = stick;
            controller->ShootButton = fire;
        }
    // Hidden last, after the wiring; whoever shows the controls must activate them.
    controls->SetActive(false);
    return controls;
}
