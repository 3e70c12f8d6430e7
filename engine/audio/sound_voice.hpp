#pragma once
// One sound the mixer is playing: a clip from a group (or one given directly) and its state.
#include <limits>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sound_bus.hpp"

struct SoundVoice {
    int id = 0;
    // The sound group it came from; empty for a clip played directly (an AudioSource's).
    std::string group;
    std::shared_ptr<const AudioClip> clip;
    // Volume before the listener volume and muting.
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool paused = false;
    SoundBus bus = SoundBus::Effects;
    // Seconds heard so far; time spent paused does not count.
    float elapsed = 0.f;

    // How long a one-shot is heard at its pitch; infinite for a loop.
    float duration() const {
        if (loop) return std::numeric_limits<float>::infinity();
        return clip->length() / pitch;
    }
};
