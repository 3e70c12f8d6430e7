#pragma once
// The back end of headless runs and tests: hears nothing. All state lives in the mixer.
#include "engine/audio/audio_backend.hpp"

class SilentAudioBackend final : public AudioBackend {
public:
    void Start(int, const std::shared_ptr<const AudioClip>&, float, bool, float) override {}
    void SetPaused(int, bool) override {}
    void SetVolume(int, float) override {}
    void Stop(int) override {}
};
