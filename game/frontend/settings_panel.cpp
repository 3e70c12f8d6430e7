/*
 * Keeps the sound switch and the two volume sliders in step with AudioSettings. Enabling the panel
 * copies the stored values into the widgets, and the listeners added in Start carry each change
 * back. Closing goes through the popup modifier if there is one, and ends by hiding the panel and
 * invoking onClosed.
 */
#include "game/frontend/settings_panel.hpp"

#include "game/audio/audio_settings.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/match/popup_modifier.hpp"

void SettingsPanel::Start() {
    Ref<SettingsPanel> self = this;
    if (SoundSwitch)
        SoundSwitch->onClick.AddListener([self] {
            // The listener holds a Ref and tests it, so a click that arrives after the panel is
            // gone does nothing.
            if (self) self->ToggleSound();
        });
    if (MusicSlider) MusicSlider->onValueChanged.AddListener([](float v) { AudioSettings::SetMusicVolume(v); });
    if (EffectsSlider) EffectsSlider->onValueChanged.AddListener([](float v) { AudioSettings::SetEffectsVolume(v); });
}

void SettingsPanel::OnEnable() {
    ShowSound(AudioSettings::SoundOn());
    // Set without notifying, so showing a stored volume does not fire the listener that would
    // write it back.
    if (MusicSlider) MusicSlider->SetValueWithoutNotify(AudioSettings::MusicVolume());
    if (EffectsSlider) EffectsSlider->SetValueWithoutNotify(AudioSettings::EffectsVolume());
}

void SettingsPanel::Open() { gameObject()->SetActive(true); }

void SettingsPanel::Close() {
    Ref<SettingsPanel> self = this;
    // Runs when the popup animation is done, by which time the panel may be gone, hence the test.
    // The panel is hidden before the listeners run, so they see it closed.
    auto closed = [self] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        self->onClosed.Invoke();
    };
    if (auto* popup = GetComponent<PopupModifier>()) popup->DoDisable(closed);
    else closed();
}

void SettingsPanel::ToggleSound() {
    bool on = !AudioSettings::SoundOn();
    AudioSettings::SetSoundOn(on);
    ShowSound(on);
    // The click is played only when switching on, after the new state is stored; switching off
    // stays silent.
    if (on)
        if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundManager::ESound::Click, false, false);
}

void SettingsPanel::ShowSound(bool on) {
    if (SoundSwitchImage) SoundSwitchImage->sprite = on ? SoundOnSprite : SoundOffSprite;
    if (SoundSwitchCaption) SoundSwitchCaption->text = on ? "ON" : "OFF";
}
