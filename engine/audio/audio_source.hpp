#pragma once
// A component that plays a clip, or a sound group of the mixer, through the current SoundMixer.
// Disabling or destroying it stops its voice; enabling it plays when playOnAwake is set.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer_group.hpp"
#include "engine/core/component.hpp"

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    // When set, Play plays this mixer group (its own clips, looping and pitch) instead of `clip`.
    std::string soundGroup;
    bool loop = false;
    bool playOnAwake = true;
    float volume = 1.f;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    // Starts from the beginning, stopping what this source was playing.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // True while its voice is heard (false once paused, stopped or ended).
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The voice belongs to this source only: a copy of the component starts without one.
    struct VoiceSlot {
        int id = 0;
        VoiceSlot() = default;
        VoiceSlot(const VoiceSlot&) {}
        VoiceSlot& operator=(const VoiceSlot&) = delete;
    };
    VoiceSlot voice;
};
