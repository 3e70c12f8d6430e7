#pragma once
// Where the mixer's voices are heard. The mixer keeps every bit of state (what plays, for how
// long, paused, muted) and tells the back end only what to do with each voice, so a silent back end
// behaves exactly like a real one for everything that can be asserted.
#include <memory>

#include "engine/audio/audio_clip.hpp"

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a voice; `volume` is the final level in [0, 1] (0 while muted).
    virtual void Start(int voiceId, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop,
                       float volume) = 0;
    virtual void SetPaused(int voiceId, bool paused) = 0;
    virtual void SetVolume(int voiceId, float volume) = 0;
    // Stops a voice; a voice the back end no longer knows is ignored.
    virtual void Stop(int voiceId) = 0;
};
