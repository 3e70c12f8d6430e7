/*
 * Builds the level picker from code and wires it to two components. LevelController gets the
 * scroll list, page buttons, label and alert arrows, while AllClearedNotice gets the popup panel
 * and its star label. Both components are created first and their fields filled in by the helpers,
 * so a widget added here must also be assigned there before the controller can use it. Button
 * handlers play the click sound and then call back into the component.
 */
#include "content/scenes/level_picker_scene.hpp"

#include "content/art/palette.hpp"
#include "content/scenes/game_wide_objects.hpp"
#include "content/ui/level_page.hpp"
#include "content/ui/menu_backdrop.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/anchors.hpp"
#include "engine/ui/flick_snap.hpp"
#include "engine/ui/recycling_scroll_list.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/all_cleared_notice.hpp"
#include "game/frontend/level_controller.hpp"
#include "game/match/popup_modifier.hpp"

namespace {
// The page view, both page buttons and the alerts are placed from this height, so changing it
// moves them together.
constexpr float PagesY = -30;
constexpr float PageButtonX = 770;
constexpr float AlertY = 175;
constexpr float FlickSeconds = 0.25f;

// Does nothing when there is no sound manager, so the buttons work without sound.
void Click() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundManager::ESound::Click, false, false);
}

// An arrow at one side of the pages with the tank it points to (its first child) riding on it.
GameObject* Alert(Transform* canvas, const char* name, float side) {
    // The side is -1 or 1 and mirrors the position: -1 gives (-770, 145), where 145 is -30 + 175,
    // above the page button on that side.
    RectTransform* root = UiKit::Rect(name, canvas, Anchors::Centre, {side * PageButtonX, PagesY + AlertY}, {150, 150});
    // The tank picture has to be created before the arrow to stay the first child.
    Image* tank = UiKit::Picture("badge_elite", root->transform(), Anchors::Centre, {0, 12}, {104, 104});
    // Neither picture takes pointer input, so the alert does not catch presses meant for what lies
    // under it.
    tank->raycastTarget = false;
    Image* arrow = UiKit::Picture(side < 0 ? "arrow_alert_left" : "arrow_alert", root->transform(), Anchors::Centre,
                                  {side * 20, -62}, {96, 90});
    arrow->raycastTarget = false;
    // Alerts start hidden; the controller receives them through LeftAlert and RightAlert.
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

void AddHeader(Transform* canvas, LevelController* picker) {
    Image* ribbon = UiKit::Picture("ribbon", canvas, Anchors::Top, {0, -95}, {720, 130});
    UiKit::Label("SELECT LEVEL", ribbon->transform(), Anchors::Centre, {0, 6}, {680, 100}, 64);
    // The handler holds a Ref and tests it before use, so a press with no picker left only makes
    // the click sound.
    Ref<LevelController> p = picker;
    Button* home = UiKit::RoundButton("button_round_blue", "icon_home", canvas, {0, 1}, {110, -95}, [p] {
        Click();
        if (p) p->BackToGameMenu();
    });
    home->gameObject()->name = "Home";
    // The text is a starting value; the controller holds the label so that it can be changed.
    picker->PageLabel = UiKit::Label("1 / 1", canvas, Anchors::Bottom, {0, 70}, {300, 70}, 44, Palette::Cream);
}

void AddPages(Transform* canvas, LevelController* picker) {
    // The view is exactly one page in size, and the cell width set below is the same, so a page at
    // rest fills the view with no part of its neighbours showing.
    RectTransform* view = UiKit::Rect("Pages", canvas, Anchors::Centre, {0, PagesY}, LevelPage::Size);
    // A clear picture over the whole list, so a drag that starts between two slots still flicks.
    view->gameObject()->AddComponent<Image>(nullptr, Color{0, 0, 0, 0});
    // The list and the snap sit on the same object as the clear picture, which gives them an area
    // to receive drags on.
    auto* scroller = view->gameObject()->AddComponent<RecyclingScrollList>();
    auto* snap = view->gameObject()->AddComponent<FlickSnap>();
    snap->snapTime = FlickSeconds;
    picker->scroller = scroller;
    picker->pageSnap = snap;
    // The list's pages come from this one template, so a change to a page's look belongs in
    // LevelPage.
    picker->cellViewTemplate = LevelPage::Template();
    picker->cellViewSize = LevelPage::Size.x;

    Ref<LevelController> p = picker;
    Button* prev = UiKit::RoundButton("button_round_orange", "icon_arrow_left", canvas, Anchors::Centre,
                                      {-PageButtonX, PagesY}, [p] {
                                          Click();
                                          if (p) p->PrevPage();
                                      });
    // The button gets a name of its own because both page buttons come from the same helper.
    prev->gameObject()->name = "Previous Page";
    Button* next = UiKit::RoundButton("button_round_orange", "icon_arrow_right", canvas, Anchors::Centre,
                                      {PageButtonX, PagesY}, [p] {
                                          Click();
                                          if (p) p->NextPage();
                                      });
    next->gameObject()->name = "Next Page";
    picker->PrevPageButton = prev;
    picker->NextPageButton = next;
    picker->LeftAlert = Alert(canvas, "Left Alert", -1);
    picker->RightAlert = Alert(canvas, "Right Alert", 1);
    // The alerts start with the elite badge; the controller also gets the boss badge, so it has a
    // sprite for either upgrade.
    picker->ETAlert = SpriteLibrary::Get("badge_elite");
    picker->BTAlert = SpriteLibrary::Get("badge_boss");
}

void AddAllClearedPopup(Transform* canvas, AllClearedNotice* notice) {
    // The root covers the whole canvas and holds both the dimmed background and the panel, so
    // switching it on or off handles the popup as one piece.
    RectTransform* root = UiKit::Stretched("All Cleared", canvas);
    RectTransform* dim = UiKit::Stretched("Black Background", root->transform());
    auto* background = dim->gameObject()->AddComponent<Image>(nullptr, Color{0, 0, 0, 0.62f});
    Image* panel = UiKit::Picture("panel", root->transform(), Anchors::Centre, {0, -30}, {900, 620});
    Image* ribbon = UiKit::Picture("ribbon", panel->transform(), Anchors::Top, {0, 0}, {700, 128}, Palette::Gold);
    UiKit::Label("ALL CLEARED!", ribbon->transform(), Anchors::Centre, {0, 6}, {660, 100}, 64);
    UiKit::Label("You have won every level.", panel->transform(), Anchors::Centre, {0, 150}, {820, 70}, 44,
                 Palette::Cream);
    UiKit::Picture("star_filled", panel->transform(), Anchors::Centre, {-150, 20}, {130, 130})->raycastTarget = false;
    // Placeholder text; the label is handed to the notice below.
    Text* stars = UiKit::Label("0 / 0", panel->transform(), Anchors::Centre, {70, 20}, {340, 110}, 76, Palette::Gold);
    UiKit::Label("Replay any level to earn its missing stars.", panel->transform(), Anchors::Centre, {0, -95},
                 {820, 60}, 34, Palette::Cream);
    Ref<AllClearedNotice> n = notice;
    // The button goes through the notice to close the popup and does not hide the root itself.
    UiKit::WideButton("button_green", "icon_play", "GREAT!", panel->transform(), {0, -210}, [n] {
        Click();
        if (n) n->Close();
    });
    auto* popup = root->gameObject()->AddComponent<PopupModifier>();
    // Background and panel are given separately, so the modifier can treat the dimming and the
    // panel differently.
    popup->BlackBackground = background;
    popup->Popup = panel->rectTransform();
    // Only the popup root is switched off. The notice lives on the canvas above it and stays
    // active while its panel is hidden.
    root->gameObject()->SetActive(false);
    notice->Panel = root->gameObject();
    notice->StarsLabel = stars;
}

void BuildLevelPickerScene() {
    // This runs before the picker exists, so the level count is ready by the time the controller
    // is added.
    CreateGameWideObjects();
    GameObject* canvas = UiKit::Canvas("Level Picker", 0);
    MenuBackdrop::Build(canvas->transform(), MenuBackdrop::Title::None);
    auto* picker = canvas->AddComponent<LevelController>();
    AddHeader(canvas->transform(), picker);
    AddPages(canvas->transform(), picker);
    // The popups have a canvas of their own with order 10 against the picker's 0, which draws them
    // over the pages and buttons.
    GameObject* popups = UiKit::Canvas("Level Picker Popups", 10);
    AddAllClearedPopup(popups->transform(), popups->AddComponent<AllClearedNotice>());
}
}  // namespace

void RegisterLevelPickerScene() { SceneManager::RegisterScene(SceneNames::LevelPicker, BuildLevelPickerScene); }
