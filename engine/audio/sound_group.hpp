#pragma once
// A named sound group of the mixer: the clips it picks from and how it plays them.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sound_bus.hpp"

struct SoundGroup {
    std::string name;
    // The variations; each play picks one at random, never the same one twice running.
    std::vector<std::shared_ptr<const AudioClip>> variations;
    float volume = 1.f;
    // A looping group (music) keeps a single voice: playing it again resumes that voice.
    bool loop = false;
    // Each play's pitch is drawn from [1 - pitchVariation, 1 + pitchVariation].
    float pitchVariation = 0.f;
    // Most voices of a one-shot group heard at once; a further play replaces the oldest.
    int maxVoices = 4;
    // Which of the player's volume controls applies.
    SoundBus bus = SoundBus::Effects;
};
