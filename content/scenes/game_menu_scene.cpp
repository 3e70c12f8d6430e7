/*
 * Builds the main menu: backdrop, a shrinking column of buttons, and a settings popup on a canvas
 * of its own. Buttons call the UIController through references checked at each click, and the
 * controller is given the buttons and pictures it has to update. The controller and settings panel
 * must therefore exist before the buttons that use them.
 */
#include "content/scenes/game_menu_scene.hpp"

#include "content/scenes/game_wide_objects.hpp"
#include "content/ui/ad_placeholder_view.hpp"
#include "content/ui/menu_backdrop.hpp"
#include "content/ui/settings_popup.hpp"
#include "content/ui/shrink_to_fit.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/anchors.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/settings_panel.hpp"
#include "game/frontend/ui_controller.hpp"
#include "services/store_review.hpp"

namespace {
constexpr float RoundSpread = 190;
// The buttons stand in a column laid out for this height: the wide buttons at its top, the round
// ones at its foot.
constexpr float ColumnHeight = 400;
// Offsets from the middle of the column, whose edges lie at 200 and -200.
constexpr float PlayY = 140, CurrentLevelY = -5, RoundRowY = -136;
// The column's room: from a little under the backdrop's tank picture (its lower edge 25 units above
// the middle) down to the banner ad's strip.
constexpr float RoomTop = 25 - 12, RoomBottom = AdPlaceholderView::BannerTop + 16;

// Runs `action` on the menu's controller, then its click sound.
std::function<void()> WithMenu(Ref<UIController> menu, void (UIController::*action)()) {
    // The sound is played before the action runs. An empty reference makes the click do nothing.
    return [menu, action] {
        if (!menu) return;
        menu->PlayClickSound();
        ((*menu).*action)();
    };
}

// The column of buttons, in the middle of its room and shrunk to fit it on a short screen.
Transform* AddButtonColumn(Transform* canvas) {
    RectTransform* room = UiKit::Stretched("Button Room", canvas);
    room->anchorMax = {1, 0.5f};
    // The anchors span the lower half of the canvas, so these values only correct its edges:
    // RoomTop counts from the middle, RoomBottom from the foot. Were BannerTop 100, RoomBottom
    // would be 116 and a 1080-high canvas would give 540 + 13 - 116 = 437 units, enough for the
    // 400-high column; a 900-high one would give 347, so the column shrinks.
    room->sizeDelta = {0, RoomTop - RoomBottom};
    room->SetAnchoredPosition({0, (RoomTop + RoomBottom) / 2});
    RectTransform* column = UiKit::Rect("Buttons", room->transform(), Anchors::Centre, {0, 0}, {900, ColumnHeight});
    column->gameObject()->AddComponent<ShrinkToFit>();
    return column->transform();
}

void AddPlayButtons(Transform* column, UIController* menu) {
    Ref<UIController> m = menu;
    Button* play = UiKit::WideButton("button_green", "icon_play", "PLAY", column, {0, PlayY},
                                     WithMenu(m, &UIController::StartGame));
    play->transform()->SetLocalScale({1.15f, 1.15f, 1});
    Button* current = UiKit::WideButton("button_orange", "icon_next", "LEVEL 1", column, {0, CurrentLevelY},
                                        WithMenu(m, &UIController::PlayAtCurrentLevel));
    current->gameObject()->name = "Current Level";
    menu->StartBtn = play;
    menu->StartCurrentLevel = current;
    // Hands over the text inside the button, so the caption can change without rebuilding it.
    menu->CurrentLevelCaption = current->GetComponentInChildren<Text>();
}

void AddRoundButtons(Transform* column, UIController* menu, SettingsPanel* settings) {
    Ref<UIController> m = menu;
    // Takes no icon of its own: the picture is a separate child, so the controller can swap its
    // sprite between on and off.
    Button* sound =
        UiKit::RoundButton("button_round_blue", "", column, Anchors::Centre, {-RoundSpread, RoundRowY}, [m] {
            if (m) m->SoundOnOff();
        });
    sound->gameObject()->name = "Sound";
    Image* face = UiKit::Picture("icon_sound_on", sound->transform(), Anchors::Centre, {0, 4}, {72, 72});
    // Lets presses on the picture reach the button beneath it.
    face->raycastTarget = false;
    menu->Sound = sound;
    menu->SoundImage = face;
    menu->SoundOnImage = SpriteLibrary::Get("icon_sound_on");
    menu->SoundOffImage = SpriteLibrary::Get("icon_sound_off");

    Ref<SettingsPanel> panel = settings;
    Button* gear =
        UiKit::RoundButton("button_round_blue", "icon_settings", column, Anchors::Centre, {0, RoundRowY}, [m, panel] {
            if (m) m->PlayClickSound();
            if (panel) panel->Open();
        });
    gear->gameObject()->name = "Settings";
    // Shows the stored sound setting again once the panel closes, so the round button agrees with
    // any change made there.
    settings->onClosed.AddListener([m] {
        if (m) m->ShowStoredSound();
    });

    Button* rate =
        UiKit::RoundButton("button_round_orange", "icon_star", column, Anchors::Centre, {RoundSpread, RoundRowY}, [m] {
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
    Transform* column = AddButtonColumn(canvas->transform());
    AddPlayButtons(column, menu);
    // Order 10 against the menu's 0 draws the popup over all the buttons.
    GameObject* popups = UiKit::Canvas("Game Menu Popups", 10);
    SettingsPanel* settings = SettingsPopup::Build(popups->transform());
    AddRoundButtons(column, menu, settings);
}
}  // namespace

void RegisterGameMenuScene() { SceneManager::RegisterScene(SceneNames::GameMenu, BuildGameMenuScene); }
