#include "content/scenes/match_scene.hpp"

#include "content/art/palette.hpp"
#include "content/scenes/arena_parts.hpp"
#include "content/scenes/service_clients.hpp"
#include "content/ui/health_hud.hpp"
#include "content/ui/match_menus.hpp"
#include "content/ui/tap_to_start_overlay.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/object_names.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/stage_banner.hpp"

namespace {
// Game seconds between the end of one stage and the start of the next.
constexpr float StagePause = 2.f;
// The in-game HUD is drawn over the controls and the tap-to-start overlay, so its pause and speed
// buttons can be pressed while the level waits for its first touch; the menus go above it.
constexpr int HudCanvasOrder = 9;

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

// The stage banner: a dark band across the upper middle of the screen with a large caption.
void AddStageBanner(Transform* canvas) {
    Image* band = UiKit::Picture("white", canvas, {0.5f, 0.5f}, {0, 260}, {2400, 150}, Color{0.05f, 0.07f, 0.1f, 0.7f});
    band->gameObject()->name = "Stage Banner";
    auto* group = band->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    Text* caption = UiKit::Label("", band->transform(), {0.5f, 0.5f}, {0, 0}, {1200, 130}, 84, Palette::Gold);
    caption->alignment = TextAnchor::MiddleCenter;
    caption->bold = true;
    auto* banner = band->gameObject()->AddComponent<StageBanner>();
    banner->group = group;
    banner->caption = caption;
}

GameController* AddMatch(const char* levelText) {
    GameObject* ui = GameObject::Create("Game UI");
    ui->AddComponent<Canvas>()->sortingOrder = HudCanvasOrder;
    auto* scaler = ui->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;

    auto* match = GameObject::Create(ObjectNames::GameController)->AddComponent<GameController>();
    match->level = AddLabel(ui->transform(), "Level", levelText, {0, 1}, TextAnchor::UpperLeft);
    match->numberOfMonsterLeft = AddLabel(ui->transform(), "Enemies Left", "0 / 0", {1, 1}, TextAnchor::UpperRight);
    match->GameUI = ui;
    match->Player = GameObject::Find(ObjectNames::Cannon);
    match->TimeBetweenSpawn = StagePause;
    AddStageBanner(ui->transform());
    HealthHud::Build(ui->transform());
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
    ServiceClients::Add();
    ArenaParts::AddCamera();
    if (beforeThePlayer) beforeThePlayer();
    ArenaParts::AddCannon();
    GameController* match = AddMatch(levelText);
    match->MobileController = ArenaParts::AddControls();
    match->TapToStart = TapToStartOverlay::Build(*match);
    return match;
}
