#include "content/ui/match_menus.hpp"

#include <string>

#include "content/ui/ad_placeholder_view.hpp"
#include "content/ui/rate_us_popup.hpp"
#include "content/ui/settings_popup.hpp"
#include "content/ui/shrink_to_fit.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/anchors.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "game/core/game_system.hpp"
#include "game/core/object_names.hpp"
#include "game/frontend/settings_panel.hpp"
#include "game/match/back_key_pause.hpp"
#include "game/match/camera_controller.hpp"
#include "game/match/extend_star.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/level_caption.hpp"
#include "game/match/popup_modifier.hpp"

namespace {
// Above the in-game UI and the on-screen controls; the rating prompt goes above this.
constexpr int MenuCanvasOrder = 10;
constexpr float StarPopSeconds = 0.45f;
// How far a menu's title banner rises above its panel's top edge (half its height).
constexpr float TitleRise = 64;
// The pause and speed buttons' centres lie this far below the top of the screen; their lower edge
// half a round button further.
constexpr float HudButtonsY = 82;
constexpr float HudButtonsDrop = HudButtonsY + 64;

struct Banner {
    const char* sprite;
    Color tint;
};
constexpr Banner PauseBanner{"button_blue", Color::white()};
constexpr Banner VictoryBanner{"ribbon", Color::Hex(0xF6C343)};
constexpr Banner DefeatBanner{"ribbon", Color::Hex(0xE0483E)};

// The room a menu's panel has: the screen less the banner ad's strip at the bottom and the pause
// and speed buttons at the top, both with a margin.
RectTransform* AddMenuRoom(Transform* root) {
    constexpr float Below = AdPlaceholderView::BannerTop + 16, Above = HudButtonsDrop + 16;
    RectTransform* room = UiKit::Stretched("Menu Room", root);
    room->sizeDelta = {0, -(Below + Above)};
    room->SetAnchoredPosition({0, (Below - Above) / 2});
    return room;
}

// A hidden menu: a dimmed screen and a panel in the middle of the menu room, with a title banner on
// its top edge, the two shrunk together on a screen too short for them; opened and closed by its
// popup animation. Returns the panel.
Transform* AddMenu(const std::string& name, Transform* canvas, Vector2 panelSize, const std::string& title,
                   Banner banner, Ref<GameObject>& menu) {
    RectTransform* root = UiKit::Stretched(name, canvas);
    Image* background = UiKit::BlackBackground(root->transform());
    RectTransform* fit = UiKit::Rect("Panel Fit", AddMenuRoom(root->transform())->transform(), Anchors::Centre, {0, 0},
                                     {panelSize.x, panelSize.y + TitleRise});
    fit->gameObject()->AddComponent<ShrinkToFit>();
    Image* panel = UiKit::Picture("panel", fit->transform(), Anchors::Centre, {0, -TitleRise / 2}, panelSize);
    Image* ribbon =
        UiKit::Picture(banner.sprite, panel->transform(), Anchors::Top, {0, 0}, {600, 2 * TitleRise}, banner.tint);
    UiKit::Label(title, ribbon->transform(), Anchors::Centre, {0, 6}, {560, 100}, 64);
    auto* popup = root->gameObject()->AddComponent<PopupModifier>();
    popup->BlackBackground = background;
    popup->Popup = panel->rectTransform();
    root->gameObject()->SetActive(false);
    menu = root->gameObject();
    return panel->transform();
}

// The two round buttons at the foot of every menu, `spread` either side of the middle: the main
// menu and the level picker.
void AddLeaveButtons(Transform* panel, const Ref<GameController>& match, float y, float spread,
                     std::vector<Ref<Button>>* collect) {
    Button* home = UiKit::RoundButton("button_round_blue", "icon_home", panel, Anchors::Centre, {-spread, y}, [match] {
        if (match) match->BackToMenu();
    });
    Button* levels = UiKit::RoundButton("button_round_blue", "", panel, Anchors::Centre, {spread, y}, [match] {
        if (match) match->ChooseLevel();
    });
    UiKit::GridIcon(levels->transform());
    home->gameObject()->name = "Home";
    levels->gameObject()->name = "Levels";
    if (collect) collect->insert(collect->end(), {home, levels});
}

// Three star slots; the filled stars inside them pop in one after another when earned.
void AddStars(Transform* panel, GameController* match, float y) {
    Ref<GameObject>* stars[] = {&match->Star1, &match->Star2, &match->Star3};
    const float x[] = {-180, 0, 180}, lift[] = {0, 36, 0}, size[] = {150, 190, 150};
    for (int i = 0; i < 3; ++i) {
        Image* slot = UiKit::Picture("star_empty", panel, Anchors::Centre, {x[i], y + lift[i]}, {size[i], size[i]});
        Image* star = UiKit::Picture("star_filled", slot->transform(), Anchors::Centre, {0, 0}, {size[i], size[i]});
        star->gameObject()->name = "Star" + std::to_string(i + 1);
        star->gameObject()->AddComponent<ExtendStar>()->expandDuration = StarPopSeconds;
        star->gameObject()->SetActive(false);
        *stars[i] = star->gameObject();
    }
}

// The pause screen's level display sits inside the pause panel, under its title: anywhere higher
// it would cover the pause and speed buttons at the top of the screen.
void AddLevelDisplay(Transform* panel, GameController* match) {
    Image* ribbon = UiKit::Picture("ribbon", panel, Anchors::Centre, {0, 190}, {460, 104});
    ribbon->gameObject()->name = "Level Display";
    auto* caption = ribbon->gameObject()->AddComponent<LevelCaption>();
    caption->caption = UiKit::Label("LEVEL", ribbon->transform(), Anchors::Centre, {0, 5}, {440, 88}, 54);
    ribbon->gameObject()->SetActive(false);
    match->LevelGO = ribbon->gameObject();
}

void AddPauseMenu(Transform* canvas, GameController* match, Ref<SettingsPanel> settings) {
    Ref<GameController> m = match;
    Transform* panel = AddMenu("PauseMenu", canvas, {660, 760}, "PAUSED", PauseBanner, match->PauseMenu);
    AddLevelDisplay(panel, match);
    UiKit::WideButton("button_green", "icon_play", "RESUME", panel, {0, 45}, [m] {
        if (m) m->Pause();
    });
    UiKit::WideButton("button_orange", "icon_replay", "RESTART", panel, {0, -85}, [m] {
        if (m) m->Replay();
    });
    AddLeaveButtons(panel, m, -250, 180, nullptr);
    Button* gear =
        UiKit::RoundButton("button_round_orange", "icon_settings", panel, Anchors::Centre, {0, -250}, [settings] {
            if (settings) settings->Open();
        });
    gear->gameObject()->name = "Settings";
}

void AddWinMenu(Transform* canvas, GameController* match) {
    Ref<GameController> m = match;
    Transform* panel = AddMenu("WinMenu", canvas, {760, 700}, "VICTORY!", VictoryBanner, match->WinMenu);
    AddStars(panel, match, 120);
    // The interstitial (capped by the ad manager) comes between a level and the next.
    Button* next = UiKit::WideButton("button_green", "icon_next", "NEXT", panel, {0, -60}, [m] {
        if (!m) return;
        m->AdsInter();
        m->NextLevel();
    });
    Button* replay = UiKit::RoundButton("button_round_orange", "icon_replay", panel, Anchors::Centre, {0, -205}, [m] {
        if (m) m->Replay();
    });
    std::vector<Ref<Button>> buttons{next, replay};
    AddLeaveButtons(panel, m, -205, 180, &buttons);
    match->WinButtons = buttons;
}

void AddLoseMenu(Transform* canvas, GameController* match) {
    Ref<GameController> m = match;
    Transform* panel = AddMenu("LoseMenu", canvas, {700, 600}, "DEFEAT", DefeatBanner, match->LoseMenu);
    UiKit::Label("Your tank was destroyed", panel, Anchors::Centre, {0, 130}, {600, 70}, 40, Color::Hex(0xFFF4D6));
    UiKit::WideButton("button_orange", "icon_replay", "TRY AGAIN", panel, {0, 0}, [m] {
        if (!m) return;
        m->AdsInter();
        m->Replay();
    });
    AddLeaveButtons(panel, m, -160, 90, nullptr);
}

// Pause and speed buttons at the top of the in-game UI; the speed button shows the chosen speed.
void AddHudButtons(Transform* hud, GameController* match) {
    Ref<GameController> m = match;
    UiKit::RoundButton("button_round_blue", "icon_pause", hud, Anchors::Top, {-80, -HudButtonsY}, [m] {
        if (m) m->Pause();
    });
    Button* speed = UiKit::RoundButton("button_round_orange", "", hud, Anchors::Top, {80, -HudButtonsY}, [m] {
        if (m) m->SpeedUp();
    });
    match->x1 = SpriteLibrary::Get("icon_speed_x1");
    match->x2 = SpriteLibrary::Get("icon_speed_x2");
    bool fast = GameController::BaseTimeScale() == GameSystem::X2_TIME_SCALE;
    const char* faceSprite = fast ? "icon_speed_x2" : "icon_speed_x1";
    Image* face = UiKit::Picture(faceSprite, speed->transform(), Anchors::Centre, {0, 4}, {80, 80});
    face->raycastTarget = false;
    face->gameObject()->name = "Speed Face";
    match->SpeedUpBtn = face->gameObject();
}

Transform* AddMenuCanvas() {
    GameObject* ui = GameObject::Create("Menu UI");
    ui->AddComponent<Canvas>()->sortingOrder = MenuCanvasOrder;
    auto* scaler = ui->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
    return ui->transform();
}
}  // namespace

void MatchMenus::Build(GameController* match) {
    if (match->GameUI) AddHudButtons(match->GameUI->transform(), match);
    Transform* canvas = AddMenuCanvas();
    // Built first, drawn last: the settings open over the pause menu.
    SettingsPanel* settings = SettingsPopup::Build(canvas);
    AddPauseMenu(canvas, match, settings);
    settings->transform()->SetAsLastSibling();
    AddWinMenu(canvas, match);
    AddLoseMenu(canvas, match);
    canvas->gameObject()->AddComponent<BackKeyPause>()->match = match;
    match->PopUpMenu = RateUsPopup::Template();
    if (GameObject* camera = GameObject::Find(ObjectNames::MainCamera)) camera->AddComponent<CameraController>();
}
