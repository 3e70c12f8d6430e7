#pragma once
// The main menu ("GameMenu"): play (on to the level picker), play the current level at once, and the
// sound switch, which stores "Sound" and mutes or unmutes everything. It starts the menu music.
#include "engine/core/core.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class UIController : public Component {
public:
    SpritePtr SoundOnImage, SoundOffImage;
    Ref<Image> SoundImage;
    bool SoundOn = true;
    Ref<Button> StartBtn, StartCurrentLevel, Sound, LeaderBoard, RateUsBtn;
    // The caption of StartCurrentLevel: which level it plays, or that every level is cleared.
    Ref<Text> CurrentLevelCaption;

    // On to the level picker.
    void StartGame();
    // Plays the stored "CurrentLevel" (default 1); once every level is cleared there is none to
    // play, so it goes to the level picker instead.
    void PlayAtCurrentLevel();
    // Flips the sound button's picture and SoundOn, and stores "Sound" (1 on, 0 off).
    void SoundOnOff();
    void PlayClickSound();
    // Shows the stored "Sound" on the sound button (after the settings panel changed it).
    void ShowStoredSound();

    // Shows the stored sound state, mutes accordingly, hooks the mute to the sound button, names
    // the current level and plays the menu music.
    void Start() override;

private:
    void ShowSound(bool on);
};
