#pragma once
// The settings popup, opened from the main menu and from the pause menu: the sound switch and the
// music and effects volumes, each applied and stored in the settings file as it changes.
#include "engine/core/core.hpp"
#include "engine/input/listener_list.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

class SettingsPanel : public Component {
public:
    Ref<Button> SoundSwitch;
    Ref<Image> SoundSwitchImage;
    Ref<Text> SoundSwitchCaption;
    SpritePtr SoundOnSprite, SoundOffSprite;
    Ref<Slider> MusicSlider, EffectsSlider;
    // Runs each time the panel has closed, so the screen below can show the new sound state.
    ListenerList<> onClosed;

    // Shows the panel (its popup animation runs when it is enabled).
    void Open();
    // Closes it through its popup animation, then runs onClosed.
    void Close();
    // Flips the sound switch.
    void ToggleSound();

    // Shows the stored settings.
    void OnEnable() override;
    // Hooks the widgets to the stored settings (on first opening).
    void Start() override;

private:
    void ShowSound(bool on);
};
