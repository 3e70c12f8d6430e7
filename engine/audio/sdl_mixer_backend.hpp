#pragma once
// Plays voices through SDL2_mixer. The device opens on the first voice; when it cannot be opened
// a warning is logged and the back end stays silent for the rest of the run.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.hpp"

struct Mix_Chunk;

class SdlMixerBackend final : public AudioBackend {
public:
    SdlMixerBackend();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    void Start(int voiceId, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop,
               float volume) override;
    void SetPaused(int voiceId, bool paused) override;
    void SetVolume(int voiceId, float volume) override;
    void Stop(int voiceId) override;

    bool IsOpen() const { return state == State::Open; }
    // True once opening the device has failed (the back end is silent from then on).
    bool HasFailed() const { return state == State::Failed; }

private:
    enum class State { Closed, Open, Failed };
    struct Chunk {
        std::shared_ptr<const AudioClip> clip;
        std::vector<short> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    bool EnsureOpen();
    // The clip resampled to the device for this pitch (pitches are cached in steps of 2%).
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop);
    // The channel the voice still owns, or -1.
    int ChannelOf(int voiceId) const;

    State state = State::Closed;
    int deviceRate = 44100;
    int deviceChannels = 2;
    std::map<std::pair<const AudioClip*, int>, std::unique_ptr<Chunk>> chunks;
    std::map<int, int> channelOfVoice;
    std::vector<int> voiceOnChannel;
};
