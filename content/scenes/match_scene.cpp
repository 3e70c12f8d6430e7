#include "content/scenes/match_scene.hpp"

#include "content/templates/tank_templates.hpp"
#include "content/ui/match_menus.hpp"
#include "content/ui/tap_to_start_overlay.hpp"
#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/on_screen_fire_button.hpp"
#include "engine/ui/on_screen_stick.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/object_names.hpp"
#include "game/match/game_controller.hpp"
#include "game/tanks/player_controller.hpp"

namespace {
// Half the visible height until a level is built; each build then frames its own arena.
constexpr float CameraSize = 7.8f;
// Game seconds between the end of one stage and the start of the next.
constexpr float StagePause = 2.f;

void AddCamera() {
    GameObject* cameraObject = GameObject::Create(ObjectNames::MainCamera);
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->orthographicSize = CameraSize;
}

// The player's tank and the detector that finds its targets around the camera.
void AddCannon() {
    GameObject* cannon = Instantiate(Resources::LoadTemplate(PlayerTankPath));
    if (cannon) cannon->name = ObjectNames::Cannon;
    Instantiate(Resources::LoadTemplate(TargetDetectorPath));
}

// The on-screen stick (left half of the screen) and fire button (bottom right), shown by the match
// while it plays; keys and a gamepad drive the same controls.
void AddControls() {
    GameObject* controls = GameObject::Create("Mobile Controller");
    controls->AddComponent<Canvas>()->sortingOrder = 5;
    auto* scaler = controls->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;

    auto* stickRect = CreateUIObject("Stick", controls->transform())->GetComponent<RectTransform>();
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
    fireRect->SetAnchoredPosition({-250, 230});
    auto* fire = fireRect->gameObject()->AddComponent<OnScreenFireButton>();
    fire->sprite = SpriteLibrary::Get("fire_button");

    if (GameObject* cannon = GameObject::Find(ObjectNames::Cannon))
        if (auto* controller = cannon->GetComponent<PlayerController>()) {
            controller->MoveButton = stick;
            controller->ShootButton = fire;
        }
    if (auto* match = FindObjectOfType<GameController>(true)) match->MobileController = controls;
    controls->SetActive(false);
}

Text* AddLabel(Transform* canvas, const char* name, const char* text, Vector2 anchor, TextAnchor alignment) {
    GameObject* label = CreateUIObject(name, canvas);
    auto* rect = label->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->sizeDelta = {360, 80};
    rect->SetAnchoredPosition({anchor.x < 0.5f ? 40.f : -40.f, -30});
    auto* t = label->AddComponent<Text>(text, 48);
    t->alignment = alignment;
    t->bold = true;
    return t;
}

GameController* AddMatch(const char* levelText) {
    GameObject* ui = GameObject::Create("Game UI");
    ui->AddComponent<Canvas>();
    auto* scaler = ui->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;

    auto* match = GameObject::Create(ObjectNames::GameController)->AddComponent<GameController>();
    match->level = AddLabel(ui->transform(), "Level", levelText, {0, 1}, TextAnchor::UpperLeft);
    match->numberOfMonsterLeft = AddLabel(ui->transform(), "Enemies Left", "0 / 0", {1, 1}, TextAnchor::UpperRight);
    match->GameUI = ui;
    match->Player = GameObject::Find(ObjectNames::Cannon);
    match->TimeBetweenSpawn = StagePause;
    MatchMenus::Build(match);
    return match;
}

// The sound manager belongs to the start-up scene and survives every scene change; a run that goes
// straight to an arena makes it here, once.
void AddSoundManager() {
    if (FindObjectOfType<SoundManager>(true)) return;
    auto* sound = GameObject::Create("Sound Manager")->AddComponent<SoundManager>();
    sound->dontDestroyOnLoad = true;
}

}  // namespace

GameController* BuildMatchScene(const char* levelText, const std::function<void()>& beforeThePlayer) {
    AddSoundManager();
    AddCamera();
    if (beforeThePlayer) beforeThePlayer();
    AddCannon();
    GameController* match = AddMatch(levelText);
    AddControls();
    match->TapToStart = TapToStartOverlay::Build(*match);
    return match;
}
