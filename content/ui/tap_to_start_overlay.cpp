/*
 * Builds the start overlay on a canvas of its own and wires it to a TapAnyWhereToStart component.
 * Children are added from back to front: the dim layer, the ribbon with its caption, the line
 * about keys, then the rewarded button. The component is added before that button, whose action
 * calls back into it. The root is returned inactive, for the match to show.
 */
#include "content/ui/tap_to_start_overlay.hpp"

#include "content/ui/ui_kit.hpp"
#include "engine/ui/anchors.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "game/frontend/tap_any_where_to_start.hpp"
#include "game/frontend/tap_to_start_label.hpp"
#include "game/match/game_controller.hpp"

namespace {
// Above the controls, below the in-game HUD (its pause button opens the pause menu over the overlay)
// and the menus.
constexpr int OverlayCanvasOrder = 8;
constexpr Color Dim = Color::Hex(0x0B1418, 0.62f);
constexpr Color Cream = Color::Hex(0xFFF4D6);
constexpr Color Hint = Color::Hex(0xFFF4D6, 0.8f);

// Looks through the direct children of the on-screen controls and takes the first with this name.
// Renaming that object makes the result null, as does a match without controls.
GameObject* FindStick(const GameController& match) {
    if (!match.MobileController) return nullptr;
    Transform* controls = match.MobileController->transform();
    for (int i = 0; i < controls->childCount(); ++i)
        if (controls->GetChild(i)->gameObject()->name == "Stick") return controls->GetChild(i)->gameObject();
    return nullptr;
}
// A wide button under the hint: watch an ad to start with three power-ups.
Button* RewardedButton(Transform* parent, TapAnyWhereToStart* overlay) {
    // Anchored to the bottom middle: its centre is 200 units above the edge, so it covers heights
    // 135 to 265.
    RectTransform* rect = UiKit::Rect("Rewarded Start", parent, {0.5f, 0.f}, {0, 200}, {760, 130});
    rect->gameObject()->AddComponent<Image>(nullptr, Color::Hex(0x2E7D32));
    auto* button = rect->gameObject()->AddComponent<Button>();
    // The action keeps a Ref and tests it, so a click after the overlay is destroyed does nothing.
    Ref<TapAnyWhereToStart> target = overlay;
    button->onClick.AddListener([target] {
        if (target) target->ShowAds();
    });
    UiKit::Label("AD  ·  start with shield, triple shot and bounce", rect->transform(), Anchors::Centre, {0, 0},
                 {720, 110}, 34, Cream)
        ->raycastTarget = false;
    return button;
}
}  // namespace

GameObject* TapToStartOverlay::Build(const GameController& match) {
    GameObject* root = GameObject::Create("Tap To Start");
    root->AddComponent<Canvas>()->sortingOrder = OverlayCanvasOrder;
    // The same reference size and half-and-half scaling as UiKit::Canvas, so units here match the
    // other screens.
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;

    // The dim layer is the touch area too: it keeps the first touch from the controls beneath.
    RectTransform* dim = UiKit::Stretched("Dim", root->transform());
    dim->gameObject()->AddComponent<Image>(nullptr, Dim);

    RectTransform* pulse = UiKit::Rect("Hint", root->transform(), Anchors::Centre, {0, 60}, {820, 200});
    UiKit::Picture("ribbon", pulse->transform(), Anchors::Centre, {0, 0}, {820, 180})->raycastTarget = false;
    Text* caption = UiKit::Label("Tap to start", pulse->transform(), Anchors::Centre, {0, 8}, {780, 140}, 84, Cream);
    // Keeps the caption on one line at this large size.
    caption->wrap = false;
    caption->gameObject()->AddComponent<TapToStartLabel>();
    UiKit::Label("Space, the driving keys or a gamepad start too", root->transform(), Anchors::Centre, {0, -110},
                 {1200, 60}, 36, Hint);

    auto* overlay = root->AddComponent<TapAnyWhereToStart>();
    // Null when the match has no stick.
    overlay->joystick = FindStick(match);
    // The ribbon's rectangle, with the caption inside it, is what the component gets as its
    // polygon.
    overlay->polygon = pulse;
    // The three templates named in the button's caption are looked up once, here; one registered
    // under these paths later is not picked up.
    overlay->Shield = Resources::LoadTemplate("Prefabs/Projectile/Shield");
    overlay->Triple = Resources::LoadTemplate("Prefabs/Projectile/TripleShot");
    overlay->Bounce = Resources::LoadTemplate("Prefabs/Projectile/Bounce");
    // Built after the other children, so it lies over the dim layer and gets its own touches.
    overlay->adsButton = RewardedButton(root->transform(), overlay);
    root->SetActive(false);
    return root;
}
