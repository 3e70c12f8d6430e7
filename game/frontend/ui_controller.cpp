/*
 * Runs the main menu from stored preferences: the sound state, the level caption and the choice of
 * scene to load. SoundOn mirrors the stored "Sound" value and is changed through ShowSound, which
 * updates the button's picture with it. Scene changes go through the loading screen and do nothing
 * without one.
 */
#include "game/frontend/ui_controller.hpp"

#include <string>

#include "engine/core/player_prefs.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/all_cleared_notice.hpp"
#include "game/frontend/loading_screen_controller.hpp"

namespace {
void Mute(bool isMute) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Mute(isMute);
}
}  // namespace

void UIController::Start() {
    // Any stored value other than 1 counts as off; with nothing stored the sound is on.
    bool on = PlayerPrefs::GetInt("Sound", 1) == 1;
    ShowSound(on);
    Mute(!on);
    if (Sound)
        Sound->onClick.AddListener([self = Ref<UIController>(this)] {
            // Reads SoundOn at the time of the click, so the mute follows the new state only if
            // SoundOnOff has already run for that click.
            if (self) Mute(!self->SoundOn);
        });
    if (CurrentLevelCaption)
        CurrentLevelCaption->text = AllClearedNotice::EveryLevelCleared()
                                        ? "ALL CLEARED"
                                        : "LEVEL " + std::to_string(PlayerPrefs::GetInt("CurrentLevel", 1));
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->Play(SoundManager::ESound::MenuBackgroundMusic, true, false);
}

void UIController::ShowSound(bool on) {
    SoundOn = on;
    if (SoundImage) SoundImage->sprite = on ? SoundOnImage : SoundOffImage;
}

// Updates the picture and SoundOn only; muting is left as it is.
void UIController::ShowStoredSound() { ShowSound(PlayerPrefs::GetInt("Sound", 1) == 1); }

void UIController::StartGame() {
    if (LoadingScreenController* loading = LoadingScreenController::Instance())
        loading->LoadScene(SceneNames::LevelPicker);
}

void UIController::PlayAtCurrentLevel() {
    LoadingScreenController* loading = LoadingScreenController::Instance();
    if (!loading) return;
    // The same test chooses the caption in Start, so the button does what its caption says as long
    // as the progress has not changed since.
    if (AllClearedNotice::EveryLevelCleared()) {
        loading->LoadScene(SceneNames::LevelPicker);
        return;
    }
    loading->LoadLevel(PlayerPrefs::GetInt("CurrentLevel", 1));
}

void UIController::SoundOnOff() {
    // ShowSound changes SoundOn first, so the line below stores the new state.
    ShowSound(!SoundOn);
    PlayerPrefs::SetInt("Sound", SoundOn ? 1 : 0);
}

void UIController::PlayClickSound() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundManager::ESound::Click, false, false);
}
