#pragma once
// A second audio component that may stand in a scene: it makes one AudioSource per Sound record
// (none of them plays on its own) and can switch them all on or off. The first one created stays
// for the whole run; later ones remove their objects.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer_group.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/audio/sound.hpp"

class AudioManager : public Component {
public:
    // The first AudioManager created.
    static inline Ref<AudioManager> instance;

    std::vector<Ref<AudioSource>> Playlist;
    std::shared_ptr<AudioMixerGroup> MusicMixerGroup;
    std::shared_ptr<AudioMixerGroup> SoundMixerGroup;
    std::vector<Sound> sounds;

    void Awake() override;

    // Does nothing.
    void Play(const std::string& sound);
    // Sets the listener volume to full and pauses nothing.
    void PauseAll();
    // Sets the listener volume to full and pauses nothing.
    void Pause(const std::string& sound);
    // Enables the sources when false, disables them when true; in a scene whose name contains "Lv"
    // it also logs that name once per source.
    void Mute(bool isMute);
};
