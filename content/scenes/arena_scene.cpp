#include "content/scenes/arena_scene.hpp"

#include "content/templates/arena_templates.hpp"
#include "content/ui/match_menus.hpp"
#include "engine/core/core.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/level_deserialize.hpp"
#include "game/match/game_controller.hpp"

namespace {
// Half the visible height: the medium arena with its border fits a 16:9 screen.
constexpr float CameraSize = 7.8f;
// Game seconds between the end of one stage and the start of the next.
constexpr float StagePause = 2.f;

void AddCamera() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->orthographicSize = CameraSize;
}

void AddLevelBuilder() {
    auto* builder = GameObject::Create("Level Deserialize")->AddComponent<LevelDeserialize>();
    builder->SmallMap = Resources::LoadTemplate(SmallMapPath);
    builder->MediumMap = Resources::LoadTemplate(MediumMapPath);
}

// The player's tank until the real one takes its place: the tag, a body and a collider.
void AddCannon() {
    GameObject* cannon = GameObject::Create("Cannon");
    cannon->tag = "Ally Tank";
    auto* body = cannon->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    cannon->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    for (const char* part : {"tank_player1_body", "tank_player1_barrel"}) {
        GameObject* picture = GameObject::Create("Sprite", cannon->transform());
        picture->transform()->SetLocalScale({1.5f, 1.5f, 1});
        picture->AddComponent<SpriteRenderer>(SpriteLibrary::Get(part), 10);
    }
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

void AddMatch() {
    GameObject* ui = GameObject::Create("Game UI");
    ui->AddComponent<Canvas>();
    auto* scaler = ui->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;

    auto* match = GameObject::Create("GameController")->AddComponent<GameController>();
    match->level = AddLabel(ui->transform(), "Level", "Lv 1", {0, 1}, TextAnchor::UpperLeft);
    match->numberOfMonsterLeft = AddLabel(ui->transform(), "Enemies Left", "0 / 0", {1, 1}, TextAnchor::UpperRight);
    match->GameUI = ui;
    match->Player = GameObject::Find("Cannon");
    match->TimeBetweenSpawn = StagePause;
    MatchMenus::Build(match);
}

// The sound manager belongs to the start-up scene and survives every scene change; a run that goes
// straight to an arena makes it here, once.
void AddSoundManager() {
    if (FindObjectOfType<SoundManager>(true)) return;
    auto* sound = GameObject::Create("Sound Manager")->AddComponent<SoundManager>();
    sound->dontDestroyOnLoad = true;
}

void BuildArenaScene() {
    AddSoundManager();
    AddCamera();
    AddLevelBuilder();
    AddCannon();
    AddMatch();
}
}  // namespace

void RegisterArenaScene() { SceneManager::RegisterScene("test", BuildArenaScene); }
