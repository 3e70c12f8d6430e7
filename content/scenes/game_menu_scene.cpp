#include "content/scenes/game_menu_scene.hpp"

#include "content/scenes/game_wide_objects.hpp"
#include "content/ui/menu_backdrop.hpp"
#include "content/ui/settings_popup.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/render/sprite_library.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/settings_panel.hpp"
#include "game/frontend/ui_controller.hpp"
#include "services/store_review.hpp"

namespace {
constexpr Vector2 Centre{0.5f, 0.5f};
constexpr Vector2 Bottom{0.5f, 0};
constexpr float RoundRowY = 110;
constexpr float RoundSpread = 190;

// Runs `action` on the menu's controller, then its click sound.
std::function<void()> WithMenu(Ref<UIController> menu, void (UIController::*action)()) {
    return [menu, action] {
        if (!menu) return;
        menu->PlayClickSound();
        ((*menu).*action)();
    };
}

void AddPlayButtons(Transform* canvas, UIController* menu) {
    Ref<UIController> m = menu;
    Button* play =
        UiKit::WideButton("button_green", "icon_play", "PLAY", canvas, {0, -70}, WithMenu(m, &UIController::StartGame));
    play->transform()->SetLocalScale({1.15f, 1.15f, 1});
    Button* current = UiKit::WideButton("button_orange", "icon_next", "LEVEL 1", canvas, {0, -215},
                                        WithMenu(m, &UIController::PlayAtCurrentLevel));
    current->gameObject()->name = "Current Level";
    menu->StartBtn = play;
    menu->StartCurrentLevel = current;
    menu->CurrentLevelCaption = current->GetComponentInChildren<Text>();
}

void AddRoundButtons(Transform* canvas, UIController* menu, SettingsPanel* settings) {
    Ref<UIController> m = menu;
    Button* sound = UiKit::RoundButton("button_round_blue", "", canvas, Bottom, {-RoundSpread, RoundRowY}, [m] {
        if (m) m->SoundOnOff();
    });
    sound->gameObject()->name = "Sound";
    Image* face = UiKit::Picture("icon_sound_on", sound->transform(), Centre, {0, 4}, {72, 72});
    face->raycastTarget = false;
    menu->Sound = sound;
    menu->SoundImage = face;
    menu->SoundOnImage = SpriteLibrary::Get("icon_sound_on");
    menu->SoundOffImage = SpriteLibrary::Get("icon_sound_off");

    Ref<SettingsPanel> panel = settings;
    Button* gear = UiKit::RoundButton("button_round_blue", "icon_settings", canvas, Bottom, {0, RoundRowY}, [m, panel] {
        if (m) m->PlayClickSound();
        if (panel) panel->Open();
    });
    gear->gameObject()->name = "Settings";
    settings->onClosed.AddListener([m] {
        if (m) m->ShowStoredSound();
    });

    Button* rate =
        UiKit::RoundButton("button_round_orange", "icon_star", canvas, Bottom, {RoundSpread, RoundRowY}, [m] {
            if (m) m->PlayClickSound();
            StoreReview::RequestReview();
        });
    rate->gameObject()->name = "Rate Us";
    menu->RateUsBtn = rate;
}

void BuildGameMenuScene() {
    CreateGameWideObjects();
    GameObject* canvas = UiKit::Canvas("Game Menu", 0);
    MenuBackdrop::Build(canvas->transform(), MenuBackdrop::Title::Large);
    auto* menu = canvas->AddComponent<UIController>();
    AddPlayButtons(canvas->transform(), menu);
    GameObject* popups = UiKit::Canvas("Game Menu Popups", 10);
    SettingsPanel* settings = SettingsPopup::Build(popups->transform());
    AddRoundButtons(canvas->transform(), menu, settings);
}
}  // namespace

void RegisterGameMenuScene() { SceneManager::RegisterScene(SceneNames::GameMenu, BuildGameMenuScene); }
