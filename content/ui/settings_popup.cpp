/*
 * Lays out the settings popup and hands its controls to a SettingsPanel component. Build makes the
 * root, the dim layer and the panel, then three rows 160 units apart, each an icon and caption on
 * the left and a control on the right. The component has to be added before the rows, since each
 * control is stored in it as soon as it is built. The finished popup is left inactive.
 */
#include "content/ui/settings_popup.hpp"

#include <string>

#include "content/art/palette.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/anchors.hpp"
#include "engine/ui/slider.hpp"
#include "game/frontend/settings_panel.hpp"
#include "game/match/popup_modifier.hpp"

namespace {
constexpr Vector2 PanelSize{980, 660};
// Column centres, measured from the middle of the panel, which reaches 490 units to each side.
constexpr float LabelX = -250;
constexpr float ControlX = 200;
// Centred on ControlX, a track runs from x = -20 to 420, inside the panel's right edge at 490.
constexpr Vector2 TrackSize{440, 44};

void AddRowLabel(Transform* panel, const std::string& icon, const std::string& caption, float y) {
    UiKit::Picture(icon, panel, Anchors::Centre, {LabelX - 150, y}, {76, 76})->raycastTarget = false;
    Text* label = UiKit::Label(caption, panel, Anchors::Centre, {LabelX + 30, y}, {300, 70}, 46, Palette::Cream);
    label->alignment = TextAnchor::MiddleLeft;
}

Slider* AddSlider(Transform* panel, const std::string& name, float y) {
    Image* track = UiKit::Picture("progress_back", panel, Anchors::Centre, {ControlX, y}, TrackSize);
    track->gameObject()->name = name;
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fillRect = UiKit::Stretched("Fill", track->transform());
    // On a stretched rectangle sizeDelta is relative to the parent: the fill is 428 × 32 in the
    // 440 × 44 track, 6 units in on each side.
    fillRect->sizeDelta = {-12, -12};
    auto* fill = fillRect->gameObject()->AddComponent<Image>(SpriteLibrary::Get("progress_fill"), Palette::Gold);
    // Filled from the left, so the slider can show its value as the share of the sprite that is
    // drawn.
    fill->type = Image::Type::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillOrigin = FillOrigin::Left;
    fill->raycastTarget = false;
    Image* knob = UiKit::Picture("stick_knob", track->transform(), {1, 0.5f}, {0, 0}, {84, 84});
    // Fill and knob let touches through to the track, the object that has the Slider.
    knob->raycastTarget = false;
    slider->targetGraphic = knob;
    slider->fillImage = fill;
    slider->handleRect = knob->rectTransform();
    return slider;
}

void AddSoundSwitch(Transform* panel, SettingsPanel* settings, float y) {
    Image* face = UiKit::Picture("button_green", panel, Anchors::Centre, {ControlX, y}, {260, 100});
    face->gameObject()->name = "Sound Switch";
    // The caption and the green face are the look before the panel first updates them; it is given
    // both sprites for the two states.
    settings->SoundSwitchCaption = UiKit::Label("ON", face->transform(), Anchors::Centre, {0, 4}, {240, 80}, 48);
    settings->SoundSwitch = face->gameObject()->AddComponent<Button>();
    settings->SoundSwitchImage = face;
    settings->SoundOnSprite = SpriteLibrary::Get("button_green");
    settings->SoundOffSprite = SpriteLibrary::Get("button_gray");
}
}  // namespace

SettingsPanel* SettingsPopup::Build(Transform* canvas) {
    RectTransform* root = UiKit::Stretched("Settings", canvas);
    Image* background = UiKit::BlackBackground(root->transform());
    Image* panel = UiKit::Picture("panel", root->transform(), Anchors::Centre, {0, -30}, PanelSize);
    Image* ribbon = UiKit::Picture("ribbon", panel->transform(), {0.5f, 1}, {0, 0}, {600, 128});
    UiKit::Label("SETTINGS", ribbon->transform(), Anchors::Centre, {0, 6}, {560, 100}, 64);

    // Sits on the root, so the dim layer and the panel lie beneath the object that is shown and
    // hidden.
    auto* settings = root->gameObject()->AddComponent<SettingsPanel>();
    Transform* body = panel->transform();
    AddRowLabel(body, "icon_sound_on", "SOUND", 150);
    AddSoundSwitch(body, settings, 150);
    AddRowLabel(body, "icon_music", "MUSIC", -10);
    settings->MusicSlider = AddSlider(body, "Music Volume", -10);
    AddRowLabel(body, "icon_effects", "EFFECTS", -170);
    settings->EffectsSlider = AddSlider(body, "Effects Volume", -170);

    // A Ref tested at the tap, not a raw pointer: once the panel is gone, the button does nothing.
    Ref<SettingsPanel> self = settings;
    Button* close = UiKit::RoundButton("button_round_red", "icon_close", body, {1, 1}, {-30, -30}, [self] {
        if (self) self->Close();
    });
    close->gameObject()->name = "Close Settings";

    auto* popup = root->gameObject()->AddComponent<PopupModifier>();
    popup->BlackBackground = background;
    popup->Popup = panel->rectTransform();
    // Hidden last, when every control is wired.
    root->gameObject()->SetActive(false);
    return settings;
}
