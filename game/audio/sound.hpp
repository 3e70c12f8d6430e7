#pragma once
// One clip of AudioManager, filled in when the scene is built. Volume and pitch values are carried
// with the record; nothing applies them.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer_group.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"

struct Sound {
    std::string name;
    std::shared_ptr<const AudioClip> clip;
    float volume = 0.75f;
    float volumeVariance = 0.1f;
    float pitch = 1.0f;
    float pitchVariance = 0.1f;
    bool loop = false;
    std::shared_ptr<AudioMixerGroup> mixerGroup;
    // Made by AudioManager at creation.
    Ref<AudioSource> source;
};
